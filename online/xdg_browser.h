#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The free-desktop way of finding the web browser: the desktop entry that the
// MIME defaults (mimeapps.list) name for x-scheme-handler/http.
namespace xdg_browser {

struct Command {
    QString program;
    QStringList arguments;  // the Exec line's own arguments, field codes still in
};

// The Exec command of the default http handler, looked up in the user's and
// the system's config and data folders in the XDG order; nullopt when none is
// named or installed.
std::optional<Command> FindHttpHandler();

// Splits an Exec value into program and arguments by the desktop-entry
// quoting rules (the value's own escapes already undone).
QStringList SplitExec(const QString& exec);

// The arguments with %u or %U replaced by the url as one argument, "%%" by
// "%", and the other field codes dropped. When the command has no %u or %U,
// the url is appended.
QStringList ExpandFieldCodes(const QStringList& arguments, const QString& url);

}  // namespace xdg_browser
