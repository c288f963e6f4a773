/*
 * Builds the address of a content file and turns its downloaded bytes into bounded lines of text.
 */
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

namespace {

QStringDecoder ContentDecoder() {
#ifdef _WIN32
    return QStringDecoder(QStringConverter::System);
#else
    return QStringDecoder("windows-1251");
#endif
}

}  // namespace

bool ContentDecoderAvailable() {
    return ContentDecoder().isValid();
}

QStringList ContentLines(const QByteArray& body) {
    // A decoder keeps state between calls, so each body gets a new one.
    QStringDecoder decoder = ContentDecoder();
    if (!decoder.isValid()) {
        qWarning("No decoder for the Russian Windows code page: the site's content is not shown");
        return {};
    }
    const QString text = decoder.decode(body);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // The length counts UTF-16 units after decoding, not bytes of the body.
        if (line.size() > kMaxContentLineLength) {
            line.truncate(kMaxContentLineLength);
        }
    }
    return lines;
}
