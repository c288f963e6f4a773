#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "journal/core/job_progress.h"

class QProgressDialog;
class QWidget;

// Work on the journal that may take seconds (an import, an export, a copy of
// a long journal) runs in a thread of its own while the window stays alive:
// a progress dialog shows how far it got once it takes longer than a moment,
// and its Cancel asks the work to stop. The work reaches no widget; it uses
// connections of its own to the database.
class JournalJob {
    Q_DECLARE_TR_FUNCTIONS(JournalJob)

public:
    // What the work and the window share.
    using Progress = JobProgress;
    using Work = std::function<void(Progress&)>;

    // How long the work runs before the dialog shows.
    static constexpr int kDialogDelayMs = 400;

    // Runs `work` in another thread and returns once it has ended. The
    // dialog (objectName "JournalProgressDialog") is modal to `parent`.
    static void Run(QWidget* parent, const QString& label, const Work& work);

    // Called with the dialog before the work starts (tests: to cancel it, or
    // to see it at once).
    static std::function<void(QProgressDialog*)>& Observer();
};
