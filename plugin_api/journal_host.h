#pragma once

#include <QString>
#include <QtPlugin>

class QSettings;
class QWidget;

// The parameters the «Препараты» page doses.
enum class DosingParameter { Calcium, Kh, Magnesium };

// What the measurement journal gets from the program: the plugin reaches
// nothing of the program but through this interface, which the program
// implements (app/journal_launcher.h).
class JournalHost {
public:
    virtual ~JournalHost() = default;

    // The caption of the program's message boxes.
    virtual QString applicationTitle() const = 0;
    // The decimal separator of the numbers the program shows and reads.
    virtual QString decimalSeparator() const = 0;
    // The program's settings file, or nullptr when settings are off. The
    // journal keeps its entries under the group "Journal".
    virtual QSettings* settings() = 0;
    // The folder of the user's data (the journal's database lives there).
    virtual QString dataFolder() const = 0;
    // The program's main window (the journal window is first placed over it).
    virtual QWidget* mainWindow() const = 0;
    // Fills the consumption page's fields (each through the field's own
    // rules) with the falls of calcium and KH over a period of `days` days,
    // and brings the main window forward at that page. When a value is
    // beyond what its field takes, nothing is filled: the text says why
    // (empty when done).
    virtual QString transferToConsumption(double calciumDrop, double khDrop, double days) = 0;
    // The parameter the «Препараты» page doses now.
    virtual DosingParameter productsParameter() const = 0;
    // Sets the «Препараты» page to replace a consumption, puts `dailyFall`
    // (of its parameter a day, in the parameter's unit) into its field
    // through the field's own rules, and brings the main window forward at
    // that page. When the value is beyond what the field takes, nothing
    // changes: the text says why (empty when done).
    virtual QString transferToProducts(double dailyFall) = 0;
};

// The plugin's side: one window, made on the first call and brought to the
// front on the next.
class JournalPlugin {
public:
    virtual ~JournalPlugin() = default;
    // Opens the journal window (or brings it to the front) and returns it.
    // The window belongs to the plugin until closeJournal().
    virtual QWidget* openJournal(JournalHost* host) = 0;
    // The journal window when it exists.
    virtual QWidget* journalWindow() const = 0;
    // Closes and destroys the window.
    virtual void closeJournal() = 0;
};

// The interface's version is the IID's last part: a plugin built against
// another version is not loaded.
#define PELAGRUM_JOURNAL_PLUGIN_IID "example.pelagrum.JournalPlugin/3"
Q_DECLARE_INTERFACE(JournalPlugin, PELAGRUM_JOURNAL_PLUGIN_IID)
