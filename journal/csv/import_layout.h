#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "column_role.h"
#include "import_dates.h"
#include "import_decoder.h"

// The layout of a CSV file to import: the journal's own export, other
// programs' and spreadsheets'. It is guessed from the file's first bytes
// and can be changed by the user.

struct ImportLayout {
    TextEncoding encoding = TextEncoding::Utf8;
    QChar separator = u';';  // between fields: ';', ',' or '\t'
    QChar decimal = u',';    // in numbers: '.' or ','
    ImportDateFormat dateFormat = ImportDateFormat::IsoMinutes;
    bool header = true;  // the first record that is not blank names the columns
    // One per field: a record with another number of fields is a bad one.
    std::vector<ColumnRole> columns;
};

// The bytes of a file's beginning that the detection and the preview read.
inline constexpr qint64 kImportHeadBytes = 64 * 1024;

// The layout guessed from a file's beginning.
struct ImportDetection {
    ImportLayout layout;
    // The journal's own layout (UTF-8 with or without a byte-order mark, ';'
    // or ',' between fields, a header of which every column is known, the
    // date among them, dates as "2026-12-17 08:30" where there are any):
    // such a file is imported as it is; any other one goes through the
    // mapping dialog first, the detection filled in.
    bool ownLayout = false;
};

// Guesses the layout of a file from `head`, its first bytes (at most
// kImportHeadBytes; a record cut at the end of a head that long is left
// out). `decimalSeparator` is the program's, taken when the numbers do not
// show theirs. The columns are found by the header's captions only
// (RoleForHeader), never by their place; without a header the column whose
// fields read as dates is the date, the others are skipped. A time column
// without a date column is the date and time; one beside a date column
// whose fields are whole dates and times already is skipped.
ImportDetection DetectImportLayout(const QByteArray& head, const QString& decimalSeparator);

// The columns of `head` read with the layout's encoding, separator and
// header, as DetectImportLayout finds them (for a layout changed by hand).
std::vector<ColumnRole> MatchImportColumns(const QByteArray& head, const ImportLayout& layout);

// The first `count` records of `head` with the layout's encoding and
// separator, the header among them, blank lines left out, every field as it
// is in the file (a record cut at the end of a head of kImportHeadBytes is
// left out).
QList<QStringList> ImportPreview(const QByteArray& head, const ImportLayout& layout,
                                 int count = 20);
