#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "test_files.h"

// The files a test writes for a stand-in program, and what a stand-in
// browser records: one file "start-*" per start in its folder, one argument
// a line, the starts in the order of their names.

// The argument lists of every start recorded in `folder`.
QList<QStringList> RecordedStarts(const QString& folder);
