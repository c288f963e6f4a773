#pragma once

#include <QtGlobal>

// What the chart is drawn from (JournalDatabase's chart queries,
// journal_chart_queries.cpp).

// The values of one parameter that fall into one column of the chart: the
// first, lowest, highest and last (by date), where they were measured.
struct ChartBucket {
    int column = 0;
    qint64 firstMs = 0;  // the date of the first value (journal milliseconds)
    qint64 lastMs = 0;   // the date of the last value
    double first = 0;
    double low = 0;
    double high = 0;
    double last = 0;
    qint64 count = 0;  // the values in the column
};

// One measured value of a parameter and its date.
struct ChartPoint {
    qint64 takenMs = 0;
    double value = 0;
};
