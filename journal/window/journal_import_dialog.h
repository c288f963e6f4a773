#pragma once

#include <QByteArray>
#include <QDialog>
#include <vector>

#include "journal/csv/import_layout.h"
#include "journal/csv/import_line.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;

// The modal dialog of a CSV file in a layout other than the journal's own
// ("Импорт измерений"): what was guessed of the file (its encoding, the
// separators, the date format, whether the first record is a header, and
// what each column holds), to be changed, over a preview of its first 20
// records, read again at every change, the records the layout cannot read
// marked. A skipped column with values is marked, and named under the
// lists. "Импортировать" is enabled when exactly one column is the date and
// another one a parameter or the note, and no two columns hold the same.
class JournalImportDialog : public QDialog {
    Q_OBJECT
public:
    // `head`: the file's first bytes (at most kImportHeadBytes), from which
    // `detection` was made.
    JournalImportDialog(const QByteArray& head, const ImportDetection& detection,
                        QWidget* parent = nullptr);

    // The layout of the file chosen.
    ImportLayout chosenLayout() const;

private:
    // The column lists anew for the records the encoding and the separator
    // give, their roles found as the detection finds them; without a header
    // and with as many columns as before, the roles chosen so far stay.
    void rebuildColumns();
    // The list of one column more (skipped), at the end.
    QComboBox* addColumnCombo();
    // The labels of the columns (their captions, when the first record is
    // the header).
    void relabelColumns();
    // The preview and the state of "Импортировать" anew.
    void refresh();
    // Why the layout cannot be imported; empty when it can.
    QString refusal() const;
    // Marks the lists of the skipped columns that hold values (in the
    // head), and names them under the lists.
    void markSkipped(const std::vector<ImportSkippedColumn>& skipped);

    QByteArray head_;
    QList<QStringList> records_;  // the head's records, as the preview shows them
    QComboBox* encoding_;
    QComboBox* separator_;
    QComboBox* decimal_;
    QComboBox* dateFormat_;
    QCheckBox* header_;
    QWidget* columnsBox_;
    QLabel* skipped_;
    QGridLayout* columnsGrid_;
    std::vector<QLabel*> columnLabels_;
    std::vector<QComboBox*> columnCombos_;
    QTableWidget* preview_;
    QLabel* hint_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
