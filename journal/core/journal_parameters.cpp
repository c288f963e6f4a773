#include "journal_parameters.h"

#include <QCoreApplication>

QString ShownCaption(const ParameterInfo& info) {
    return QCoreApplication::translate("JournalParameters", info.caption);
}

QString ShortCaption(Parameter parameter) {
    // "Ca (ppm)" → "Ca"; "pH" has no unit.
    return ShownCaption(parameter).section(QStringLiteral(" ("), 0, 0);
}
