// The journal window and import with long journals against short ones, each
// measure in milliseconds (the median of several runs) or KiB, on journal
// files in a folder the caller gives. scripts/bench runs the modes:
//
//   bench_journal make COUNT FILE      a journal of COUNT entries: a probe's
//                                      temperature and pH every 5 minutes back
//                                      from yesterday, and Ca, KH and Mg
//                                      tests once a day among them
//   bench_journal window FILE...       for each journal, in turns: "open-ms",
//                                      the window from nothing to its first
//                                      paint; "switch-ms", the chart's
//                                      parameter changed to its next paint;
//                                      "add-ms", one entry added and shown
//   bench_journal table FILE           the table with each of three filters,
//                                      in turns: every entry ("all"), those
//                                      with Ca (a test a day among the probe's
//                                      lines, "ca") and with pH (every line,
//                                      "ph"): "page-ms", a Page Down to the
//                                      table's next paint, the mean of a scroll
//                                      from the top over a few blocks of rows;
//                                      "jump-ms", the scroll bar moved to a
//                                      place far from the last to the next
//                                      paint, the mean of several places
//   bench_journal memory FILE          "peak-kb": the process's peak memory
//                                      (VmHWM) once the window has painted
//   bench_journal probe-csv COUNT FILE a probe's log: "Date,Temperature"
//   bench_journal import CSV FILE      "import-ms": the log imported into a
//                                      new journal as the window imports it

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "journal/storage/journal_database.h"
#include "journal/window/journal_form.h"
#include "journal/window/journal_csv_jobs.h"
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
    DosingParameter productsParameter() const override { return DosingParameter::Calcium; }
    QString transferToProducts(double) override { return {}; }
};

// Notes whether a widget has been painted.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

bool WaitForPaint(PaintWatch& watch) {
    if (!QTest::qWaitFor([&watch] { return watch.painted; }, 30000)) {
        std::fprintf(stderr, "no paint came\n");
        return false;
    }
    return true;
}

// Shows a window and waits for its first paint.
bool ShowPainted(QWidget& window) {
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    const bool painted = WaitForPaint(watch);
    window.removeEventFilter(&watch);
    return painted;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Ms(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QDateTime Newest() {
    return ToMinute(QDateTime::currentDateTime()).addDays(-1);
}

int Make(int count, const QString& path) {
    QFile::remove(path);
    JournalDatabase db(path);
    JournalDatabase::Import import(path);
    if (!db.writable() || !import.begin()) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
        return 1;
    }
    const QDateTime newest = Newest();
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.taken = newest.addSecs(-300LL * i);
        entry.values[static_cast<int>(Parameter::Temperature)] = 25 + (i % 288) / 288.0;
        entry.values[static_cast<int>(Parameter::Ph)] = 8.0 + (i % 144) / 720.0;
        if (i % 288 == 0) {
            entry.values[static_cast<int>(Parameter::Calcium)] = 400 + i % 50;
            entry.values[static_cast<int>(Parameter::Kh)] = 7.0 + (i % 30) / 10.0;
            entry.values[static_cast<int>(Parameter::Magnesium)] = 1300 + i % 80;
        }
        if (!import.add(entry)) {
            std::fprintf(stderr, "%s\n", qPrintable(import.error()));
            return 1;
        }
    }
    if (!import.commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(import.error()));
        return 1;
    }
    return 0;
}

struct WindowTimes {
    std::vector<double> open, switched, added;
};

void MeasureWindow(BenchHost& host, const QString& path, int run, WindowTimes& times) {
    QElapsedTimer timer;
    timer.start();
    JournalForm form(&host, path);
    if (!ShowPainted(form)) {
        return;
    }
    times.open.push_back(Ms(timer));

    // From temperature to KH: a dense series to a sparse one.
    auto* parameter = form.findChild<QComboBox*>(QStringLiteral("JournalChartParameter"));
    QWidget* chart = form.findChild<QWidget*>(QStringLiteral("JournalChart"));
    parameter->setCurrentIndex(static_cast<int>(Parameter::Temperature));
    QApplication::processEvents();
    PaintWatch chartWatch;
    chart->installEventFilter(&chartWatch);
    timer.restart();
    parameter->setCurrentIndex(static_cast<int>(Parameter::Kh));
    if (!WaitForPaint(chartWatch)) {
        return;
    }
    times.switched.push_back(Ms(timer));

    JournalEntry entry;
    entry.taken = Newest().addSecs(60LL * (run + 1));
    entry.values[static_cast<int>(Parameter::Kh)] = 8.1;
    chartWatch.painted = false;
    timer.restart();
    form.addEntry(entry);
    if (!WaitForPaint(chartWatch)) {
        return;
    }
    times.added.push_back(Ms(timer));
    // The journal stays as it was for the next run.
    const auto added = form.database().entriesAt(form.database().rowOf(entry.taken), 1);
    if (!added.empty()) {
        form.database().remove({added.front().id});
    }
}

int Window(const QStringList& paths) {
    BenchHost host;
    constexpr int kRuns = 7;
    std::vector<WindowTimes> times(static_cast<std::size_t>(paths.size()));
    {
        // The first window pays for loading the libraries and fonts.
        WindowTimes warm;
        MeasureWindow(host, paths.front(), 0, warm);
    }
    for (int run = 0; run < kRuns; ++run) {
        for (qsizetype i = 0; i < paths.size(); ++i) {
            MeasureWindow(host, paths[i], run, times[static_cast<std::size_t>(i)]);
        }
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const WindowTimes& t = times[static_cast<std::size_t>(i)];
        std::printf("%s open-ms %.2f switch-ms %.2f add-ms %.2f\n",
                    qPrintable(QFileInfo(paths[i]).completeBaseName()), Median(t.open),
                    Median(t.switched), Median(t.added));
    }
    return 0;
}

// The table's figures with one filter (the index of JournalFilterCombo).
struct TableTimes {
    double pages = 0;  // the time of every Page Down, summed
    int paged = 0;
    double jumps = 0;
    int jumped = 0;
};

void MeasureTable(JournalForm& form, int filterIndex, TableTimes& times) {
    auto* table = form.findChild<QTableView*>(QStringLiteral("JournalTable"));
    auto* filter = form.findChild<QComboBox*>(QStringLiteral("JournalFilterCombo"));
    // Another filter first, so that the rows are read anew.
    filter->setCurrentIndex(filterIndex == 0 ? 1 : 0);
    QApplication::processEvents();
    filter->setCurrentIndex(filterIndex);
    table->scrollToTop();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    QApplication::processEvents();
    PaintWatch watch;
    table->viewport()->installEventFilter(&watch);
    QElapsedTimer timer;
    // A scroll over a few blocks of rows (JournalModel::kBlockRows).
    constexpr int kPages = 40;
    for (int page = 0; page < kPages; ++page) {
        watch.painted = false;
        timer.restart();
        QTest::keyClick(table, Qt::Key_PageDown);
        if (!WaitForPaint(watch)) {
            return;
        }
        times.pages += Ms(timer);
        ++times.paged;
    }
    // Places over the whole journal, each far from the one before.
    QScrollBar* bar = table->verticalScrollBar();
    for (const double place : {0.37, 0.81, 0.15, 0.63, 0.5, 0.92, 0.28, 0.72}) {
        watch.painted = false;
        timer.restart();
        bar->setValue(static_cast<int>(place * bar->maximum()));
        if (!WaitForPaint(watch)) {
            return;
        }
        times.jumps += Ms(timer);
        ++times.jumped;
    }
}

int Table(const QString& path) {
    BenchHost host;
    JournalForm form(&host, path);
    if (!ShowPainted(form)) {
        return 1;
    }
    const struct {
        const char* name;
        Parameter parameter;
    } filters[] = {{"all", Parameter::Calcium}, {"ca", Parameter::Calcium}, {"ph", Parameter::Ph}};
    std::vector<TableTimes> times(std::size(filters));
    constexpr int kRuns = 5;
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t i = 0; i < std::size(filters); ++i) {
            MeasureTable(form, i == 0 ? 0 : static_cast<int>(filters[i].parameter) + 1, times[i]);
        }
    }
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        const TableTimes& t = times[i];
        std::printf("%s page-ms %.2f jump-ms %.2f\n", filters[i].name,
                    t.paged ? t.pages / t.paged : 0, t.jumped ? t.jumps / t.jumped : 0);
    }
    return 0;
}

long PeakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return 0;
}

int Memory(const QString& path) {
    BenchHost host;
    JournalForm form(&host, path);
    ShowPainted(form);
    // The table scrolled to its oldest entry, the chart of every parameter.
    form.findChild<QTableView*>(QStringLiteral("JournalTable"))->scrollToBottom();
    auto* parameter = form.findChild<QComboBox*>(QStringLiteral("JournalChartParameter"));
    for (int i = 0; i < kParameterCount; ++i) {
        parameter->setCurrentIndex(i);
        QApplication::processEvents();
    }
    std::printf("peak-kb %ld\n", PeakKb());
    return 0;
}

int ProbeCsv(int count, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    QByteArray text = "Date,Temperature\n";
    const QDateTime newest = Newest();
    for (int i = count - 1; i >= 0; --i) {
        text += DateText(newest.addSecs(-300LL * i)).toUtf8() + ',' +
                QByteArray::number(25 + (i % 288) / 100.0, 'f', 2) + '\n';
    }
    file.write(text);
    return file.commit() ? 0 : 1;
}

int Import(const QString& csv, const QString& path) {
    QFile::remove(path);
    { const JournalDatabase made(path); }
    QElapsedTimer timer;
    timer.start();
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const ImportDetection detection = DetectImportLayout(file.read(kImportHeadBytes), ",");
    file.close();
    JobProgress progress;
    const CsvImport outcome = ImportJournalCsv(path, csv, detection.layout, progress);
    const double ms = Ms(timer);
    if (!outcome.ok || !detection.ownLayout) {
        std::fprintf(stderr, "the import failed: %s\n", qPrintable(outcome.error));
        return 1;
    }
    std::printf("import-ms %.2f rows %d\n", ms, outcome.result.added);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode == u"make" && arguments.size() == 3) {
        return Make(arguments[1].toInt(), arguments[2]);
    }
    if (mode == u"window" && arguments.size() >= 2) {
        return Window(arguments.mid(1));
    }
    if (mode == u"table" && arguments.size() == 2) {
        return Table(arguments[1]);
    }
    if (mode == u"memory" && arguments.size() == 2) {
        return Memory(arguments[1]);
    }
    if (mode == u"probe-csv" && arguments.size() == 3) {
        return ProbeCsv(arguments[1].toInt(), arguments[2]);
    }
    if (mode == u"import" && arguments.size() == 3) {
        return Import(arguments[1], arguments[2]);
    }
    std::fprintf(stderr, "usage: see the comment at the top of journal_bench.cpp\n");
    return 2;
}
