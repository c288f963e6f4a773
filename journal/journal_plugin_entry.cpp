// The journal plugin's entry point: the object QPluginLoader makes, which
// opens the one journal window.

#include <QDir>
#include <QObject>
#include <QPointer>

#include "journal/window/journal_form.h"
#include "plugin_api/journal_host.h"

// Shows a single journal window, creating it on the first request with the host's data folder as
// the place of its database. Later requests restore and raise that window, and their host argument
// is not used. QPointer turns null when the window is destroyed, however that happens, so the next
// openJournal builds a new one.
class JournalPluginEntry : public QObject, public JournalPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PELAGRUM_JOURNAL_PLUGIN_IID FILE "journal.json")
    Q_INTERFACES(JournalPlugin)
public:
    QWidget* openJournal(JournalHost* host) override {
        if (!window_) {
            window_ = new JournalForm(
                host, QDir(host->dataFolder()).filePath(QStringLiteral("journal.sqlite")));
        }
        window_->show();
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->raise();
        window_->activateWindow();
        return window_;
    }

    QWidget* journalWindow() const override { return window_; }

    void closeJournal() override {
        if (window_) {
            window_->close();
            delete window_;
        }
    }

private:
    QPointer<JournalForm> window_;
};

#include "journal_plugin_entry.moc"
