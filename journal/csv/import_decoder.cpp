#include "import_decoder.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

qsizetype OpenUtf8Tail(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = byte >= 0xF8   ? 1  // never a first byte
                                 : byte >= 0xF0 ? 4
                                 : byte >= 0xE0 ? 3
                                 : byte >= 0xC0 ? 2
                                                : 1;
        return length > back ? back : 0;
    }
    return 0;
}

namespace {

qsizetype ReplacementCount(QStringView text) {
    return text.count(QChar::ReplacementCharacter);
}

// The U+FFFD characters that are in the file as such (the bytes EF BF BD).
qsizetype LiteralReplacements(QByteArrayView bytes) {
    return bytes.count(QByteArrayView("\xEF\xBF\xBD"));
}
}  // namespace

ImportDecoder::ImportDecoder(TextEncoding encoding) : encoding_(encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            decoder_ =
                QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
            break;
        case TextEncoding::Utf16:
            // The byte-order mark tells the byte order, and is dropped.
            decoder_ = QStringDecoder(QStringDecoder::Utf16);
            break;
        case TextEncoding::Windows1251:
#ifndef Q_OS_WIN
            // Qt knows the encodings beyond Unicode and Latin-1 through
            // ICU, which Debian's Qt is built with.
            decoder_ = QStringDecoder("windows-1251");
#endif
            break;
    }
}

QString ImportDecoder::decode(QByteArrayView bytes, BadStretches& bad) {
    bad.clear();
    if (encoding_ == TextEncoding::Windows1251) {
        return decode1251(bytes);
    }
    if (encoding_ == TextEncoding::Utf16) {
        return decoder_.decode(bytes);
    }
    QByteArray joined;
    if (!kept_.isEmpty()) {
        joined = kept_;
        joined.append(bytes);
        bytes = joined;
    }
    // The byte-order mark, once its three bytes are there.
    const QByteArrayView mark("\xEF\xBB\xBF");
    if (first_) {
        if (bytes.size() < mark.size() && mark.startsWith(bytes)) {
            kept_ = bytes.toByteArray();
            return {};
        }
        first_ = false;
        if (bytes.startsWith(mark)) {
            bytes = bytes.sliced(mark.size());
        }
    }
    const qsizetype open = OpenUtf8Tail(bytes);
    kept_ = bytes.last(open).toByteArray();
    bytes.chop(open);
    QString text = decoder_.decode(bytes);
    const qsizetype replaced = ReplacementCount(text);
    if (replaced == 0 || replaced == LiteralReplacements(bytes)) {
        return text;
    }
    // Line by line: line breaks are single bytes of their own in UTF-8.
    text.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r' || i + 1 == bytes.size()) {
            const QByteArrayView line = bytes.sliced(start, i + 1 - start);
            const QString decoded = decoder_.decode(line);
            if (ReplacementCount(decoded) > LiteralReplacements(line)) {
                bad.emplace_back(text.size(), text.size() + decoded.size());
            }
            text += decoded;
            start = i + 1;
        }
    }
    return text;
}

QString ImportDecoder::decode1251(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
#ifdef Q_OS_WIN
    // Qt for Windows is built without ICU and knows no windows-1251;
    // Windows itself does. The code page is named: CP_ACP is 1251 only
    // on a Russian Windows. One byte is one character, so a chunk
    // never ends inside one.
    const int size = static_cast<int>(bytes.size());
    QString text(size, Qt::Uninitialized);
    const int written = MultiByteToWideChar(1251, 0, bytes.data(), size,
                                            reinterpret_cast<wchar_t*>(text.data()), size);
    text.resize(written);
    return text;
#else
    if (!decoder_.isValid()) {
        // A Qt without ICU: the digits and the Latin letters at least.
        return QString::fromLatin1(bytes);
    }
    return decoder_.decode(bytes);
#endif
}
