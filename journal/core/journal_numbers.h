#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// The journal's one way of writing a number and one way of reading it.

// A number as the journal shows it: `decimals` after the given decimal
// separator, never "-0".
QString FormatValue(double value, int decimals, const QString& separator);

// A number typed or read from a file: an optional minus, digits and at most
// one decimal separator `decimal`, with digits on one side of it at least,
// spaces around it ignored; no exponent, no thousands separators, no other
// decimal separator (a "." thousands separator of a file whose decimal is ","
// would otherwise read 1.350 ppm of magnesium as 1.35). Nothing for any other
// text, and for one of 64 characters or more. Read by hand: a regular
// expression costs microseconds a field, which an import of 100,000 lines
// would feel.
std::optional<double> ReadNumber(QStringView text, QChar decimal);

// The same with the program's decimal separator, as the entry form has it.
inline std::optional<double> ParseValue(const QString& text, const QString& separator) {
    return ReadNumber(text, separator.isEmpty() ? QChar(u'.') : separator.front());
}
