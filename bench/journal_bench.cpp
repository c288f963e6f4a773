// The journal window with a long journal against a short one: opening it to
// its first paint (10,000 entries against 10), and adding one entry (to
// 10,000 against an empty journal). Each is the median of several runs, in
// milliseconds, on a journal file in a temporary folder.
//
//   bench_journal          prints "open-10-ms …", "open-10000-ms …",
//                          "add-empty-ms …", "add-10000-ms …"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "journal/journal_database.h"
#include "journal/journal_form.h"
#include "plugin_api/journal_host.h"

namespace {

class BenchHost : public JournalHost {
public:
    QString applicationTitle() const override { return QStringLiteral("Пелагрум"); }
    QString decimalSeparator() const override { return QStringLiteral(","); }
    QSettings* settings() override { return nullptr; }
    QString dataFolder() const override { return {}; }
    QWidget* mainWindow() const override { return nullptr; }
    QString transferToConsumption(double, double, double) override { return {}; }
};

// Notes whether a window has been painted.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

JournalEntry Entry(const QDateTime& taken, int i) {
    JournalEntry entry;
    entry.taken = taken;
    entry.values[0] = 400 + i % 50;
    entry.values[1] = 7.0 + (i % 30) / 10.0;
    entry.values[2] = 1300 + i % 80;
    entry.values[7] = 8.1;
    return entry;
}

// A journal file of `count` entries, one every six hours back from now.
QString MakeJournal(const QTemporaryDir& folder, int count) {
    const QString path = folder.filePath(QStringLiteral("journal-%1.sqlite").arg(count));
    JournalDatabase db(path);
    std::vector<JournalEntry> entries;
    const QDateTime newest = ToMinute(QDateTime::currentDateTime()).addDays(-1);
    for (int i = 0; i < count; ++i) {
        entries.push_back(Entry(newest.addSecs(-6 * 3600LL * i), i));
    }
    db.addNew(entries);
    return path;
}

double OpenMs(BenchHost& host, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    JournalForm form(&host, path);
    PaintWatch watch;
    form.installEventFilter(&watch);
    form.show();
    if (!QTest::qWaitFor([&watch] { return watch.painted; }, 10000)) {
        std::fprintf(stderr, "the journal window was never painted\n");
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double AddMs(BenchHost& host, const QString& path, int run) {
    JournalForm form(&host, path);
    form.show();
    if (!QTest::qWaitFor([&form] { return form.isVisible(); })) {
        std::fprintf(stderr, "the journal window was never shown\n");
    }
    QApplication::processEvents();
    const QDateTime taken = ToMinute(QDateTime::currentDateTime()).addSecs(-60LL * (run + 1));
    QElapsedTimer timer;
    timer.start();
    form.addEntry(Entry(taken, run));
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    BenchHost host;
    const QString small = MakeJournal(folder, 10);
    const QString large = MakeJournal(folder, 10000);
    const QString emptyOne = MakeJournal(folder, 0);
    constexpr int kRuns = 9;
    std::vector<double> openSmall, openLarge, addEmpty, addLarge;
    OpenMs(host, small);  // the first window pays for loading the libraries
    for (int run = 0; run < kRuns; ++run) {
        openSmall.push_back(OpenMs(host, small));
        openLarge.push_back(OpenMs(host, large));
        addEmpty.push_back(AddMs(host, emptyOne, run));
        addLarge.push_back(AddMs(host, large, run));
        // The empty journal stays empty for every run.
        JournalDatabase db(emptyOne);
        std::vector<qint64> ids;
        for (const JournalEntry& entry : db.entries()) {
            ids.push_back(entry.id);
        }
        db.remove(ids);
    }
    std::printf("open-10-ms %.2f\nopen-10000-ms %.2f\nadd-empty-ms %.2f\nadd-10000-ms %.2f\n",
                Median(openSmall), Median(openLarge), Median(addEmpty), Median(addLarge));
    return 0;
}
