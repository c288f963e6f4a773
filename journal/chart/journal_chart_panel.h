#pragma once

#include <QWidget>

#include "journal/core/journal_entry.h"

class JournalChart;
class JournalDatabase;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;

// The journal's chart with its choices: the parameter, the period (the
// whole journal, or its last 90 or 30 days counted back from the newest
// entry), the target band's limits, remembered per parameter in the
// settings (group "Journal"), and a button that saves the chart as a PNG.
// The chart itself (JournalChart, named "JournalChart") draws the values.
class JournalChartPanel : public QWidget {
    Q_OBJECT
public:
    enum Period { All, Days90, Days30 };

    JournalChartPanel(const QString& separator, QSettings* settings, QWidget* parent = nullptr);

    // The journal the chart shows (another journal shows its whole period).
    void setDatabase(const JournalDatabase* database);
    // Reads the journal again after changes other than an added entry.
    void refresh();
    // Shows one entry just added to the journal.
    void addEntry(const JournalEntry& entry);

    Parameter parameter() const;
    Period period() const;
    JournalChart* chart() const { return chart_; }

    // Writes the chart as a PNG at twice its size; says why in a message box
    // when it cannot.
    bool saveImage(const QString& path);
    // Asks for a file name (the button and the chart's menu) and saves.
    void saveWithDialog();

    // The number of days of each period (0: the whole journal).
    static int PeriodDays(Period period);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sets every text in the interface's language.
    void retranslate();
    void loadTargets();
    void placeSaveButton();
    void saveTargets();

    QSettings* settings_;
    QComboBox* parameter_;
    QComboBox* period_;
    QDoubleSpinBox* low_;
    QDoubleSpinBox* high_;
    QPushButton* save_;
    QLabel* parameterLabel_;
    QLabel* periodLabel_;
    QLabel* lowLabel_;
    QLabel* highLabel_;
    QHBoxLayout* choices_;
    QHBoxLayout* saveRow_;  // the button's row when the choices leave it no room
    JournalChart* chart_;
};
