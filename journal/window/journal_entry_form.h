#pragma once

#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <array>
#include <functional>
#include <optional>

#include "journal/core/journal_entry.h"
#include "journal/core/journal_merge.h"

class QPlainTextEdit;
class QPushButton;

// A value of the entry form: empty means "not measured" and stays empty when
// the field is left. Digits and one decimal separator; "." or "," typed
// becomes the separator, as in the program's number fields.
class JournalValueEdit : public QLineEdit {
    Q_OBJECT
public:
    JournalValueEdit(const QString& separator, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString separator_;
};

// The date and time of an entry, typed the natural way: "15.11.2026 10:00"
// with its separators, or its digits alone. QDateTimeEdit moves on to the
// next part by itself once a part is complete, and then takes a separator
// typed after it as a move to the part after that (the month was skipped and
// kept its old value); such a separator is dropped here. Tab leaves the field
// as in every other form, instead of going through the date's parts.
class JournalDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    using QDateTimeEdit::QDateTimeEdit;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool movedOn_ = false;  // the last digit completed a part
};

// The modal form of one entry ("Запись журнала"): the date and time to the
// minute and one field per parameter, and the note. OK checks everything
// and refuses with a message box, the form staying open as it was. At the
// minute of another entry (a probe's line) the form's values fill that
// entry's empty values, as an import's line does; values that differ from
// its own are refused.
class JournalEntryForm : public QDialog {
    Q_OBJECT
public:
    // The other entry that has this date and time, if any.
    using EntryAt = std::function<std::optional<JournalEntry>(const QDateTime&)>;

    JournalEntryForm(const QString& separator, const QString& title, EntryAt entryAt,
                     QWidget* parent = nullptr);

    // The refusal of an entry whose values differ from those of the entry
    // that has its minute: which differ, and what each of the two holds.
    static QString MergeRefusal(const EntryMerge& merge, const JournalEntry& incoming,
                                const QString& separator);

    // Fills the form from an entry (for a change).
    void setEntry(const JournalEntry& entry);
    // The entry the form holds (after it was accepted).
    JournalEntry entry() const { return entry_; }

    void accept() override;

private:
    // The refusal of the form's contents, or an empty text when they are fine.
    QString check(JournalEntry& entry) const;

    QString separator_;
    QString title_;
    EntryAt entryAt_;
    QDateTimeEdit* date_;
    std::array<JournalValueEdit*, kParameterCount> values_{};
    QPlainTextEdit* note_;
    JournalEntry entry_;
};
