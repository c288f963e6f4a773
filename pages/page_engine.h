#pragma once

#include <QMargins>
#include <QString>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "ui/page_builder.h"

class QAbstractButton;
class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class HintLabel;

// A calculator page is described once, as data plus one calculate function;
// BuildCalculatorPage turns the description into widgets, wires every change
// and the calculate button, and writes the results. Fields, option groups,
// check boxes, lists and results are numbered in the order the description
// lists them (each kind on its own), which is how the calculate function and
// the follow function refer to them: by the enums each page declares. The
// description says what each enumerator stands for (PageEnums), and the engine
// checks that against the items when it builds the page (EnumMismatch).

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

// One item of a list: the key it is known by outside the page (the settings
// file keeps the chosen item by it, so the key stays when the item moves in
// the list or its text changes: never reuse or rename one), the text the list
// shows, and the value it stands for (usually an enum of the computation,
// read back with PageInputs::choice).
struct ChoiceItem {
    const char* key;
    const char* text;
    int value;
};

// A closed drop-down list under its label; the first item is chosen at first.
struct ChoiceListSpec {
    const char* name;
    const char* label;
    std::vector<ChoiceItem> items;
};

// The data role of a list item's key (ChoiceItem::key) in every list of the
// pages, the engine's and those of pages with a layout of their own.
inline constexpr int kListItemKeyRole = Qt::UserRole;

// The property of an input whose value the settings file keeps as it is for
// now: the remembered inputs do not write it (a list whose items are read
// from a file that cannot be read, and so lacks the item the user chose).
inline constexpr char kKeepsRememberedValueProperty[] = "keepsRememberedValue";

// The property a page holds while the remembered inputs put values into it
// (at its filling, or back to the defaults): what follows each value on the
// page then is none of the user's doing.
inline constexpr char kPuttingInValuesProperty[] = "puttingInValues";

// How a result shows its value: FormatFixed to `digits` decimals with the
// locale's separator, or the whole number as plain digits.
struct ResultFormat {
    int digits = 0;
    bool wholeNumber = false;
    // At most this many significant digits: a value with more integer digits
    // is written with an exponent (FormatFixed).
    int precision = 8;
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

// A line of text under the results that says what they mean: one of `texts`,
// which the calculate function chooses (PageResults::showHint), or none. It
// is emptied with the results and keeps room for the longest of its texts at
// the column's width (HintLabel).
struct HintSpec {
    const char* name;
    std::vector<const char*> texts;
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
                              ButtonSpec, PageResultSpec, HintSpec, NextColumn>;

// One enumerator of a page's enum, with the object name of what it stands for:
// the field, check box, list, result or hint in its place, or for an option
// group the group's first option.
struct Enumerator {
    int value;
    const char* name;
};

// What the page's enums stand for, each listed in the order of its
// enumerators; a kind the page does not have stays empty.
struct PageEnums {
    std::vector<Enumerator> fields;
    std::vector<Enumerator> groups;
    std::vector<Enumerator> checks;
    std::vector<Enumerator> lists;
    std::vector<Enumerator> results;
    std::vector<Enumerator> hints;
};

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
    // The value of the list's chosen item (ChoiceItem::value).
    int choice(int list) const;
    template <typename E>
    E choice(int list) const {
        return static_cast<E>(choice(list));
    }

private:
    const CalculatorPage& page_;
};

// Writes results as the calculation goes: each write shows at once, so what a
// calculation wrote before a fault stays on the page.
class PageResults {
public:
    explicit PageResults(CalculatorPage& page) : page_(page) {}
    void write(int result, long double value);
    // A result that is a word rather than a number: a source text of the
    // pages' context, shown translated.
    void writeText(int result, const char* text);
    // Shows the hint's text number `text` (an index into HintSpec::texts).
    void showHint(int hint, int text);
    void emptyHint(int hint);

private:
    CalculatorPage& page_;
};

// What a follow function may change on the page when an option, a check box
// or a list changes (and once when the page is built).
class PageControls : public PageInputs {
public:
    explicit PageControls(CalculatorPage& page) : PageInputs(page), page_(page) {}
    void setFieldEnabled(int field, bool enabled);
    // `label`: a source text of the pages' context (QT_TRANSLATE_NOOP).
    void setFieldLabel(int field, const char* label);
    void setFieldValue(int field, long double value);

private:
    CalculatorPage& page_;
};

struct PageDescription {
    std::vector<PageItem> items;
    PageEnums enums;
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
// In a debug build, a description whose enums disagree with its items
// (EnumMismatch) stops the program with the mismatch.
void BuildCalculatorPage(QWidget* page, const PageDescription& description);

// The first place where the description's enums and its items disagree, in
// the count or the order of one kind, as "TabSheet2: field 1 is
// CaAddRxSpinEdit3, the enum says CaAddRxSpinEdit2" (`page` is the name the
// text starts with); empty when they agree.
QString EnumMismatch(const PageDescription& description, const QString& page);

// Every text of a description (labels, captions, list items, notes, hints) is
// a Russian source text of the pages' context, marked for lupdate:
// QT_TRANSLATE_NOOP("Pages", "…"). The engine shows it translated and sets it
// again when the language changes (ui/interface_text.h); a page with a layout
// of its own does the same with KeepText and PageText.

// "Неверные параметры!", the message of a calculation the inputs refuse.
QString RefusalText();

// The wiring the engine uses, for the pages that keep a layout of their own.
// Runs `action` on every change the user can make to `input`: the text of a
// numeric field, the choice of a list (even of the item shown), an option
// becoming selected, a check box toggled.
void OnInputChange(QWidget* input, QObject* context, const std::function<void()>& action);
// Runs `calculate` on a click of `button`, through the fault guard.
void OnCalculate(QPushButton* button, QObject* context, const std::function<void()>& calculate);
// Tab takes the focus through `order`, from the first widget to the last.
void SetTabOrder(const QList<QWidget*>& order);
// Shows `value` in `result` in its format.
void WriteResult(ResultField* result, long double value, ResultFormat format);
// Empties every one of `results`.
void EmptyResults(std::span<ResultField* const> results);

// The engine's state of one page (a child of the page).
class CalculatorPage : public QObject {
    Q_OBJECT
public:
    CalculatorPage(QWidget* page, const PageDescription& description);

    void calculate();
    void emptyResults();
    const PageDescription& description() const { return description_; }

private:
    friend class PageInputs;
    friend class PageResults;
    friend class PageControls;

    void follow();
    // The entry `index` of `entries`, the page's widgets of one kind. An index
    // the page has no `kind` for is a programming error: it throws
    // std::out_of_range, which the fault guard (RunCalculation) shows.
    template <typename T>
    const T& entry(const std::vector<T>& entries, int index, const char* kind) const;

    const PageDescription& description_;
    std::vector<NumericField*> fields_;
    std::vector<QLabel*> fieldLabels_;
    std::vector<std::vector<QRadioButton*>> groups_;
    std::vector<const OptionGroupSpec*> groupSettings_;
    std::vector<QCheckBox*> checks_;
    std::vector<QComboBox*> lists_;
    std::vector<const ChoiceListSpec*> listSettings_;
    std::vector<ResultField*> results_;
    std::vector<ResultFormat> formats_;
    std::vector<HintLabel*> hints_;
};
