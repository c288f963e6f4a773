#include "new_version_form.h"

TNewVersionForm::TNewVersionForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NewVersionForm"));
}
