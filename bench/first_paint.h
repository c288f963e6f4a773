#pragma once

class QWidget;

// Waits for the first paint of `window`, then prints the milliseconds since
// the process started and, when PELAGRUM_BENCH_WATCH_MS is set, keeps the
// window running that long and prints how many times it painted and how many
// 20 ms timer ticks it handled. Ends the process without tearing down, so
// that the exit is not measured.
void ExitAfterFirstPaint(QWidget* window);
