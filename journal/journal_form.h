#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "journal_database.h"

class JournalChartPanel;
class JournalHost;
class JournalModel;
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
// What two entries give the consumption page: the fall of Ca and KH from the
// earlier to the later (at least 0) and the whole days between them (at
// least 1); nothing unless both have Ca and KH.
struct ConsumptionTransfer {
    double calcium = 0;
    double kh = 0;
    int days = 1;
};
std::optional<ConsumptionTransfer> TransferBetween(const JournalEntry& a, const JournalEntry& b);

// The journal window ("Журнал измерений"): the table of entries with its
// buttons, the chart, and the consumption between two selected entries with
// the transfer to the consumption page. Every change goes to the database
// at once; the table is read again when the window is activated and another
// program has changed the file.
class JournalForm : public QWidget {
    Q_OBJECT
public:
    JournalForm(JournalHost* host, const QString& databasePath, QWidget* parent = nullptr);
    ~JournalForm() override;

    JournalDatabase& database() { return *database_; }
    JournalModel& model() { return *model_; }

    // The buttons' work without the file dialogs: the CSV of the whole
    // journal to a file, and a CSV file into the journal.
    bool exportTo(const QString& path);
    // Stores a new entry and shows it (what OK of the entry form does);
    // false, with a box, when the database refuses it.
    bool addEntry(JournalEntry entry);
    void importFrom(const QString& path);
    // Reads the table again when another program changed the file.
    void reloadIfChanged();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addEntryByForm();
    void editEntry();
    void deleteEntries();
    void exportCsv();
    void importCsv();
    void transfer();
    void reload();
    void updateSelection();
    void entriesChanged();
    void showMessage(const QString& text, bool warning);
    void saveGeometryToSettings();
    std::vector<int> selectedRows() const;

    JournalHost* host_;
    QString separator_;
    std::unique_ptr<JournalDatabase> database_;
    qint64 dataVersion_ = 0;
    JournalModel* model_;
    QLabel* status_;
    QTableView* table_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* export_;
    QPushButton* import_;
    JournalChartPanel* chart_;
    QLabel* consumption_;
    QPushButton* transfer_;
};
