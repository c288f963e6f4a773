/*
 * Keeps a number as normalised text. Setting, stepping, a successful entry and leaving the field
 * go through setValue(), which clamps, formats with textFor() and writes the result. Typing is
 * only filtered character by character, so until the focus leaves, the text may be unfinished or
 * outside the limits, and value() parses whatever stands there at that moment.
 */
#include "numeric_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <charconv>
#include <cmath>

#include "calc/number_text.h"
#include "locale_settings.h"
#include "spin_button.h"

namespace {

constexpr int kArrowsWidth = 16;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

NumericField::NumericField(const Settings& settings, QWidget* parent)
    : RuledLineEdit(parent),
      settings_(settings),
      arrows_(new SpinButton(SpinButton::Split::Horizontal, this)) {
    // Keeps the text clear of the arrows, which lie over the right end of the edit.
    setTextMargins(0, 0, kArrowsWidth, 0);
    setText(QStringLiteral("0"));
    connect(arrows_, &SpinButton::topClicked, this, [this] {
        // Taking the focus first lets another field that is being edited settle its text before
        // this one steps.
        setFocus(Qt::MouseFocusReason);
        stepUp();
    });
    connect(arrows_, &SpinButton::bottomClicked, this, [this] {
        setFocus(Qt::MouseFocusReason);
        stepDown();
    });
}

NumericField::~NumericField() {
    // No change notifications while the window that holds the field goes away.
    blockSignals(true);
}

long double NumericField::value() const {
    if (settings_.type == ValueType::Float) {
        if (const auto v = ParseDecimal(Utf8(text()), Utf8(AppLocale().decimalSeparator))) {
            return *v;
        }
        return settings_.minValue;
    }
    if (const auto v = ParseInteger(Utf8(text()))) {
        return *v;
    }
    return RoundHalfEven(settings_.minValue);
}

long double NumericField::clamp(long double value) const {
    if (settings_.minValue == 0 && settings_.maxValue == 0) {
        return value;
    }
    // A NaN fails both comparisons and comes back unchanged.
    long double result = value;
    if (value < settings_.minValue) {
        result = settings_.minValue;
    }
    if (value > settings_.maxValue) {
        result = settings_.maxValue;
    }
    return result;
}

QString NumericField::textFor(long double value) const {
    if (settings_.type == ValueType::Float) {
        return FormatFixedText(value, 15, settings_.decimal);
    }
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The bound lies just under the
    // long long limit of about 9.223e18, since casting a larger or non-finite number is undefined.
    const long double rounded = RoundHalfEven(value);
    if (std::isfinite(rounded) && std::fabs(rounded) < 9.2e18L) {
        return QString::number(static_cast<long long>(rounded));
    }
    return FormatFixedText(rounded, 18, 0);
}

void NumericField::setValue(long double value) {
    const QString newText = textFor(clamp(value));
    // Writing an equal text again would still drop the selection and the undo history.
    if (newText != text()) {
        setText(newText);
    }
}

bool NumericField::enterText(const QString& entered) {
    const bool reads =
        settings_.type == ValueType::Float
            ? ParseDecimal(Utf8(entered), Utf8(AppLocale().decimalSeparator)).has_value()
            : ParseInteger(Utf8(entered)).has_value();
    if (!reads) {
        return false;
    }
    // The raw text goes in first because value() reads nothing but the field's own text;
    // textChanged can therefore be raised twice.
    setText(entered);
    setValue(value());
    return true;
}

void NumericField::stepUp() {
    step(settings_.increment);
}

void NumericField::stepDown() {
    step(-settings_.increment);
}

void NumericField::step(long double delta) {
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    // In a float field with maxValue 100 and increment 1, 99.5 steps to 100, not 100.5.
    setValue(value() + delta);
}

bool NumericField::parses(const QString& candidate) const {
    return ParseDecimal(Utf8(candidate), Utf8(AppLocale().decimalSeparator)).has_value();
}

std::optional<QString> NumericField::filterTyped(const QString& typed) {
    if (typed.size() != 1) {
        return std::nullopt;
    }
    const QChar c = typed.at(0);
    // isDigit() also accepts digits of other scripts; the bound of 128 leaves 0 to 9.
    if (c.isDigit() && c.unicode() < 128) {
        return typed;
    }
    if (c == u'+' || c == u'-') {
        return typed;
    }
    if (settings_.type == ValueType::Float) {
        const QString& separator = AppLocale().decimalSeparator;
        // With a comma as separator, typing a dot or a comma inserts a comma.
        if ((c == u'.' || typed == separator) && !text().contains(separator)) {
            return separator;
        }
        if ((c == u'e' || c == u'E') && !text().contains(u'e', Qt::CaseInsensitive)) {
            return typed;
        }
    }
    return std::nullopt;
}

void NumericField::pasteText(const QString& pasted) {
    // Read before the insertion changes the text. A refused paste brings back the number, not the
    // exact characters, so 007 may return as 7.
    const long double before = value();
    insert(pasted);
    if (!parses(text())) {
        setValue(before);
    }
}

void NumericField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->key() == Qt::Key_Up ? stepUp() : stepDown();
        event->accept();
        return;
    }
    RuledLineEdit::keyPressEvent(event);
}

void NumericField::focusOutEvent(QFocusEvent* event) {
    // Runs before the base handler, so slots of editingFinished, which QLineEdit emits there, find
    // the normalised text.
    if (leavesField(event)) {
        setValue(value());
    }
    RuledLineEdit::focusOutEvent(event);
}

void NumericField::resizeEvent(QResizeEvent* event) {
    RuledLineEdit::resizeEvent(event);
    // A field 100 wide and 24 high gets arrows at x 83, 16 wide and 22 high, one pixel inside the
    // edge.
    arrows_->setGeometry(width() - kArrowsWidth - 1, 1, kArrowsWidth, height() - 2);
}
