/*
 * Runs slow work in a second thread while a nested event loop keeps the window answering, so the
 * caller still waits for the end. Dialog and work share one progress record on this stack: a
 * cancel goes in, the counts come out, and a timer polls them.
 */
#include "journal_job.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

std::function<void(QProgressDialog*)>& JournalJob::Observer() {
    static std::function<void(QProgressDialog*)> observer;
    return observer;
}

void JournalJob::Run(QWidget* parent, const QString& label, const Work& work) {
    constexpr int kSteps = 1000;
    QProgressDialog dialog(label, tr("Отмена"), 0, kSteps, parent);
    dialog.setObjectName(QStringLiteral("JournalProgressDialog"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kDialogDelayMs);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);

    Progress progress;
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog,
                     [&progress] { progress.cancelled = true; });
    if (Observer()) {
        Observer()(&dialog);
    }
    // QProgressDialog::cancel() (Escape) marks the dialog without the signal.
    progress.cancelled = progress.cancelled || dialog.wasCanceled();
    const std::unique_ptr<QThread> thread(QThread::create([&work, &progress] { work(progress); }));
    QEventLoop loop;
    // The signal comes from the work's thread, so quit() is queued here and even work that ends
    // before exec() stops the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&dialog, &progress] {
        if (dialog.wasCanceled()) {
            progress.cancelled = true;
        }
        const qint64 total = progress.total;
        if (!progress.cancelled && total > 0) {
            // In thousandths: 500 of 2000 gives 250. The cap of 999 keeps the bar short of full
            // while the work still runs.
            dialog.setValue(static_cast<int>(
                std::min<qint64>(kSteps - 1, progress.done * kSteps / std::max<qint64>(total, 1))));
        }
    });
    thread->start();
    timer.start();
    loop.exec();
    thread->wait();
    timer.stop();
    dialog.close();
}
