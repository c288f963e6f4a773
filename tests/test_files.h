#pragma once

#include <QByteArray>
#include <QString>

// Files a test makes and reads back.

// Writes `content` to `path`, making its folders; fails the test when it cannot.
void WriteTestFile(const QString& path, const QByteArray& content);

// The bytes of the file at `path` (none when it cannot be read).
QByteArray ReadTestFile(const QString& path);
