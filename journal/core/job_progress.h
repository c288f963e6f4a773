#pragma once

#include <QtGlobal>
#include <atomic>

// What work that runs in a thread of its own (an import, an export, a copy
// of a long journal) shares with the window that shows its progress: how
// far it got, and whether it was asked to stop.
struct JobProgress {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};  // 0 while unknown
    std::atomic<bool> cancelled{false};
};
