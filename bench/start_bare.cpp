// A bare Qt window of the same size, for comparison.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    // Called once the menu bar, label and status bar exist, because only widgets present now get
    // the filter, and before show(), so that the first paint cannot be missed.
    ExitAfterFirstPaint(&window);
    window.show();
    return application.exec();
}
