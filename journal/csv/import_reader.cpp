/*
 * Reads a file from a device chunk by chunk and gives its records one at a time, each as a journal
 * entry or as the reason it is bad. The constructor turns the layout's roles into column numbers.
 * next() drives the rest: it takes records from the splitter, has readChunk() decode more text
 * when the splitter runs out, and passes each data record to convert(). A bad record does not stop
 * the reading. The counts of skipped values grow as records are read, so skippedColumns() is
 * complete only after next() has returned false.
 */
#include "import_reader.h"

#include <QIODevice>
#include <algorithm>

#include "import_splitter.h"
#include "journal/core/journal_numbers.h"

namespace {

// A field as an error message quotes it: a long one cut short.
QString Quoted(QStringView field) {
    constexpr qsizetype kShown = 50;
    // A field of 50 characters is shown whole; a longer one as its first 50 and an ellipsis.
    return field.size() > kShown ? field.left(kShown).toString() + u'…' : field.toString();
}

}  // namespace

ImportReader::ImportReader(QIODevice* device, const ImportLayout& layout)
    : device_(device),
      layout_(layout),
      decoder_(std::make_unique<ImportDecoder>(layout.encoding)),
      clock_(std::make_unique<ImportLocalClock>()) {
    std::vector<bool> kept(layout.columns.size(), false);
    for (std::size_t column = 0; column < layout.columns.size(); ++column) {
        const ColumnRole role = layout.columns[column];
        const int index = static_cast<int>(column);
        kept[column] = role != ColumnRole::Skip;
        if (role == ColumnRole::Skip) {
            // The caption is made without a header's text for now; next() replaces it if the file
            // has a header.
            skipped_.push_back({index, ImportColumnCaption({}, index), 0});
        } else if (role == ColumnRole::Date && dateColumn_ < 0) {
            // The first column of the role counts: a later Date column does not replace it, and
            // the same goes for Time and Note.
            dateColumn_ = index;
        } else if (role == ColumnRole::Time && timeColumn_ < 0) {
            timeColumn_ = index;
        } else if (role == ColumnRole::Note && noteColumn_ < 0) {
            noteColumn_ = index;
        } else if (const auto parameter = RoleParameter(role)) {
            valueColumns_.push_back({index, *parameter, role});
        }
    }
    splitter_ = std::make_unique<ImportSplitter>(layout.separator, std::move(kept));
    // The header's captions of the skipped columns are kept too.
    splitter_->keepEvery(layout.header);
}

std::vector<ImportSkippedColumn> ImportReader::skippedColumns() const {
    std::vector<ImportSkippedColumn> columns;
    std::copy_if(skipped_.begin(), skipped_.end(), std::back_inserter(columns),
                 [](const ImportSkippedColumn& column) { return column.values > 0; });
    return columns;
}

// Defined here, where import_splitter.h makes ImportSplitter a complete type, as deleting it
// through the unique_ptr requires.
ImportReader::~ImportReader() = default;

void ImportReader::readChunk() {
    // No more than a file still holds (at least a byte, which finds its
    // end): a small file takes a small buffer, not a whole chunk.
    const qint64 wanted = device_->isSequential()
                              ? kChunkBytes
                              : std::clamp<qint64>(device_->bytesAvailable(), 1, kChunkBytes);
    chunk_.resize(wanted);
    const qint64 read = device_->read(chunk_.data(), wanted);
    if (read <= 0) {
        atEnd_ = true;
        // Bytes still held back at the end of the file will never be completed. The mark is set
        // before next() calls finish(), so that the last record can carry it.
        if (decoder_->endsInside()) {
            splitter_->markBadEncoding();
        }
        return;
    }
    bytesRead_ += read;
    BadStretches bad;
    // Only the bytes just read are decoded: the device may give fewer than were asked for, and the
    // rest of the buffer is not file data.
    QString text = decoder_->decode(QByteArrayView(chunk_.constData(), read), bad);
    splitter_->setText(std::move(text), std::move(bad));
}

bool ImportReader::next(ImportLine& line) {
    while (!finished_) {
        if (!splitter_->next()) {
            if (!atEnd_) {
                // One chunk need not complete a record, so the splitter is asked again. The loop
                // ends because a read without data sets atEnd_.
                readChunk();
                continue;
            }
            // Set before the last record is handed out, so that the call after it returns false.
            // That record still goes through the blank and header tests below.
            finished_ = true;
            if (!splitter_->finish()) {
                return false;
            }
        }
        const ImportRecord& record = splitter_->record();
        if (record.blank) {
            continue;
        }
        if (layout_.header && !headerPassed_) {
            headerPassed_ = true;
            splitter_->keepEvery(false);
            for (ImportSkippedColumn& column : skipped_) {
                column.caption =
                    ImportColumnCaption(RecordField(record, column.column), column.column);
            }
            continue;
        }
        // Counted before convert() judges the record, so the values in bad records count as well.
        for (ImportSkippedColumn& column : skipped_) {
            column.values += record.filled[static_cast<std::size_t>(column.column)] != 0 ? 1 : 0;
        }
        convert(line);
        return true;
    }
    return false;
}

void ImportReader::convert(ImportLine& line) {
    const ImportRecord& record = splitter_->record();
    line.line = record.line;
    line.entry = JournalEntry{};
    line.error.clear();
    // Empties the entry too, so that values read before the fault do not leave with the error.
    auto fail = [&line](const QString& error) {
        line.entry = JournalEntry{};
        line.error = error;
    };
    const int columns = static_cast<int>(layout_.columns.size());
    // Bad encoding and an open quote are reported before the number of fields: an unclosed quote
    // can swallow separators, and a wrong count would then hide the real cause.
    if (record.badEncoding) {
        return fail(tr("файл не в кодировке UTF-8"));
    }
    if (record.unterminated) {
        return fail(tr("кавычки не закрыты"));
    }
    if (record.fieldCount != columns) {
        return fail(tr("неверное число полей (%1 вместо %2)").arg(record.fieldCount).arg(columns));
    }
    JournalEntry& entry = line.entry;
    const QString date = RecordDate(record, dateColumn_, timeColumn_);
    entry.taken = ReadImportDate(date, layout_.dateFormat, *clock_);
    if (!entry.taken.isValid()) {
        return fail(tr("неверная дата «%1»").arg(Quoted(date)));
    }
    bool any = false;
    for (const ValueColumn& column : valueColumns_) {
        const QStringView field =
            QStringView(record.fields[static_cast<std::size_t>(column.column)]).trimmed();
        // An empty field is no value, not a zero: the entry's value stays unset and `any` is not
        // touched.
        if (field.isEmpty()) {
            continue;
        }
        const ParameterInfo& info = Info(column.parameter);
        auto value = ReadNumber(field, layout_.decimal);
        if (!value) {
            return fail(tr("неверное число «%1» в столбце «%2»")
                            .arg(Quoted(field), RoleCaption(column.role)));
        }
        *value = ToJournalUnit(column.role, *value);
        // The limits are in the journal's unit, so the value is converted before this test; a
        // value equal to a limit passes.
        if (*value < info.minValue || *value > info.maxValue) {
            // A column in another unit is told of in its unit.
            return fail(tr("значение %1 в столбце «%2» вне диапазона от %3 до %4")
                            .arg(Quoted(field), RoleCaption(column.role))
                            .arg(FromJournalUnit(column.role, info.minValue))
                            .arg(FromJournalUnit(column.role, info.maxValue)));
        }
        // If two columns give the same parameter, the later one that is filled wins.
        entry.values[static_cast<std::size_t>(column.parameter)] = *value;
        any = true;
    }
    if (noteColumn_ >= 0) {
        entry.note = record.fields[static_cast<std::size_t>(noteColumn_)];
        // QString counts UTF-16 units, so a character such as an emoji takes two or more of the
        // limit. The note is measured and kept untrimmed.
        if (entry.note.size() > kMaxNoteLength) {
            return fail(tr("заметка длиннее %1 знаков").arg(kMaxNoteLength));
        }
    }
    // A date alone makes no entry: it takes a value or a note that is more than spaces.
    if (!any && entry.note.trimmed().isEmpty()) {
        return fail(tr("нет ни одного значения"));
    }
}
