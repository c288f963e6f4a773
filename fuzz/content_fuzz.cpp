// The content pipeline on any bytes: decoding from Windows-1251 and cutting
// into lines never fails, gives one line more than there are CR LF pairs,
// and no line is longer than the cut.

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "online/content_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = ContentLines(body);
    if (lines.size() != body.count("\r\n") + 1) {
        std::abort();
    }
    for (const QString& line : lines) {
        if (line.size() > kMaxContentLineLength) {
            std::abort();
        }
    }
    ContentAddress(QString::fromLatin1(body.left(64)), QString::fromLatin1(body.mid(64, 64)));
    return 0;
}
