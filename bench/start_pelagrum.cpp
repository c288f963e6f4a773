// The program's start, as app/main.cpp does it, up to the first painted frame.
#include <QApplication>

#include "app/application.h"
#include "app/main_form.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitApplication(application);
    ExitAfterFirstPaint(MainForm);
    MainForm->show();
    return application.exec();
}
