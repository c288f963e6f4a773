#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "program_settings.h"

class QWidget;
class ResultField;

// The inputs of the calculator pages, kept in the program's settings file
// between runs: the text of every numeric and money field, the chosen option
// of every option group, the state of every check box and the chosen item of
// every drop-down list. Results are not kept.
//
// The main window hands it each page once the page is filled, before it is
// first shown (pageFilled): the page's inputs get the values remembered for
// them, each through the control's own rules (so a restored choice acts on
// the page as the user's own would), and the page's buttons write the inputs
// after every calculation. The window writes them once more when
// it closes (save).
//
// The keys are "<section>/<page>/<control>", by object names
// ("Chemistry/TabSheet2/CaAddRxSpinEdit1"); an option group is kept under
// its first option's name with the chosen option's name as its value, a list
// by the key of its chosen item (kListItemKeyRole; empty for none), a check
// box as "true" or "false", numbers with "." as the decimal separator and no
// group separators or currency sign. Whether the inputs are remembered is
// "Settings/RememberInputs".
//
// The file is opened through OpenProgramSettings, with its rules: a file of
// a later version, or no regular file, is neither read nor written in this
// run; a damaged or unreadable one is not read and is replaced (and set
// aside) by the first save.
class RememberedInputs : public QObject {
    Q_OBJECT
public:
    // Opens the settings file when it is one to read (ProgramSettingsState);
    // a damaged one is left as it is until the first save.
    explicit RememberedInputs(QObject* parent = nullptr);
    ~RememberedInputs() override;

    // Takes in a page that has just been filled: notes its defaults, puts in
    // the remembered values and writes the inputs after each click of one of
    // its buttons. `section` is the section's group in the file.
    void pageFilled(const QString& section, QWidget* page);

    // Writes the inputs of every page taken in (when they are remembered)
    // and syncs the file. A write that fails shows one warning box in the
    // life of this object; the program goes on.
    void save();

    // Whether the inputs are remembered. Turning it off removes the
    // remembered inputs from the file at once and keeps only this choice;
    // turning it on writes the current inputs.
    bool remembering() const { return remembering_; }
    void setRemembering(bool remember);

    // The language of the interface as chosen in the settings window
    // (interface_language.h), kept in the file beside the inputs whether or
    // not they are remembered; a new choice is written at once.
    const QString& languageChoice() const { return language_; }
    void setLanguageChoice(const QString& choice);

    // Sets every input of every page back to its default, empties every
    // result (a result a page shows from the start, as the electricity
    // page's zeros, shows that again) and removes the remembered inputs from
    // the file.
    void resetToDefaults();

    // What the settings file is (Damaged or Unreadable until the first save
    // replaces it; then Usable).
    SettingsFileState fileState() const { return state_; }
    // Whether a save writes to it: not when the program runs without one,
    // nor to a file of a later version or no regular file.
    bool fileWritable() const;
    // Where the file is.
    QString filePath() const;

    // Every key a save writes for the inputs of the pages taken in, with the
    // values it may hold when they are a closed set (an option group's
    // options, a list's item keys, a check box's "false" and "true"; none
    // for a field's number).
    std::map<QString, QStringList> inputKeys() const;

    // Whether a failed write has been reported.
    bool writeFailureShown() const { return failureShown_; }

private:
    struct Input {
        QString key;
        QPointer<QWidget> control;  // for an option group: its first option
        QString defaultValue;
    };
    struct Result {
        QPointer<ResultField> field;
        QString start;  // what it shows when the page is made
    };
    struct Page {
        QPointer<QWidget> page;
        std::vector<Input> inputs;
        std::vector<Result> results;
    };

    // Puts a value into each input of `page` that `value` gives one for.
    void putIn(const Page& page,
               const std::function<std::optional<QString>(const Input&)>& value) const;
    void removeInputs();
    void sync();
    void showWriteFailure();

    std::unique_ptr<QSettings> file_;
    SettingsFileState state_ = SettingsFileState::Off;
    bool remembering_ = true;
    QString language_;
    bool failureShown_ = false;
    std::vector<Page> pages_;
};
