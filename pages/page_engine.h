#pragma once

#include <QMargins>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

#include "ui/page_builder.h"

class QAbstractButton;
class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// A calculator page is described once, as data plus one calculate function;
// BuildCalculatorPage turns the description into widgets, wires every change
// and the calculate button, and writes the results. Fields, option groups,
// check boxes, lists and results are numbered in the order the description
// lists them (each kind on its own), which is how the calculate function and
// the follow function refer to them.

// One option of an exclusive group, with the value it stands for (usually an
// enum of the computation, read back with PageInputs::option<E>).
struct OptionChoice {
    const char* name;
    const char* caption;
    int value;
    bool checked = false;
    bool enabled = true;
};

struct OptionGroupSpec {
    const char* caption;
    std::vector<OptionChoice> choices;
};

struct CheckSpec {
    const char* name;
    const char* caption;
    bool checked = false;
};

// A closed drop-down list under its label; its value is the chosen index.
struct ChoiceListSpec {
    const char* name;
    const char* label;
    std::vector<const char*> items;
};

// How a result shows its value: FormatFixed to `digits` decimals with the
// locale's separator, or the whole number as plain digits.
struct ResultFormat {
    int digits = 0;
    bool wholeNumber = false;
};

struct PageResultSpec {
    const char* name;
    const char* label;
    ResultFormat format;
    ResultField::Look look = ResultField::Look::Bold;
    // A painted caption (a ShadowLabel named `captionName`) instead of a label.
    bool paintedCaption = false;
    const char* captionName = nullptr;
    bool enabled = true;
};

// A note under the field listed just before it that tells what the field's
// values mean (PageColumn::addNote).
struct NoteSpec {
    const char* name;
    const char* text;
};

// The calculate button ("Рассчитать!").
struct ButtonSpec {
    const char* name;
};

// What follows goes into a second column at the right of the first.
struct NextColumn {
    int width = PageColumn::kWidth;
};

using PageItem = std::variant<NumericSpec, NoteSpec, OptionGroupSpec, CheckSpec, ChoiceListSpec,
                              ButtonSpec, PageResultSpec, NextColumn>;

// Which input changes empty every result of the page.
enum class Emptying {
    Never,       // results stay until the next calculation
    FieldEdits,  // a change of a numeric field's text
    AnyInput,    // that, and every option, check box or list the user changes
};

// What the calculate function made of the inputs.
enum class Outcome {
    Done,     // whatever it wrote stays
    Refused,  // "Неверные параметры!": the inputs make no sense together
};

class CalculatorPage;

// The inputs as the calculate and follow functions read them.
class PageInputs {
public:
    explicit PageInputs(const CalculatorPage& page) : page_(page) {}
    long double number(int field) const;
    int optionValue(int group) const;
    template <typename E>
    E option(int group) const {
        return static_cast<E>(optionValue(group));
    }
    bool checked(int check) const;
    int choice(int list) const;

private:
    const CalculatorPage& page_;
};

// Writes results as the calculation goes: each write shows at once, so what a
// calculation wrote before a fault stays on the page.
class PageResults {
public:
    explicit PageResults(CalculatorPage& page) : page_(page) {}
    void write(int result, long double value);
    // A result that is a word rather than a number.
    void writeText(int result, const QString& text);

private:
    CalculatorPage& page_;
};

// What a follow function may change on the page when an option, a check box
// or a list changes (and once when the page is built).
class PageControls : public PageInputs {
public:
    explicit PageControls(CalculatorPage& page) : PageInputs(page), page_(page) {}
    void setFieldEnabled(int field, bool enabled);
    void setFieldLabel(int field, const QString& label);
    void setFieldValue(int field, long double value);

private:
    CalculatorPage& page_;
};

struct PageDescription {
    std::vector<PageItem> items;
    Emptying emptying = Emptying::Never;
    std::function<Outcome(const PageInputs&, PageResults&)> calculate;
    // Keeps labels, enabled fields and values in step with the chosen options.
    std::function<void(PageControls&)> follow;
    // The widget the columns go into: the page itself unless a frame (a group
    // box, a panel) is made for them, and the margins around the columns.
    std::function<QWidget*(QWidget* page)> frame;
    QMargins margins{8, 8, 8, 8};
    // Compact spacing (PageColumn::setCompact), for long columns.
    bool compact = false;
    // The width of the first column.
    int columnWidth = PageColumn::kWidth;
    // Object names in Tab order, when it differs from the order of the items.
    std::vector<const char*> tabOrder;
};

// Fills `page` from its description; the description must outlive the page.
void BuildCalculatorPage(QWidget* page, const PageDescription& description);

// The wiring the engine uses, for the pages that keep a layout of their own.
// Runs `action` on every change the user can make to `input`: the text of a
// numeric field, the choice of a list (even of the item shown), an option
// becoming selected, a check box toggled.
void OnInputChange(QWidget* input, QObject* context, const std::function<void()>& action);
// Runs `calculate` on a click of `button`, through the fault guard.
void OnCalculate(QPushButton* button, QObject* context, const std::function<void()>& calculate);

// The engine's state of one page (a child of the page).
class CalculatorPage : public QObject {
    Q_OBJECT
public:
    CalculatorPage(QWidget* page, const PageDescription& description);

    void calculate();
    void emptyResults();

private:
    friend class PageInputs;
    friend class PageResults;
    friend class PageControls;

    void follow();

    const PageDescription& description_;
    std::vector<NumericField*> fields_;
    std::vector<QLabel*> fieldLabels_;
    std::vector<std::vector<QRadioButton*>> groups_;
    std::vector<const OptionGroupSpec*> groupSettings_;
    std::vector<QCheckBox*> checks_;
    std::vector<QComboBox*> lists_;
    std::vector<ResultField*> results_;
    std::vector<ResultFormat> formats_;
};
