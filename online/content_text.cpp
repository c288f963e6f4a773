#include "content_text.h"

#include <QStringDecoder>

QString ContentAddress(const QString& baseUrl, const QString& storedPath) {
    QString address = baseUrl + storedPath;
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    qsizetype i = scheme < 0 ? 0 : scheme + 3;
    for (; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u'?' || c == u'#') {
            break;
        }
        if (c == u'\\') {
            address[i] = u'/';
        }
    }
    return address;
}

QStringList ContentLines(const QByteArray& body) {
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.isValid() ? decoder.decode(body) : QString::fromLatin1(body);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (line.size() > kMaxContentLineLength) {
            line.truncate(kMaxContentLineLength);
        }
    }
    return lines;
}
