#pragma once

#include <QList>
#include <QMargins>
#include <QString>

#include "interface_text.h"
#include "numeric_field.h"
#include "result_field.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// The texts of these settings (labels, captions) are source texts of the
// pages' context (kPageTexts, QT_TRANSLATE_NOOP in the tables): the widgets
// show them translated and follow a change of language (KeepText).

// Settings of one numeric field and its label, as the pages list them.
struct NumericSpec {
    const char* name;
    const char* label;
    NumericField::ValueType type;
    long double value;
    long double minValue;
    long double maxValue;
    long double increment;
    int decimal = 2;
    const char* labelName = nullptr;
};

struct OptionSpec {
    const char* name;
    const char* caption;
    bool checked = false;
    bool enabled = true;
};

struct ResultSpec {
    const char* name;
    const char* label;
    ResultField::Look look = ResultField::Look::Bold;
};

inline constexpr auto kInteger = NumericField::ValueType::Integer;
inline constexpr auto kFloat = NumericField::ValueType::Float;

// A numeric field made from its settings, holding its default value.
NumericField* MakeNumericField(const NumericSpec& numeric, QWidget* parent);

// A push button with its name that never acts as the window's default
// button (Enter in a field does not press it).
QPushButton* MakeButton(const char* name, UiText caption, QWidget* parent);

// A label made for a field: it is the field's buddy, and the field carries
// the label's text as its accessible name.
QLabel* MakeFieldLabel(UiText text, QWidget* field, QWidget* parent,
                       const char* labelName = nullptr);
// Gives the label of a field another text (and the field its accessible name).
void SetFieldLabel(QLabel* label, UiText text);

// Builds the column that most calculator pages consist of: labelled fields,
// option groups, the calculate button and labelled results, from top to
// bottom, in a column at the left of the page (or inside a group box); a
// second column can follow at its right.
// The caption of the calculate buttons.
UiText CalculateCaption();

class PageColumn {
public:
    static constexpr int kWidth = 260;

    // A column at the left of `page`; the rest of the page stays empty.
    explicit PageColumn(QWidget* page, int width = kWidth, QMargins margins = {8, 8, 8, 8});

    // A labelled field; `label`, when given, receives its label.
    NumericField* addField(const NumericSpec& settings, QLabel** label = nullptr);
    // An exclusive group of options in a group box captioned `caption`.
    QList<QRadioButton*> addOptions(const char* caption, const QList<OptionSpec>& options);
    // A note under the field added last, wrapped to the column's width, before
    // the gap that follows the field; the field's accessible description.
    QLabel* addNote(const char* name, const char* text);
    // The calculate button, «Рассчитать!» unless told otherwise.
    QPushButton* addButton(const char* name, const char* caption = nullptr);
    // A labelled result; `label`, when given, receives its label.
    ResultField* addResult(const ResultSpec& settings, QLabel** label = nullptr);
    // Any other widget, at the full width of the column.
    void addWidget(QWidget* widget);
    // Starts a new column at the right of the last one; what is added next goes there.
    void startNextColumn(int width = kWidth);
    // Compact spacing for what is added next: no gap after a field or an
    // option group, and option groups with narrow margins; for pages whose
    // columns are long.
    void setCompact(bool compact) { compact_ = compact; }

    QWidget* column() const { return column_; }
    QVBoxLayout* layout() const { return layout_; }

private:
    void makeColumn(int width);

    QHBoxLayout* pageLayout_;
    QWidget* page_;
    QWidget* column_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    bool compact_ = false;
    NumericField* lastField_ = nullptr;
};
