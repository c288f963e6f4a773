// Any bytes as a CSV file given to the journal's import: the layout is the
// one the import guesses from the file's beginning (what the mapping dialog
// starts with, or the journal's own layout, imported as it is), and the file
// is read record by record. Every record it accepts is then written as the
// journal's own export writes it (with "," and with "." as the decimal
// separator), and that export read again must be the journal's own layout
// and give the same records: the same dates and notes, and every value the
// same as the journal compares values (at the parameter's decimals, which
// is what the export writes). Everything stays in memory: the reader takes
// any device, here a QBuffer, and the export's lines are made by the same
// functions that ExportJournalCsv writes to its file.

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "journal/core/journal_entry.h"
#include "journal/core/journal_numbers.h"
#include "journal/csv/csv_export.h"
#include "journal/csv/import_reader.h"

// A smaller quarantine than the default 256 MB: each input makes and frees
// thousands of small strings, and cycling them through that much fresh
// memory cost more time than the code under test.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The records `bytes` gives with `layout`, the accepted ones only.
std::vector<JournalEntry> Read(const QByteArray& bytes, const ImportLayout& layout,
                               int* rejected = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    Check(buffer.open(QIODevice::ReadOnly));
    ImportReader reader(&buffer, layout);
    std::vector<JournalEntry> entries;
    ImportLine line;
    while (reader.next(line)) {
        if (line.error.isEmpty()) {
            Check(line.entry.taken.isValid());
            entries.push_back(line.entry);
        } else if (rejected) {
            ++*rejected;
        }
    }
    Check(reader.bytesRead() == bytes.size());
    return entries;
}

bool SameEntry(const JournalEntry& a, const JournalEntry& b) {
    if (a.taken != b.taken || a.note != b.note) {
        return false;
    }
    for (int i = 0; i < kParameterCount; ++i) {
        const auto& x = a.values[static_cast<std::size_t>(i)];
        const auto& y = b.values[static_cast<std::size_t>(i)];
        if (x.has_value() != y.has_value()) {
            return false;
        }
        const QString dot = QStringLiteral(".");
        if (x && FormatValue(*x, kParameters[static_cast<std::size_t>(i)].decimals, dot) !=
                     FormatValue(*y, kParameters[static_cast<std::size_t>(i)].decimals, dot)) {
            return false;
        }
    }
    return true;
}

void CheckRoundTrip(const std::vector<JournalEntry>& entries, const QString& separator) {
    QByteArray exported = JournalCsvHeader();
    for (const JournalEntry& entry : entries) {
        exported += JournalCsvLine(entry, separator);
    }
    const ImportDetection detection =
        DetectImportLayout(exported.left(kImportHeadBytes), separator);
    Check(detection.ownLayout);
    int rejected = 0;
    const std::vector<JournalEntry> again = Read(exported, detection.layout, &rejected);
    Check(rejected == 0);
    Check(again.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Check(SameEntry(entries[i], again[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The dates of some layouts go to the local time: a zone with summer
    // time, where some wall-clock times are missing and others twice.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Berlin");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The program's decimal separator, taken when the numbers do not show
    // theirs: the Russian ",".
    const ImportDetection detection =
        DetectImportLayout(file.left(kImportHeadBytes), QStringLiteral(","));
    const std::vector<JournalEntry> entries = Read(file, detection.layout);
    for (const JournalEntry& entry : entries) {
        Check(entry.note.size() <= kMaxNoteLength);
        for (int i = 0; i < kParameterCount; ++i) {
            const auto& value = entry.values[static_cast<std::size_t>(i)];
            const ParameterInfo& info = kParameters[static_cast<std::size_t>(i)];
            Check(!value || (*value >= info.minValue && *value <= info.maxValue));
        }
    }
    CheckRoundTrip(entries, QStringLiteral(","));
    CheckRoundTrip(entries, QStringLiteral("."));
    return 0;
}
