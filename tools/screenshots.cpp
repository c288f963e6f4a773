// Takes screenshots of the real program: starts its windows as main() does,
// brings each section and each of its pages to the front, and saves the main
// window as SECTION-PAGE.png into the folder given.
//
//   pelagrum_screenshots OUTPUT_DIR
//
// scripts/screenshots runs it under Xvfb.

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "app/application.h"
#include "app/main_form.h"
#include "app/section_switcher.h"
#include "ui/panel_button.h"

namespace {

const char* const kSections[] = {"chemistry", "aquarium", "miscellaneous", "conversion"};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelagrum_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());

    InitApplication(application);
    MainForm->show();
    MainForm->activateWindow();
    if (!QTest::qWaitFor([] { return MainForm->firstActivationDone(); }, 10000)) {
        std::fprintf(stderr, "the main window was never activated\n");
        return 1;
    }
    QTest::qWait(300);

    int saved = 0;
    for (int section = 1; section <= 4; ++section) {
        if (section != MainForm->sections().currentSection()) {
            QTest::mouseClick(MainForm->sectionButton(section), Qt::LeftButton);
            if (!QTest::qWaitFor([] { return !MainForm->sectionSlideRunning(); }, 5000)) {
                std::fprintf(stderr, "the slide to section %d did not end\n", section);
                return 1;
            }
        }
        QTabWidget* pages = MainForm->pageControl(section);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QTest::qWait(100);
            const QString name = QStringLiteral("%1-%2.png")
                                     .arg(QLatin1String(kSections[section - 1]))
                                     .arg(page + 1);
            if (!MainForm->grab().save(output.filePath(name))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(output.filePath(name)));
                return 1;
            }
            ++saved;
        }
        pages->setCurrentIndex(0);
    }
    std::printf("%d screenshots in %s\n", saved, qPrintable(output.path()));
    ShutdownApplication();
    return 0;
}
