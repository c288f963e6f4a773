#pragma once

#include <QString>
#include <QTranslator>

// The interface's texts in one language, installed into the application
// while this object lives: Qt's own (qtbase_<language>.qm from Qt's
// translations folder: standard buttons, context menus, file dialogs) and the
// program's (pelagrum_<language>.qm, built from translations/ into the
// resources, ":/i18n"). The program's are asked first, so they supply what
// Qt's leave out and may put other words in their place. A file that is
// missing is reported (qWarning); the texts are then the ones in the code.
class InterfaceTexts {
public:
    // `language` as the files name it: "ru", "en".
    explicit InterfaceTexts(const QString& language);
    ~InterfaceTexts();
    InterfaceTexts(const InterfaceTexts&) = delete;
    InterfaceTexts& operator=(const InterfaceTexts&) = delete;

    const QString& language() const { return language_; }
    bool hasQtTexts() const { return !qt_.isEmpty(); }
    bool hasProgramTexts() const { return !program_.isEmpty(); }

private:
    QString language_;
    QTranslator qt_;
    QTranslator program_;
};
