#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <utility>
#include <vector>

// The text encoding of a file. UTF-16 is recognised by its byte-order mark
// only (little or big endian); UTF-8 may have one or not.
enum class TextEncoding { Utf8, Utf16, Windows1251 };

// Stretches of decoded text (from, to) that came from lines with bytes that
// are no UTF-8.
using BadStretches = std::vector<std::pair<qsizetype, qsizetype>>;

// The bytes at the end of `bytes` that begin a UTF-8 sequence without its
// end: kept for the next chunk.
qsizetype OpenUtf8Tail(QByteArrayView bytes);

// Bytes to text, a chunk at a time: a character whose bytes are split
// between two chunks comes whole with the second. UTF-8 is decoded without
// the decoder's state (the bytes of a character cut at a chunk's end are
// kept back by hand) so that a chunk with bytes that are no UTF-8 can be
// decoded again line by line, to tell which lines have them.
class ImportDecoder {
public:
    explicit ImportDecoder(TextEncoding encoding);

    // The text of the next chunk, and the stretches of it from lines that
    // have bytes that are no UTF-8 (they are U+FFFD in the text).
    QString decode(QByteArrayView bytes, BadStretches& bad);

    // Whether the file ended inside a UTF-8 sequence: its first bytes are no
    // UTF-8.
    bool endsInside() const { return !kept_.isEmpty(); }

private:
    QString decode1251(QByteArrayView bytes);

    TextEncoding encoding_;
    QStringDecoder decoder_;
    QByteArray kept_;  // the first bytes of a character cut at the last chunk's end
    bool first_ = true;
};
