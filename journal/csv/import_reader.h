#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <memory>
#include <vector>

#include "import_layout.h"
#include "import_line.h"

class QIODevice;
class ImportDecoder;
class ImportLocalClock;
class ImportSplitter;

// Reads a file (or any other device open for reading, from where it stands)
// with a layout, a record at a time: the device in chunks of kChunkBytes,
// never the whole of it, so that a file of hundreds of megabytes takes no
// more memory than a small one. Blank lines (those of nothing but spaces and
// separators too) and the header are passed over; every other record gives
// an ImportLine. The reader and its device belong to one thread at a time,
// which need not be the one that made them.
class ImportReader {
    Q_DECLARE_TR_FUNCTIONS(ImportReader)

public:
    static constexpr qint64 kChunkBytes = 256 * 1024;

    ImportReader(QIODevice* device, const ImportLayout& layout);
    ~ImportReader();
    ImportReader(const ImportReader&) = delete;
    ImportReader& operator=(const ImportReader&) = delete;

    // The next record; false at the end of the file.
    bool next(ImportLine& line);
    // The bytes read from the device so far (for a progress bar).
    qint64 bytesRead() const { return bytesRead_; }
    // The skipped columns that held values in the records read so far, in
    // the file's order.
    std::vector<ImportSkippedColumn> skippedColumns() const;

private:
    void readChunk();
    void convert(ImportLine& line);

    QIODevice* device_;
    ImportLayout layout_;
    std::unique_ptr<ImportDecoder> decoder_;
    std::unique_ptr<ImportSplitter> splitter_;
    std::unique_ptr<ImportLocalClock> clock_;
    QByteArray chunk_;
    qint64 bytesRead_ = 0;
    bool atEnd_ = false;     // the device has nothing more
    bool finished_ = false;  // and the last record was given
    bool headerPassed_ = false;
    // Where each role's fields are (-1: in no column).
    int dateColumn_ = -1;
    int timeColumn_ = -1;
    int noteColumn_ = -1;
    struct ValueColumn {
        int column;
        Parameter parameter;
        ColumnRole role;
    };
    std::vector<ValueColumn> valueColumns_;
    // The skipped columns: their captions (from the header) and values.
    std::vector<ImportSkippedColumn> skipped_;
};
