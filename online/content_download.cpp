#include "app/main_form.h"

void TMainForm::DownloadContent(int kind) {
    Q_UNUSED(kind);
}

bool TMainForm::IsNewVersionAvailable() {
    return false;
}
