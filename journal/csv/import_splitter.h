#pragma once

#include <QChar>
#include <QString>
#include <vector>

#include "import_decoder.h"

// The most characters kept of a field: a note longer than kMaxNoteLength is
// refused however much longer it is, and no date or number is this long, so
// that a quote never closed (the rest of the file in one field) takes no
// more memory than a good record.
inline constexpr qsizetype kMaxFieldChars = 4096;
// The most fields the preview keeps of a record.
inline constexpr int kMaxPreviewColumns = 256;

// A record of the file, as the splitter gives it.
struct ImportRecord {
    int line = 1;                 // the line it begins on
    std::vector<QString> fields;  // the kept ones; the others are empty
    // Of the fields not kept (of a splitter that keeps some): whether each
    // has more than spaces.
    std::vector<char> filled;
    int fieldCount = 0;
    bool unterminated = false;  // a quote still open at the end of the file
    bool badEncoding = false;   // it has bytes that are no UTF-8
    bool blank = true;          // nothing but spaces and separators
};

// The field at `column` of a record (empty where it has none or it was not
// kept).
QString RecordField(const ImportRecord& record, int column);
// The date and time of a record: the field of the date's column, and after
// it that of the time's column where there is one ("17.12.2026" and "8:30"
// give "17.12.2026 08:30": spreadsheets write the hour with one digit).
QString RecordDate(const ImportRecord& record, int dateColumn, int timeColumn);

// RFC 4180 records out of text given a piece at a time: Qt has no CSV
// reader, and a note may hold the separator, quotes and line breaks, which
// splitting lines cannot handle. Runs of plain characters are copied at
// once, and only into the fields a caller keeps. A record, a quote or a
// CRLF may be split between two pieces. Lines are counted as the file's: a
// CRLF, a lone CR and a lone LF each end one.
class ImportSplitter {
public:
    // `kept`: whether each field is kept; empty: every field (the first
    // kMaxPreviewColumns).
    ImportSplitter(QChar separator, std::vector<bool> kept);

    // Whether the records from the next one on keep the fields not kept as
    // well (as many as are kept: a header's captions).
    void keepEvery(bool every) { every_ = every; }

    // The next piece of text; the previous one has been used up.
    void setText(QString text, BadStretches bad);

    // Moves on to the next record: true when it is complete in record();
    // false when the text ran out first.
    bool next();

    // At the end of the text: the last record, when one had begun.
    bool finish();

    // The record being read has bytes that are no UTF-8 (some the decoder
    // holds at the end of the file).
    void markBadEncoding();

    const ImportRecord& record() const { return record_; }

private:
    // A new record.
    void begin();
    void endField();
    void endRecord();
    // The field being read, when it is kept.
    QString* field();

    // Adds `length` characters of the text from `from` to the current field.
    void appendRun(qsizetype from, qsizetype length);

    // Notes whether a field not kept has more than spaces in the `length`
    // characters from `from`.
    void markFilled(qsizetype from, qsizetype length);

    // Whether the characters from `from` to `to` have a U+FFFD of bytes that
    // are no UTF-8. Runs come in the order of the text.
    void checkEncoding(qsizetype from, qsizetype to);

    char16_t separator_;
    std::vector<bool> kept_;
    bool all_;
    bool every_ = false;
    QString text_;
    qsizetype pos_ = 0;
    BadStretches bad_;
    std::size_t nextBad_ = 0;
    ImportRecord record_;
    int line_ = 1;
    bool complete_ = false;
    bool started_ = false;       // a character of the record has been read
    bool fieldStarted_ = false;  // and of the current field
    bool inQuotes_ = false;
    bool quotePending_ = false;  // a quote inside quotes, what follows not read yet
    bool afterCr_ = false;       // a CR just read: an LF after it ends no other line
};
