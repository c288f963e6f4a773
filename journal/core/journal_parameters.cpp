#include "journal_parameters.h"

#include <QCoreApplication>

QString ShownCaption(const ParameterInfo& info) {
    return QCoreApplication::translate("JournalParameters", info.caption);
}
