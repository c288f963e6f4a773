// Takes screenshots of the real program: starts its windows as main() does,
// brings each section and each of its pages to the front, and saves the main
// window as SECTION-PAGE.png into the folder given; then opens the
// measurement journal on a sample journal of twelve weeks and saves it as
// journal.png. Its settings and data folders are temporary: the user's own
// journal is never touched.
//
//   pelagrum_screenshots OUTPUT_DIR
//
// scripts/screenshots runs it under Xvfb.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "app/application.h"
#include "app/main_form.h"
#include "app/section_switcher.h"
#include "journal/storage/journal_database.h"
#include "ui/panel_button.h"

namespace {

const char* const kSections[] = {"chemistry", "aquarium", "miscellaneous", "conversion"};

// Twelve weeks of tests of a reef tank, one on Sundays, with a few gaps.
void WriteSampleJournal(const QString& path) {
    JournalDatabase db(path);
    const QDateTime last = ToMinute(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    for (int week = 0; week < 12; ++week) {
        JournalEntry entry;
        entry.taken = last.addDays(-7 * (11 - week)).addSecs(60 * 17 * (week % 3));
        entry.values[0] = 445 - 3.0 * week + (week % 4 == 0 ? 12 : 0);
        entry.values[1] = 8.6 - 0.12 * week + (week == 6 ? 0.9 : 0);
        if (week % 2 == 0) {
            entry.values[2] = 1380 - 6.0 * week;
        }
        entry.values[3] = 4 + (week % 5) * 1.5;
        entry.values[4] = 0.04 + (week % 3) * 0.02;
        entry.values[5] = 35.0 + (week % 2 ? 0.2 : -0.1);
        entry.values[6] = 25.6 + (week % 3) * 0.3;
        entry.values[7] = 8.15 + (week % 2) * 0.08;
        if (week == 6) {
            entry.note = QStringLiteral("Подмена 10 %");
        }
        db.add(entry);
    }
}

// A probe's log of the last four weeks of the same tank: temperature and pH
// every ten minutes, with the day's swing of pH and a heater that stuck on
// for an afternoon.
void WriteSampleProbeLog(const QString& path) {
    JournalDatabase db(path);
    const QDateTime last = ToMinute(QDateTime(QDate(2026, 12, 13), QTime(23, 50)));
    std::vector<JournalEntry> entries;
    constexpr int kSteps = 28 * 24 * 6;
    for (int step = 0; step < kSteps; ++step) {
        JournalEntry entry;
        entry.taken = last.addSecs(-600LL * (kSteps - 1 - step));
        const double hour = entry.taken.time().hour() + entry.taken.time().minute() / 60.0;
        const double day = std::sin((hour - 8) / 24 * 2 * std::numbers::pi);
        entry.values[6] = 25.6 + 0.25 * day + ((step / 7) % 3) * 0.05 +
                          (step > kSteps - 9 * 144 && step < kSteps - 9 * 144 + 30 ? 1.4 : 0);
        entry.values[7] = 8.12 + 0.14 * day - step * 0.00001;
        entries.push_back(entry);
    }
    db.addNew(entries);
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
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
    // Saves `widget` as it shows now into `file` of the output folder; says
    // so when it cannot.
    const auto save = [&output, &saved](QWidget* widget, const QString& file) {
        if (!widget->grab().save(output.filePath(file))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(output.filePath(file)));
            return false;
        }
        ++saved;
        return true;
    };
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
            if (!save(MainForm, name)) {
                return 1;
            }
        }
        pages->setCurrentIndex(0);
    }
    // The first page in English (english-chemistry-1.png), then Russian again.
    QTest::mouseClick(MainForm->sectionButton(1), Qt::LeftButton);
    if (!QTest::qWaitFor([] { return !MainForm->sectionSlideRunning(); }, 5000)) {
        std::fprintf(stderr, "the slide to section 1 did not end\n");
        return 1;
    }
    SetInterfaceLanguage(QStringLiteral("en"));
    QTest::qWait(100);
    if (!save(MainForm, QStringLiteral("english-chemistry-1.png"))) {
        return 1;
    }
    SetInterfaceLanguage(QStringLiteral("ru"));

    // The journal: KH over the twelve weeks, the last two tests selected.
    WriteSampleJournal(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(QStringLiteral("journal.sqlite")));
    MainForm->findChild<QAction*>(QStringLiteral("JournalMenuItem"))->trigger();
    QWidget* journal = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        journal = window->objectName() == QStringLiteral("JournalForm") ? window : journal;
    }
    if (!journal) {
        std::fprintf(stderr, "the journal did not open\n");
        return 1;
    }
    journal->resize(1000, 700);
    journal->findChild<QComboBox*>(QStringLiteral("JournalChartParameter"))->setCurrentIndex(1);
    auto* table = journal->findChild<QTableView*>(QStringLiteral("JournalTable"));
    for (int row : {0, 1}) {
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QTest::qWait(500);
    if (!save(journal, QStringLiteral("journal.png"))) {
        return 1;
    }
    // The same in English (english-journal.png), then Russian again.
    SetInterfaceLanguage(QStringLiteral("en"));
    QTest::qWait(500);
    if (!save(journal, QStringLiteral("english-journal.png"))) {
        return 1;
    }
    SetInterfaceLanguage(QStringLiteral("ru"));
    // The probe's pH over the last 30 days.
    WriteSampleProbeLog(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("journal.sqlite")));
    // Read again when the window is activated anew.
    MainForm->activateWindow();
    const bool away = QTest::qWaitFor([] { return MainForm->isActiveWindow(); }, 5000);
    journal->activateWindow();
    if (!away || !QTest::qWaitFor([journal] { return journal->isActiveWindow(); }, 5000)) {
        std::fprintf(stderr, "the journal window did not become active\n");
        return 1;
    }
    journal->findChild<QComboBox*>(QStringLiteral("JournalChartParameter"))->setCurrentIndex(7);
    journal->findChild<QComboBox*>(QStringLiteral("JournalChartPeriod"))->setCurrentIndex(2);
    table->clearSelection();
    QTest::qWait(500);
    if (!save(journal, QStringLiteral("journal-probe.png"))) {
        return 1;
    }
    std::printf("%d screenshots in %s\n", saved, qPrintable(output.path()));
    ShutdownApplication();
    return 0;
}
