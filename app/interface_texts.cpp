#include "interface_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Loads `file` (without ".qm") from `folder` into `translator` and installs
// it; says so when there is none.
void Install(QTranslator& translator, const QString& file, const QString& folder) {
    if (translator.load(file, folder)) {
        QCoreApplication::installTranslator(&translator);
    } else {
        qWarning("The interface's texts %s are missing from %s", qPrintable(file),
                 qPrintable(folder));
    }
}

}  // namespace

InterfaceTexts::InterfaceTexts(const QString& language) {
    // The translator installed last is asked first.
    Install(qt_, QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(program_, QStringLiteral("pelagrum_") + language, QStringLiteral(":/i18n"));
}

InterfaceTexts::~InterfaceTexts() {
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
}
