#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "journal/core/job_progress.h"
#include "journal/csv/csv_export.h"
#include "journal/csv/import_layout.h"
#include "journal/csv/import_line.h"
#include "journal/storage/journal_database.h"

// The CSV work that the window runs as background jobs (JournalJob): each
// opens connections of its own, so it may run in another thread.

// Writes the journal at `journal` as CSV to `target` (WriteJournalCsv), its
// rows read a chunk at a time.
CsvExport ExportJournalCsv(const QString& journal, const QString& target, const QString& separator,
                           JobProgress& progress);

// Imports the file at `file`, read with `layout` (ImportReader), into the
// journal at `journal` in one transaction (JournalDatabase::Import), a chunk
// at a time, `progress` counting the bytes read. A bad line, a failure or a
// cancel imports nothing.
struct CsvImport {
    bool ok = false;
    bool cancelled = false;
    QString error;       // why the file or the journal failed
    int lines = 0;       // the good records
    int badLines = 0;    // the bad records,
    QStringList errors;  // the first kMaxListedErrors of them ("Строка 3: …")
    JournalDatabase::ImportResult result;
    // The columns the layout skipped that held values.
    std::vector<ImportSkippedColumn> skippedColumns;
};
inline constexpr int kMaxListedErrors = 20;
CsvImport ImportJournalCsv(const QString& journal, const QString& file, const ImportLayout& layout,
                           JobProgress& progress);

// What the result of an import says of the skipped columns that held
// values: "Пропущены столбцы: Плотность (12 значений), Tank (1 значение)";
// empty when there are none.
QString SkippedColumnsText(const std::vector<ImportSkippedColumn>& columns);
