#include "interface_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Loads `file` (without ".qm") from `folder` into `translator` and installs
// it; says so when there is none and one is `needed`.
void Install(QTranslator& translator, const QString& file, const QString& folder,
             bool needed = true) {
    if (translator.load(file, folder)) {
        QCoreApplication::installTranslator(&translator);
    } else if (needed) {
        qWarning("The interface's texts %s are missing from %s", qPrintable(file),
                 qPrintable(folder));
    }
}

}  // namespace

InterfaceTexts::InterfaceTexts(const QString& language) : language_(language) {
    // The translator installed last is asked first. Qt's texts are English
    // in its code: a Qt without qtbase_en has them all the same.
    Install(qt_, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath), language != u"en");
    Install(program_, QStringLiteral("pelagrum_") + language, QStringLiteral(":/i18n"));
}

InterfaceTexts::~InterfaceTexts() {
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
}
