#pragma once

// Checks that the page tests share: each reports its failures through
// GoogleTest with the objectName of the widget at fault.

#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

#include "ui/numeric_field.h"

class MessageBoxAnswerer;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class ResultField;

// What the page shows for the Russian source text `russian` of the pages'
// texts: the text itself, or its translation when the tests run in another
// language (PELAGRUM_TEST_LANGUAGE, gui_test_main.cpp).
QString TextOf(const char* russian);
QString TextOf(const QString& russian);
// The same for each of `texts` (numbers stay as they are).
QStringList TextsOf(const QStringList& texts);
// The title of the program's message boxes: «Пелагрум», or its translation.
QString BoxTitle();

// The label on `page` whose buddy `widget` is; fails the test when there is
// none.
QLabel* LabelOf(const QWidget* page, const QWidget* widget);

// A click on the option's circle: a short caption leaves most of the option's
// width outside what takes a click.
void Choose(QRadioButton* option);

// A click on a check box's box: the check box is wider than its box and text.
void Toggle(QCheckBox* check);
// Clicks the check box when it is not in the state wanted.
void SetChecked(QCheckBox* check, bool checked);

// The texts the results show.
QStringList ResultTexts(const std::vector<ResultField*>& results);

// What a numeric field is set to, and what it shows as it is used.
struct FieldCase {
    const char* name;
    const char* label;  // nullptr: the field has a label, whose text is checked elsewhere
    NumericField::ValueType type;
    int decimal;  // checked for a float field only
    long double minValue, maxValue, increment;
    const char* shown;    // at the start
    const char* stepped;  // after the Up key
    // Texts typed in turn, each with what the field shows once the focus has
    // gone to another widget: above the maximum, below the minimum, and one
    // more where `extra` is set.
    const char* above;
    const char* clamped;
    const char* below;
    const char* raised;
    const char* extra = nullptr;
    const char* extraShown = nullptr;
};

// Checks the field named `field.name` on `page` against `field`: its settings,
// its first text, its label (the accessible name is the label's text), the Up
// key, and each typed text once the focus has moved to `away`.
void ExpectField(QWidget* page, QWidget* away, const FieldCase& field);

// A result field's look: the label whose buddy it is reads `label`, as does
// its accessible name; read-only, without a frame, bold 16 px, and empty.
void ExpectResultField(const QWidget* page, const ResultField* result, const QString& label);

using Column = std::vector<const QWidget*>;

// Each column's widgets, top to bottom: visible, not below the page's bottom,
// not squeezed below their minimumSizeHint's height, each below the one
// before; and the page's minimumSizeHint is no taller than the page.
void ExpectColumnsFit(const QWidget* page, const std::vector<Column>& columns);

// Each widget starts left of `x` in the page's coordinates.
void ExpectStartLeftOf(const QWidget* page, const Column& widgets, int x);

// The box the widgets take together, in the page's coordinates.
QRect Span(const QWidget* page, const Column& widgets);

// Starting at `start`, the Tab key takes the focus through the widgets
// `chain` names, in that order.
void ExpectTabOrder(QWidget* start, const QStringList& chain);

// With the page's values as shown, `button` writes `calculated` into
// `results`. Each edit of each field empties every result: a key typed at the
// end of its text (`key`), a click on the upper arrow, the Down key; the field
// ends with its first text. Then, after a calculation each time, so does
// choosing each of `options` in turn.
void ExpectEveryChangeEmptiesResults(QPushButton* button, const std::vector<ResultField*>& results,
                                     const QStringList& calculated,
                                     const std::vector<NumericField*>& fields, Qt::Key key,
                                     const std::vector<QRadioButton*>& options);

// The program's refusal box came, once.
void ExpectOneRefusal(const MessageBoxAnswerer& answerer);
