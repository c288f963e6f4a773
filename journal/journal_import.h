#pragma once

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "journal/core/journal_entry.h"

class QIODevice;

// Measurements imported from CSV files of any layout: the journal's own
// export, other programs' and spreadsheets'. The layout of a file (its
// encoding, separators, date format and what each column holds) is guessed
// from its first bytes and can be changed by the user; then the file is
// read record by record, in constant memory, however long it is.

// The text encoding of a file. UTF-16 is recognised by its byte-order mark
// only (little or big endian); UTF-8 may have one or not.
enum class TextEncoding { Utf8, Utf16, Windows1251 };

// How the dates of a file are written. Seconds, where there are any, are
// dropped (the journal keeps minutes): cut off, not rounded.
enum class ImportDateFormat {
    IsoMinutes,     // "2026-12-17 08:30", "2026-12-17 08:30:15" (the journal's own)
    DottedMinutes,  // "17.12.2026 08:30", "17.12.2026 08:30:15"
    DottedDay,      // "17.12.2026", taken at 00:00
    UsAmPm,         // "12/17/2026 8:30 AM", "12/17/2026 8:30:15 PM"
    // "2026-12-17T08:30", "…T08:30:15", "…T08:30:15.250": the local time as
    // it stands (as "2026-12-17 08:30" is); with an offset, "…+03:00",
    // "…+0300", "…+03" or "…Z": the instant, to the local time.
    Iso8601,
    UnixSeconds,  // "1797494400": seconds since 1970 UTC, to the local time
};
inline constexpr int kImportDateFormatCount = 6;

// What a column of the file holds. A parameter's column is
// ParameterRole(parameter), in the journal's unit; TemperatureF is a
// temperature in °F, KhMilliequivalents and KhCaCO3 are the carbonate
// hardness in mEq/L and in ppm of CaCO3: each is kept in the journal's unit
// (°C, °dKH). Time is a time of day that goes with the date of the Date
// column ("17.12.2026" and "08:30").
enum class ColumnRole {
    Skip,
    Date,
    Time,
    Note,
    TemperatureF,
    KhMilliequivalents,
    KhCaCO3,
    Calcium,
    Kh,
    Magnesium,
    Nitrate,
    Phosphate,
    Salinity,
    Temperature,
    Ph,
};
inline constexpr int kColumnRoleCount = static_cast<int>(ColumnRole::Ph) + 1;

constexpr ColumnRole ParameterRole(Parameter parameter) {
    return static_cast<ColumnRole>(static_cast<int>(ColumnRole::Calcium) +
                                   static_cast<int>(parameter));
}
// The parameter a column's values go to (TemperatureF's is the temperature,
// KhMilliequivalents' and KhCaCO3's the KH); nothing for the date, the time,
// the note and a skipped column.
std::optional<Parameter> RoleParameter(ColumnRole role);
// The name of a role as the mapping dialog offers it: "Дата и время",
// "Время", the parameters' captions, those of the other units ("KH (mEq/L)",
// "KH (ppm CaCO3)", "Температура (°F)"), "Заметка", "Пропустить".
QString RoleCaption(ColumnRole role);
// A value of a column of `role` in the journal's unit of its parameter.
double ToJournalUnit(ColumnRole role, double value);

// The factors of the carbonate hardness in other units, the same as those
// of the program's unit converter (calc/convert/unit_conversions.cpp,
// MilliequivalentsToDkh; the journal plugin does not link calc/): 1 mEq/L
// is 2.804 °dKH, and 1 °dKH is 17.848 ppm of CaCO3 (10 mg of CaO a litre,
// 0.3566 mEq/L, at 50.04 mg of CaCO3 an equivalent).
inline constexpr double kDkhPerMilliequivalent = 2.804;
inline constexpr double kCaCO3PpmPerDkh = 17.848;

// A name a column's header may give it, with the role it names: the
// journal's captions (without their units) and the names keepers write in
// Russian and English. Compared in any case, with or without a unit after
// it ("Кальций (ppm)", "Кальций, мг/л", "Temp °F").
struct ImportColumnName {
    const char* name;
    ColumnRole role;
};
// Every name the import knows columns by.
std::span<const ImportColumnName> ImportColumnNames();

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

// The role a header caption names: one of ImportColumnNames() in any case,
// with or without a unit in parentheses ("KH (meq/l)"), after a comma
// ("Кальций, мг/л") or after a space from "°" ("Temp °F"). The unit chooses
// the role of a parameter in other units (KH in mEq/L or ppm of CaCO3, the
// temperature in °F); without one a parameter is in the journal's unit.
// Skip when it names none, and for a unit that is not one of the
// parameter's (or a date, a time or a note with a unit).
ColumnRole RoleForHeader(const QString& caption);

// The name of the column at `column` (from 0) as the import tells of it:
// its header caption (at most 40 characters), or "Столбец 3" when it has
// none.
QString ImportColumnCaption(const QString& header, int column);

// The columns of `head` read with the layout's encoding, separator and
// header, as DetectImportLayout finds them (for a layout changed by hand).
std::vector<ColumnRole> MatchImportColumns(const QByteArray& head, const ImportLayout& layout);

// A date of the file in the given format, as the journal keeps dates (the
// wall-clock time to the minute, see ToMinute); an invalid QDateTime when the
// text is not a real date of the years 1900 to 2200 in that format.
QDateTime ImportDateFromText(QStringView text, ImportDateFormat format);

// The first `count` records of `head` with the layout's encoding and
// separator, the header among them, blank lines left out, every field as it
// is in the file (a record cut at the end of a head of kImportHeadBytes is
// left out).
QList<QStringList> ImportPreview(const QByteArray& head, const ImportLayout& layout,
                                 int count = 20);

// A column the layout skips that held values, and how many of them (fields
// not blank).
struct ImportSkippedColumn {
    int column = 0;
    QString caption;  // ImportColumnCaption
    int values = 0;
};

// A record of the file: the entry it gives, or why it gives none.
struct ImportLine {
    int line = 0;        // the line of the file it begins on, from 1
    JournalEntry entry;  // of a good record; empty for a bad one
    QString error;       // why the record is bad; empty for a good one
};

class ImportDecoder;
class ImportLocalClock;
class ImportSplitter;

// Reads a file (or any other device open for reading, from where it stands)
// with a layout, a record at a time: the device in chunks of kChunkBytes,
// never the whole of it, so that a file of hundreds of megabytes takes no
// more memory than a small one. Blank lines (those of nothing but spaces and
// separators too) and the header are passed over; every other record gives
// an ImportLine. The reader and its device belong to one thread at a time,
// which need not be the one that made them.
class ImportReader {
    Q_DECLARE_TR_FUNCTIONS(ImportReader)

public:
    static constexpr qint64 kChunkBytes = 256 * 1024;

    ImportReader(QIODevice* device, const ImportLayout& layout);
    ~ImportReader();
    ImportReader(const ImportReader&) = delete;
    ImportReader& operator=(const ImportReader&) = delete;

    // The next record; false at the end of the file.
    bool next(ImportLine& line);
    // The bytes read from the device so far (for a progress bar).
    qint64 bytesRead() const { return bytesRead_; }
    // The skipped columns that held values in the records read so far, in
    // the file's order.
    std::vector<ImportSkippedColumn> skippedColumns() const;

private:
    void readChunk();
    void convert(ImportLine& line);

    QIODevice* device_;
    ImportLayout layout_;
    std::unique_ptr<ImportDecoder> decoder_;
    std::unique_ptr<ImportSplitter> splitter_;
    std::unique_ptr<ImportLocalClock> clock_;
    QByteArray chunk_;
    qint64 bytesRead_ = 0;
    bool atEnd_ = false;     // the device has nothing more
    bool finished_ = false;  // and the last record was given
    bool headerPassed_ = false;
    // Where each role's fields are (-1: in no column).
    int dateColumn_ = -1;
    int timeColumn_ = -1;
    int noteColumn_ = -1;
    struct ValueColumn {
        int column;
        Parameter parameter;
        ColumnRole role;
    };
    std::vector<ValueColumn> valueColumns_;
    // The skipped columns: their captions (from the header) and values.
    std::vector<ImportSkippedColumn> skipped_;
};
