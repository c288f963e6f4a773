/*
 * Converts journal values and dates to and from their text, and merges two entries for the same
 * minute. Dates are wall-clock readings labelled UTC: ToMinute puts that label on without shifting
 * the hour, and LocalTime swaps it for local time. DateText and DateFromText share one fixed
 * 16-character layout, so texts of four-digit years sort in date order. MergeEntry compares
 * numbers through FormatValue, that is, as they are displayed.
 */
#include "journal_parameters.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

QString FormatValue(double value, int decimals, const QString& separator) {
    // Tests the value as it will be rounded: -0.004 with 2 decimals scales to -0.4 and rounds to
    // zero, so the sign is dropped, while -0.006 rounds to -1 and stays "-0.01".
    if (std::round(value * std::pow(10.0, decimals)) == 0) {
        value = 0;  // no "-0,00"
    }
    return QString::number(value, 'f', decimals).replace(u'.', separator);
}

QString ShownCaption(const ParameterInfo& info) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks of kParameters, or the
    // translation is not found and the source caption is shown.
    return QCoreApplication::translate("JournalParameters", info.caption);
}

QString ShortCaption(Parameter parameter) {
    // "Ca (ppm)" → "Ca"; "pH" has no unit.
    return ShownCaption(parameter).section(QStringLiteral(" ("), 0, 0);
}

QString ValueText(const JournalEntry& entry, int index, const QString& separator) {
    const auto& value = entry.values[static_cast<std::size_t>(index)];
    // Tests whether a value is present, not whether it is nonzero: a measured 0 is shown as a
    // number.
    return value ? FormatValue(*value, kParameters[static_cast<std::size_t>(index)].decimals,
                               separator)
                 : QString();
}

// With "," as separator both "1,5" and "1.5" give 1.5, whereas "1,234.5" turns into "1.234.5" and
// is refused. The parameter's minValue and maxValue are not checked here.
std::optional<double> ParseValue(const QString& text, const QString& separator) {
    QString plain = text.trimmed();
    if (separator != QStringLiteral(".")) {
        plain.replace(separator, QStringLiteral("."));
    }
    static const QRegularExpression kNumber(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!kNumber.match(plain).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

bool EntryMerge::anyFilled() const {
    return noteFilled || std::find(filled.begin(), filled.end(), true) != filled.end();
}

bool EntryMerge::anyDiffers() const {
    return noteDiffers || std::find(differs.begin(), differs.end(), true) != differs.end();
}

// The result keeps the id and date of `kept`. For calcium, with 0 decimals, 420 against 420.3 is
// no difference, since both show "420"; against 430 it sets `differs` and 420 stays. A parameter
// is marked filled or differing, never both.
EntryMerge MergeEntry(const JournalEntry& kept, const JournalEntry& incoming) {
    EntryMerge merge;
    merge.merged = kept;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const auto& value = incoming.values[i];
        auto& mine = merge.merged.values[i];
        if (!value) {
            continue;
        }
        if (!mine) {
            mine = value;
            merge.filled[i] = true;
        } else {
            // The same as the journal shows them: a value read back from the
            // journal's own CSV file has the parameter's decimals.
            const int decimals = kParameters[i].decimals;
            const QString separator = QStringLiteral(".");
            merge.differs[i] =
                FormatValue(*mine, decimals, separator) != FormatValue(*value, decimals, separator);
        }
    }
    if (!incoming.note.isEmpty()) {
        if (merge.merged.note.isEmpty()) {
            merge.merged.note = incoming.note;
            merge.noteFilled = true;
        } else {
            merge.noteDiffers = merge.merged.note != incoming.note;
        }
    }
    return merge;
}

QString DateText(const QDateTime& taken) {
    // Written by hand: QDateTime::toString with a format takes microseconds a
    // call, which an import of a probe's log of 100,000 lines would feel.
    if (!taken.isValid()) {
        return {};
    }
    const QDate date = taken.date();
    const QTime time = taken.time();
    char16_t text[16];
    // Writes digits from the right and pads with zeros: put(5, 7, 2) stores "07" at positions 5
    // and 6. Digits beyond the width are lost, so a year needs to fit in four.
    auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10) {
            text[at + i] = static_cast<char16_t>(u'0' + value % 10);
        }
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 16);
}

QDateTime DateFromText(const QString& text) {
    // Read by hand: QDateTime::fromString with a format takes tens of
    // microseconds a call, which a journal of 10,000 entries would feel.
    const QString trimmed = text.trimmed();
    if (trimmed.size() != 16 || trimmed[4] != u'-' || trimmed[7] != u'-' || trimmed[10] != u' ' ||
        trimmed[13] != u':') {
        return {};
    }
    // A character other than 0 to 9 gives -1, which the checks below reject as a year, month, day,
    // hour or minute.
    auto number = [&trimmed](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = trimmed[i];
            if (c < u'0' || c > u'9') {
                return -1;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const int year = number(0, 4);
    const QDate date(year, number(5, 2), number(8, 2));
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    // QDate refuses days that do not exist, such as 2026-02-30.
    if (year < kFirstYear || year > kLastYear || !date.isValid() || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59) {
        return {};
    }
    return QDateTime(date, QTime(hour, minute), Qt::UTC);
}

// Copies the clock reading without converting it: 14:37:52 local time becomes 14:37 labelled UTC.
QDateTime ToMinute(const QDateTime& taken) {
    const QTime time = taken.time();
    return QDateTime(taken.date(), QTime(time.hour(), time.minute()), Qt::UTC);
}

QDateTime JournalNow() {
    return ToMinute(QDateTime::currentDateTime());
}

// Relabels the same reading as local time. Where clocks skip from 02:00 to 03:00, 01:00 to 04:00
// that night is 3 hours between journal dates but 2 between the local ones.
QDateTime LocalTime(const QDateTime& taken) {
    return QDateTime(taken.date(), taken.time());
}
