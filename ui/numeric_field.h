#pragma once

#include "ruled_line_edit.h"

class SpinButton;

// The property of a field that a page disables while another of its modes is
// chosen but that still holds the user's value, not one a choice set: the
// remembered inputs put its value back as they do an enabled field's.
inline constexpr char kHoldsUserValueProperty[] = "holdsUserValue";

// A numeric input with spin arrows. Its text is the only store of its value:
// value() parses the text, setValue() clamps and writes it. textChanged is the
// field's change notification.
class NumericField : public RuledLineEdit {
    Q_OBJECT
public:
    enum class ValueType { Integer, Float };

    struct Settings {
        ValueType type = ValueType::Integer;
        long double minValue = 0;
        long double maxValue = 0;
        long double increment = 1;
        int decimal = 2;  // decimal places written by a float field
    };

    explicit NumericField(const Settings& settings, QWidget* parent = nullptr);
    ~NumericField() override;

    const Settings& settings() const { return settings_; }
    // New rules for a field whose unit follows a choice on its page: the text
    // stays until the next setValue.
    void setSettings(const Settings& settings) { settings_ = settings; }

    // Parses the text; an unreadable text reads as MinValue. Never clamps.
    long double value() const;
    // Clamps, then writes the text; raises textChanged only when it changes.
    void setValue(long double value);
    // The limits rule: both 0 means unlimited.
    long double clamp(long double value) const;
    // The text setValue writes for a value, without clamping.
    QString textFor(long double value) const;
    // Puts `text` into the field as if the user had typed it and left the
    // field: normalised and clamped. A text that does not read as a number
    // of the field's kind is refused (false) and the field keeps its text.
    bool enterText(const QString& text);

    // One step of the arrows or the Up and Down keys (a beep when read-only).
    void stepUp();
    void stepDown();

    SpinButton* spinButton() const { return arrows_; }

protected:
    std::optional<QString> filterTyped(const QString& typed) override;
    void pasteText(const QString& text) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(long double delta);
    bool parses(const QString& text) const;

    Settings settings_;
    SpinButton* arrows_;
};
