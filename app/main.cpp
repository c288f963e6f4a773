/*
 * Creates the windows, runs the event loop, then destroys the windows while QApplication still
 * exists.
 */
#include <QApplication>

#include "app/application.h"
#include "app/main_form.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitApplication(application);
    MainForm->show();
    const int result = application.exec();
    ShutdownApplication();
    return result;
}
