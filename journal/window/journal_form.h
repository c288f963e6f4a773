#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "journal/storage/journal_database.h"

class JournalChartPanel;
class JournalHost;
class JournalModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// The daily fall of Ca, KH and Mg between two entries.
struct Consumption {
    std::optional<double> calcium, kh, magnesium;  // a fall a day (a rise is negative)
    double days = 0;                               // the exact time between them
};
// The exact time between two entries, in days.
double DaysBetween(const JournalEntry& earlier, const JournalEntry& later);
// Between the earlier and the later of two entries.
Consumption DailyConsumption(const JournalEntry& a, const JournalEntry& b);
// What two entries give the consumption page: the falls of Ca and KH from
// the earlier to the later, over a period of the time between them rounded
// to 0.1 day (0.1 to 365 days), each fall scaled to that period (fall ×
// period / time), so that the page's daily rate is the journal's. Nothing
// when either lacks Ca or KH; a refusal (what did not fall) when Ca or KH
// rose or stayed.
struct ConsumptionTransfer {
    double calcium = 0;
    double kh = 0;
    double days = 1;
};
struct TransferPlan {
    std::optional<ConsumptionTransfer> transfer;
    QString refusal;
};
std::optional<TransferPlan> TransferBetween(const JournalEntry& a, const JournalEntry& b,
                                            const QString& separator);
// What two entries give the «Препараты» page for `parameter`: its daily
// fall (DailyConsumption, as the consumption label shows it), or why not (the
// entries lack it, it rose, or they were taken at the same time).
struct ProductsTransfer {
    std::optional<double> dailyFall;
    QString refusal;
};
ProductsTransfer ProductsTransferBetween(const JournalEntry& a, const JournalEntry& b,
                                         Parameter parameter, const QString& separator);

// The journal window ("Журнал измерений"): the table of entries with its
// buttons, the chart, and the consumption between two selected entries with
// the transfer to the consumption page. Every change goes to the database
// at once; the table is read again when the window is activated and another
// program has changed the file.
class JournalForm : public QWidget {
    Q_OBJECT
public:
    // `busyTimeoutMs`: how long the journal waits for another program.
    JournalForm(JournalHost* host, const QString& databasePath, QWidget* parent = nullptr,
                int busyTimeoutMs = JournalDatabase::kBusyTimeoutMs);
    ~JournalForm() override;

    JournalDatabase& database() { return *database_; }
    JournalModel& model() { return *model_; }

    // The buttons' work without the file dialogs: the CSV of the whole
    // journal to a file, and a CSV file into the journal.
    bool exportTo(const QString& path);
    // A copy of the journal in a file, and the journal replaced by one (the
    // buttons' work without their file dialogs and question).
    bool backupTo(const QString& path);
    bool restoreFrom(const QString& path);
    // Stores a new entry, or fills the empty values of the entry of its
    // minute, and selects it (what OK of the entry form does); false, with a
    // box, when the database refuses it.
    bool addEntry(JournalEntry entry);
    void importFrom(const QString& path);
    // Reads the table again when another program changed the file.
    void reloadIfChanged();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Sets the window's texts in the interface's language.
    void retranslate();
    void addEntryByForm();
    void editEntry();
    // Saves what the entry form holds: a new entry (`row` -1) or `original`,
    // shown at `row`, changed; then shows the entry stored and selects it.
    bool store(JournalEntry entry, int row, const JournalEntry& original);
    // The parameter the table's entries must have a value of, if any.
    JournalDatabase::EntryFilter filter() const;
    void filterChanged();
    // Selects a row (none when it is -1): `alone` makes it the current row,
    // the only one selected, scrolled to.
    void selectRow(int row, bool alone);
    void deleteEntries();
    void exportCsv();
    void importCsv();
    void transfer();
    void transferToProducts();
    void backup();
    void restore();
    void retry();
    void place();
    // The status line and the buttons, after the database was opened.
    void updateAccess();
    void reload();
    void updateSelection();
    void entriesChanged();
    void showMessage(const QString& text, bool warning);
    void saveGeometryToSettings();
    std::vector<int> selectedRows() const;

    JournalHost* host_;
    QString separator_;
    std::unique_ptr<JournalDatabase> database_;
    int busyTimeoutMs_;
    qint64 dataVersion_ = 0;
    JournalModel* model_;
    QLabel* status_;
    QTableView* table_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* backup_;
    QPushButton* restore_;
    QPushButton* retry_;
    QLabel* filterLabel_;
    QComboBox* filter_;
    JournalChartPanel* chart_;
    QLabel* consumption_;
    QPushButton* transfer_;
    QPushButton* toProducts_;
};
