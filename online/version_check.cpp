/*
 * Downloads the version list and compares its first line with the program's own version text.
 */
#include "app/application.h"
#include "app/main_form.h"

bool TMainForm::IsNewVersionAvailable() {
    DownloadContent(VersionContent);
    const QString version = ProgrammVersionMemo.isEmpty() ? QString() : ProgrammVersionMemo.front();
    return !version.isEmpty() && version != QLatin1String(kProgramVersion);
}
