/*
 * Cuts text that arrives in pieces into CSV records, and joins a record's date and time fields. A
 * caller hands over a piece with setText, calls next until it returns false, then gives the next
 * piece; after the last one, finish gives a record that no line break ended. A half-read record,
 * an open quote or a CR at the end of a piece is remembered in members between the calls. Runs of
 * characters pass through appendRun, which checks their encoding, then stores them or notes that a
 * column not kept holds something.
 */
#include "import_splitter.h"

#include <QStringView>
#include <algorithm>

QString RecordField(const ImportRecord& record, int column) {
    return column >= 0 && column < static_cast<int>(record.fields.size())
               ? record.fields[static_cast<std::size_t>(column)]
               : QString();
}

// A time of "8:30" has its colon at index 1 and gets a zero in front; "18:30" has it at 2 and is
// left alone. With an empty time the date is returned as it stands, untrimmed.
QString RecordDate(const ImportRecord& record, int dateColumn, int timeColumn) {
    QString date = RecordField(record, dateColumn);
    if (timeColumn < 0) {
        return date;
    }
    const QString time = RecordField(record, timeColumn).trimmed();
    if (time.isEmpty()) {
        return date;
    }
    date = date.trimmed() + u' ';
    if (time.size() > 1 && time[1] == u':') {
        date += u'0';
    }
    return date + time;
}

// all_ is worked out from the member kept_, as the parameter has been moved from by then; kept_
// must stay declared before all_.
ImportSplitter::ImportSplitter(QChar separator, std::vector<bool> kept)
    : separator_(separator.unicode()), kept_(std::move(kept)), all_(kept_.empty()) {
    record_.fields.resize(all_ ? 0 : kept_.size());
    record_.filled.resize(all_ ? 0 : kept_.size());
}

void ImportSplitter::setText(QString text, BadStretches bad) {
    text_ = std::move(text);
    pos_ = 0;
    bad_ = std::move(bad);
    nextBad_ = 0;
}

bool ImportSplitter::next() {
    // The finished record is cleared here and not when it ends, so that record() can be read until
    // the next call.
    if (complete_) {
        begin();
    }
    const auto* data = reinterpret_cast<const char16_t*>(text_.constData());
    const qsizetype size = text_.size();
    while (pos_ < size) {
        char16_t c = data[pos_];
        // The CR has already counted the line and, outside quotes, ended the record, so its LF is
        // passed over; inside quotes it is still text of the field.
        if (afterCr_) {
            afterCr_ = false;
            if (c == u'\n') {
                if (inQuotes_) {
                    appendRun(pos_, 1);
                }
                ++pos_;
                continue;
            }
        }
        // Two quotes stand for one: "a""b" gives a"b. If another character follows, the quote was
        // the closing one, and that character is handled below as unquoted.
        if (quotePending_) {
            quotePending_ = false;
            if (c == u'"') {
                appendRun(pos_, 1);
                ++pos_;
                continue;
            }
            inQuotes_ = false;
        }
        if (inQuotes_) {
            qsizetype end = pos_;
            while (end < size && data[end] != u'"' && data[end] != u'\r' && data[end] != u'\n') {
                ++end;
            }
            appendRun(pos_, end - pos_);
            pos_ = end;
            if (pos_ == size) {
                break;
            }
            c = data[pos_];
            if (c == u'"') {
                quotePending_ = true;  // closing, or the first of two
            } else {
                appendRun(pos_, 1);
                ++line_;
                afterCr_ = c == u'\r';
            }
            ++pos_;
            continue;
        }
        if (c == separator_) {
            endField();
            started_ = true;
            ++pos_;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            ++pos_;
            ++line_;
            afterCr_ = c == u'\r';
            endRecord();
            return true;
        }
        // A quote opens a field only as its first character: in ab"c it is kept as text. Even an
        // empty "" makes the record count as not blank.
        if (c == u'"' && !fieldStarted_) {
            inQuotes_ = true;
            fieldStarted_ = true;
            started_ = true;
            record_.blank = false;
            ++pos_;
            continue;
        }
        // A quote inside a field is a character of it.
        qsizetype end = pos_;
        while (end < size && data[end] != separator_ && data[end] != u'\r' && data[end] != u'\n') {
            ++end;
        }
        if (record_.blank) {
            for (qsizetype i = pos_; i < end; ++i) {
                if (data[i] != u' ' && data[i] != u'\t') {
                    record_.blank = false;
                    break;
                }
            }
        }
        appendRun(pos_, end - pos_);
        fieldStarted_ = true;
        started_ = true;
        pos_ = end;
    }
    return false;
}

bool ImportSplitter::finish() {
    if (complete_) {
        begin();
    }
    if (quotePending_) {
        quotePending_ = false;
        inQuotes_ = false;
    }
    // Text that ends in a line break has begun no further record, so no empty one is added.
    if (!started_) {
        return false;
    }
    record_.unterminated = inQuotes_;
    inQuotes_ = false;
    endRecord();
    return true;
}

void ImportSplitter::markBadEncoding() {
    if (complete_) {
        begin();
    }
    record_.badEncoding = true;
    record_.blank = false;
    // Lets finish give the record even when no character of it was read.
    started_ = true;
}

void ImportSplitter::begin() {
    complete_ = false;
    for (QString& field : record_.fields) {
        field.resize(0);  // keeps its memory for the next record
    }
    // Here fields grows only as far as the last field with text: with a semicolon as separator,
    // "a;;" gives a fieldCount of 3 but one string.
    if (all_) {
        record_.fields.clear();
    }
    std::fill(record_.filled.begin(), record_.filled.end(), 0);
    record_.line = line_;
    record_.fieldCount = 0;
    record_.unterminated = false;
    record_.badEncoding = false;
    record_.blank = true;
    started_ = false;
    fieldStarted_ = false;
}

void ImportSplitter::endField() {
    // While a record is being read, the count is also the index of the current field.
    ++record_.fieldCount;
    fieldStarted_ = false;
}

void ImportSplitter::endRecord() {
    endField();
    complete_ = true;
}

QString* ImportSplitter::field() {
    const auto index = static_cast<std::size_t>(record_.fieldCount);
    if (all_) {
        if (index >= static_cast<std::size_t>(kMaxPreviewColumns)) {
            return nullptr;
        }
        while (record_.fields.size() <= index) {
            record_.fields.emplace_back();
        }
        return &record_.fields[index];
    }
    return index < kept_.size() && (kept_[index] || every_) ? &record_.fields[index] : nullptr;
}

void ImportSplitter::appendRun(qsizetype from, qsizetype length) {
    if (length == 0) {
        return;
    }
    // Checked before the field is chosen, so that bad bytes count in a column not kept and beyond
    // kMaxFieldChars too.
    if (!bad_.empty() && !record_.badEncoding) {
        checkEncoding(from, from + length);
    }
    QString* target = field();
    if (target == nullptr) {
        markFilled(from, length);
    } else if (target->size() < kMaxFieldChars) {
        target->append(text_.constData() + from, std::min(length, kMaxFieldChars - target->size()));
    }
}

void ImportSplitter::markFilled(qsizetype from, qsizetype length) {
    const auto index = static_cast<std::size_t>(record_.fieldCount);
    // Once a field is known to hold something, a later run of spaces must not reset it.
    if (index >= record_.filled.size() || record_.filled[index] != 0) {
        return;
    }
    const QStringView run = QStringView(text_).sliced(from, length);
    record_.filled[index] =
        std::any_of(run.begin(), run.end(), [](QChar c) { return !c.isSpace(); }) ? 1 : 0;
}

void ImportSplitter::checkEncoding(qsizetype from, qsizetype to) {
    // Stretches that end before this run cannot touch later ones. One that reaches beyond the run
    // is not passed, as the next run may need it.
    while (nextBad_ < bad_.size() && bad_[nextBad_].second <= from) {
        ++nextBad_;
    }
    for (std::size_t i = nextBad_; i < bad_.size() && bad_[i].first < to; ++i) {
        // Only the overlap is searched: a run of 10 to 20 and a stretch of 15 to 30 leave 15 to
        // 20.
        const qsizetype start = std::max(from, bad_[i].first);
        const qsizetype end = std::min(to, bad_[i].second);
        if (QStringView(text_).sliced(start, end - start).contains(QChar::ReplacementCharacter)) {
            record_.badEncoding = true;
            record_.blank = false;
            return;
        }
    }
}
