#pragma once

#include "ruled_line_edit.h"

// An amount of money. It keeps its value as a number; while it is being
// edited (from getting the focus until leaving, see leavesField) it shows the
// plain edit text ("1450,88"), otherwise the value in the locale's currency
// format ("1 450,88 ₽").
class MoneyField : public RuledLineEdit {
    Q_OBJECT
public:
    struct Settings {
        long double minValue = 0;
        long double maxValue = 0;
        int decimalPlaces = 2;
        bool readOnly = false;
    };

    explicit MoneyField(const Settings& settings, QWidget* parent = nullptr);
    ~MoneyField() override;

    // Reads the edit text; the result, clamped, becomes the value.
    long double value();
    // The value clamped; the edit text is the plain number or empty for 0.
    void setValue(long double value);
    // Writes the empty text, which sets the value to 0.
    void clearAmount();
    // Puts `text` into the field as if the user had typed it and left the
    // field: read, clamped and shown. A text the field would not take from
    // the keyboard is refused (false) and the field keeps its value.
    bool enterText(const QString& text);

    // The limits rule of money fields.
    long double clamp(long double value) const;
    // The edit text for a value: at most decimalPlaces decimals, trailing
    // zeros dropped, empty for 0.
    QString editTextFor(long double value) const;
    // A value in the display format of the locale.
    static QString displayTextFor(long double value);

    QString editText() const { return editText_; }
    // The value as last set or read, without reading the edit text again:
    // the unrounded amount a read-only result field shows.
    long double amount() const { return value_; }

protected:
    std::optional<QString> filterTyped(const QString& typed) override;
    void pasteText(const QString& text) override;
    void escapePressed() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool acceptable(const QString& candidate) const;
    void showCurrentText();

    Settings settings_;
    long double value_ = 0;
    QString editText_;
    bool editing_ = false;  // focused and not left since (leavesField)
};
