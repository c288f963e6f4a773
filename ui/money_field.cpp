/*
 * Edits an amount of money as plain text and shows it in the locale's currency notation otherwise.
 * editText_ holds the plain text, value_ the amount last read or set, and editing_ picks which of
 * the two is shown. Typing and pasting change only editText_; value() parses it into value_, and
 * leaving the field does that and rewrites both texts. The limits are applied when an amount is
 * read or set, while input that makes no acceptable amount is refused as it is entered.
 */
#include "money_field.h"

#include <QApplication>
#include <QFocusEvent>

#include "calc/number_text.h"
#include "locale_settings.h"

MoneyField::MoneyField(const Settings& settings, QWidget* parent)
    : RuledLineEdit(parent), settings_(settings) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setReadOnly(settings.readOnly);
    // textEdited comes from the user's edits but not from setText, so the currency text shown does
    // not land in editText_.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { editText_ = text; });
    showCurrentText();
}

MoneyField::~MoneyField() {
    blockSignals(true);
}

long double MoneyField::clamp(long double value) const {
    const long double lo = settings_.minValue;
    const long double hi = settings_.maxValue;
    // Equal limits mean no limit. With the maximum below the minimum, a zero stands for an open
    // side: 5 and 0 raise 3 to 5 but leave 900 alone.
    if (lo == hi) {
        return value;
    }
    if (hi > lo) {
        return value < lo ? lo : (value > hi ? hi : value);
    }
    if (hi == 0) {
        return value < lo ? lo : value;
    }
    if (lo == 0) {
        return value > hi ? hi : value;
    }
    return value;
}

long double MoneyField::value() {
    const auto parsed =
        ParseMoney(editText_.toStdString(), AppLocale().thousandsSeparator.toStdString());
    // Text that does not parse counts as the minimum. editText_ stays as typed here; setValue
    // rewrites it.
    value_ = parsed ? clamp(*parsed) : settings_.minValue;
    return value_;
}

QString MoneyField::editTextFor(long double value) const {
    if (value == 0) {
        return QString();
    }
    QString text = FormatFixedText(value, 18, settings_.decimalPlaces);
    const QString& separator = AppLocale().decimalSeparator;
    // Without decimals 100 would be cut to 1, and an exponent could lose its zeros too. At two
    // places 1250.50 becomes "1250,5" and 100 becomes "100".
    if (settings_.decimalPlaces > 0 && !text.contains(u'E')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(separator)) {
            text.chop(separator.size());
        }
    }
    // An amount that rounds to nothing, such as 0.001 at two places, gives empty text as zero
    // does.
    return text == QLatin1String("0") || text == QLatin1String("-0") ? QString() : text;
}

QString MoneyField::displayTextFor(long double value) {
    const LocaleSettings& locale = AppLocale();
    QString number = FormatFixedText(value, 18, locale.currencyDecimals);
    bool negative = number.startsWith(u'-');
    // Left in place, the sign would count as a digit below, and -123 would get a separator right
    // after it.
    if (negative) {
        number.remove(0, 1);
    }
    if (!number.contains(u'E')) {
        // Thousands separators in the integer part.
        qsizetype end = number.indexOf(locale.decimalSeparator);
        if (end < 0) {
            end = number.size();
        }
        // From the right, so that positions still to come do not shift: 1234567,89 has end 7 and
        // gets separators at 4 and 1. 123 gets none, as i starts at 0.
        for (qsizetype i = end - 3; i > 0; i -= 3) {
            number.insert(i, locale.thousandsSeparator);
        }
    }
    const QString& currency = locale.currencyString;
    QString text;
    switch (locale.currencyLayout) {
        case LocaleSettings::Before:
            text = currency + number;
            break;
        case LocaleSettings::After:
            text = number + currency;
            break;
        case LocaleSettings::BeforeWithBlank:
            text = currency + u' ' + number;
            break;
        case LocaleSettings::AfterWithBlank:
            text = number + u' ' + currency;
            break;
    }
    return negative ? u'-' + text : text;
}

void MoneyField::setValue(long double value) {
    value_ = clamp(value);
    editText_ = editTextFor(value_);
    showCurrentText();
}

void MoneyField::clearAmount() {
    value_ = 0;
    editText_.clear();
    showCurrentText();
}

bool MoneyField::enterText(const QString& entered) {
    if (!acceptable(entered)) {
        return false;
    }
    editText_ = entered;
    setValue(value());  // read, clamped and written back as its own text
    return true;
}

void MoneyField::showCurrentText() {
    setText(editing_ ? editText_ : displayTextFor(value_));
}

bool MoneyField::acceptable(const QString& candidate) const {
    const std::string thousands = AppLocale().thousandsSeparator.toStdString();
    const auto parsed = ParseMoney(candidate.toStdString(), thousands);
    if (!parsed || MoneyDecimals(candidate.toStdString(), thousands) > settings_.decimalPlaces) {
        return false;
    }
    // The sign is tested as well as the amount, since "-0" is not below zero. A maximum of zero
    // switches this test off.
    const bool nonNegative = settings_.minValue >= 0 && settings_.maxValue > 0;
    return !(nonNegative && (*parsed < 0 || candidate.contains(u'-')));
}

std::optional<QString> MoneyField::filterTyped(const QString& typed) {
    QString insertion = typed;
    if (typed == QLatin1String(",") || typed == QLatin1String(".")) {
        insertion = AppLocale().decimalSeparator;
    }
    if (!acceptable(textAfterInserting(insertion))) {
        return std::nullopt;
    }
    return insertion;
}

void MoneyField::pasteText(const QString& pasted) {
    const QString candidate = textAfterInserting(pasted);
    if (!acceptable(candidate)) {
        QApplication::beep();
        return;
    }
    insert(pasted);
    editText_ = text();
}

void MoneyField::escapePressed() {
    editText_ = editTextFor(value_);
    setText(editText_);
}

void MoneyField::focusInEvent(QFocusEvent* event) {
    RuledLineEdit::focusInEvent(event);
    if (!editing_) {
        editing_ = true;
        setText(editText_);
    }
}

void MoneyField::focusOutEvent(QFocusEvent* event) {
    if (!leavesField(event)) {
        RuledLineEdit::focusOutEvent(event);  // the edit text and its selection stay
        return;
    }
    // Settled before the base class call, so slots on editingFinished find the new amount; the
    // display text is written after it and shows what they may have set.
    editing_ = false;
    value();
    editText_ = editTextFor(value_);
    RuledLineEdit::focusOutEvent(event);
    setText(displayTextFor(value_));
}
