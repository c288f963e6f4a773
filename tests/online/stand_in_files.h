#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The files a test writes for a stand-in program, and what a stand-in
// browser records: one file "start-*" per start in its folder, one argument
// a line, the starts in the order of their names.

// Writes `content` to `path`, making its folders; fails the test when it cannot.
void WriteTestFile(const QString& path, const QByteArray& content);

// The argument lists of every start recorded in `folder`.
QList<QStringList> RecordedStarts(const QString& folder);
