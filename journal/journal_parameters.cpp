#include "journal_parameters.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QString FormatValue(double value, int decimals, const QString& separator) {
    if (std::round(value * std::pow(10.0, decimals)) == 0) {
        value = 0;  // no "-0,00"
    }
    return QString::number(value, 'f', decimals).replace(u'.', separator);
}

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

QString DateText(const QDateTime& taken) {
    return taken.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QDateTime DateFromText(const QString& text) {
    QDateTime taken = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    return taken;
}

QDateTime ToMinute(const QDateTime& taken) {
    const QTime time = taken.time();
    return QDateTime(taken.date(), QTime(time.hour(), time.minute()));
}
