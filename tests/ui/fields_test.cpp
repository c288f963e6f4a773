/*
 * Drives number, money and spin-arrow inputs with key, mouse, clipboard, focus and context-menu
 * events, then compares the text they show with the value they read back. Most tests build their
 * fields through the fixture's add(), show the window when focus matters, act, and then call
 * leave(), because moving the focus to another control is what makes a field clamp and reformat.
 * The expected texts use a decimal comma, so they depend on the Russian process locale that the
 * first test checks. The last tests cover the caption language of the context menu and the boxes
 * shown for faults and program messages.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/spin_button.h"

namespace {

using Type = NumericField::ValueType;

// The closing 2 fills the decimals slot, which leaves integer fields unaffected: 5000 with limits
// 10 and 1000 is written as "1000", not "1000,00".
NumericField::Settings IntegerSettings(long double min, long double max,
                                       long double increment = 1) {
    return {Type::Integer, min, max, increment, 2};
}

// Leaving min and max at 0 gives a field without limits, so 1e20 is written as "1E20" instead of
// being clamped to 0.
NumericField::Settings FloatSettings(int decimal, long double min = 0, long double max = 0,
                                     long double increment = 1) {
    return {Type::Float, min, max, increment, decimal};
}

// A window with the fields under test and a button to move the focus to.
class FieldWindow : public ::testing::Test {
protected:
    // Callers name Field and let Settings be deduced. The new field is a child of window_, which
    // deletes it, so tests keep a plain pointer and must not delete it. SetUp() must have run
    // first, because the layout is dereferenced unchecked.
    template <typename Field, typename Settings>
    Field* add(const Settings& settings) {
        auto* field = new Field(settings, &window_);
        window_.layout()->addWidget(field);
        return field;
    }
    void SetUp() override {
        // Constructing the layout with the window as parent installs it there, which is what makes
        // window_.layout() usable here and in add().
        new QVBoxLayout(&window_);
        other_ = new QLineEdit(&window_);
        window_.layout()->addWidget(other_);
    }
    void show() { ShowAndActivate(&window_); }
    // Moves the focus away from whatever field has it.
    void leave() { FocusOn(other_); }

    // Held by value, so its destructor ends each test by deleting the line edit, the layout and
    // the fields added to it.
    QWidget window_;
    QLineEdit* other_ = nullptr;
};

TEST(LocaleSettings, RussianLocaleAndTheFixedChoiceForC) {
    const LocaleSettings ru =
        LocaleSettings::FromLocale(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(ru.decimalSeparator, ",");
    EXPECT_EQ(ru.thousandsSeparator, QString(QChar(0x00A0)));
    EXPECT_EQ(ru.currencyString, "₽");
    EXPECT_EQ(ru.currencyLayout, LocaleSettings::AfterWithBlank);
    EXPECT_EQ(ru.currencyDecimals, 2);

    // Qt's C locale has a decimal point of its own, yet a comma, a plain blank for grouping and
    // the rouble are expected: that locale gets a fixed choice instead of its own data. Note the
    // plain blank where the Russian locale has U+00A0.
    const LocaleSettings c = LocaleSettings::FromLocale(QLocale::c());
    EXPECT_EQ(c.decimalSeparator, ",");
    EXPECT_EQ(c.thousandsSeparator, " ");
    EXPECT_EQ(c.currencyString, "₽");
    EXPECT_EQ(c.currencyLayout, LocaleSettings::AfterWithBlank);

    const LocaleSettings us =
        LocaleSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.decimalSeparator, ".");
    EXPECT_EQ(us.currencyString, "$");
    EXPECT_EQ(us.currencyLayout, LocaleSettings::Before);

    // The tests run under LC_ALL=ru_RU.UTF-8.
    EXPECT_EQ(AppLocale().decimalSeparator, ",");
}

TEST_F(FieldWindow, ReadingNeverFailsAndNeverClamps) {
    auto* integer = add<NumericField>(IntegerSettings(10, 1000));
    auto* real = add<NumericField>(FloatSettings(2, 0.5L, 100));
    struct Case {
        NumericField* field;
        const char* text;
        long double value;
    };
    // Readable text is returned even outside the limits: 5000 stays 5000 under a maximum of 1000,
    // and -5 stays below a minimum of 10. Text that cannot be read gives the minimum, and so does
    // 99999999999, which is beyond 32 bits. In text set by code a point is not converted, so "1.5"
    // is unreadable here although typing it works.
    const Case cases[] = {
        {integer, "5000", 5000}, {integer, "-5", -5},  {integer, "", 10},
        {integer, "-", 10},      {integer, "1,5", 10}, {integer, "99999999999", 10},
        {real, "78,84", 78.84L}, {real, "", 0.5L},     {real, "-", 0.5L},
        {real, "1,5E3", 1500},   {real, "1.5", 0.5L},  {real, "inf", 0.5L},
    };
    for (const Case& c : cases) {
        c.field->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(c.field->value(), c.value) << c.text;
    }
    // An integer field's unreadable text reads as MinValue rounded, ties to even.
    auto* odd = add<NumericField>(IntegerSettings(2.5L, 10));
    odd->setText("x");
    EXPECT_EQ(odd->value(), 2);
}

TEST_F(FieldWindow, WritingClampsRoundsAndNotifiesOnlyChanges) {
    auto* limited = add<NumericField>(IntegerSettings(10, 1000));
    auto* upperOnly = add<NumericField>(IntegerSettings(0, 100));
    auto* unlimited = add<NumericField>(IntegerSettings(0, 0));
    auto* real = add<NumericField>(FloatSettings(1));
    struct Case {
        NumericField* field;
        long double value;
        const char* text;
    };
    // Limits 0 and 0 let -5 through, while 0 and 100 raise it to 0. Integers round ties to even,
    // so 2.5 gives 2 and 3.5 gives 4. A negative number that rounds to zero loses its sign: -0.04
    // at one decimal is "0,0", not "-0,0".
    const Case cases[] = {
        {limited, 5000, "1000"}, {limited, 5, "10"},     {upperOnly, -5, "0"},
        {unlimited, -5, "-5"},   {unlimited, 2.5L, "2"}, {unlimited, 3.5L, "4"},
        {real, 78.84L, "78,8"},  {real, -0.04L, "0,0"},  {real, 1e20L, "1E20"},
    };
    for (const Case& c : cases) {
        c.field->setValue(c.value);
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.text));
    }
    // The value is read back from the rounded text, so the digits that one decimal cannot show are
    // lost: 78.84 goes in and 78.8 comes out.
    real->setValue(78.84L);
    EXPECT_EQ(real->value(), 78.8L);

    // The upper limit is written before the spy is attached, so the following 5000 clamps to a
    // text that is already shown and must stay silent.
    limited->setValue(1000);
    QSignalSpy changes(limited, &QLineEdit::textChanged);
    limited->setValue(5000);  // clamped to the "1000" already there
    EXPECT_EQ(changes.count(), 0);
    limited->setValue(990);
    // One signal per write also rules out clearing the text first and then setting it, which would
    // notify twice.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FieldWindow, LeavingNormalisesTheText) {
    auto* limited = add<NumericField>(IntegerSettings(10, 1000));
    auto* upperOnly = add<NumericField>(IntegerSettings(0, 100));
    auto* real = add<NumericField>(FloatSettings(2));
    // Focus changes need a shown and active window; without this the fields would not receive the
    // typing or the leaving.
    show();
    struct Case {
        NumericField* field;
        const char* typed;
        const char* left;
    };
    // Each row is limit or format at work: 5000 is cut to 1000, an empty text takes the minimum
    // 10, "1e2" is spelled out as "100,00", and a lone "-" becomes zero with its two decimals.
    const Case cases[] = {
        {limited, "5000", "1000"}, {limited, "", "10"},     {upperOnly, "-5", "0"},
        {real, "2,5", "2,50"},     {real, "1e2", "100,00"}, {real, "-", "0,00"},
    };
    for (const Case& c : cases) {
        TypeInto(c.field, QString::fromUtf8(c.typed));
        // While the focus is in the field the text stays exactly as typed, limits included.
        // Clamping earlier would spoil numbers that pass through an out-of-range stage, such as
        // the "1" of "15" under a minimum of 10.
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.typed));
        leave();
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.left)) << c.typed;
    }
}

TEST_F(FieldWindow, TypingAcceptsOnlyTheNumberCharacters) {
    auto* integer = add<NumericField>(IntegerSettings(0, 0));
    auto* real = add<NumericField>(FloatSettings(2));
    show();

    // Of these characters a, the comma, the point and e are dropped one by one, which leaves 1 2 3
    // 4 5 - +. The result is no number; the key filter looks at characters, and reading or leaving
    // deals with the rest.
    TypeInto(integer, "1a2,3.4e5-+");
    EXPECT_EQ(integer->text(), "12345-+")
        << "letters, separators and exponents refused; signs anywhere";

    // The first point turns into a comma, the second is refused because a separator is present,
    // and the digits go on: "1,5" and then "1,53".
    TypeInto(real, "1.5.3");
    EXPECT_EQ(real->text(), "1,53") << "a typed point is the locale's separator, and only one";
    TypeInto(real, "2e3E4x");
    EXPECT_EQ(real->text(), "2e34") << "one exponent mark";

    // Neither key may commit or undo the edit: "2e34" keeps its exponent form, which leaving the
    // field would have spelled out or rewritten.
    QSignalSpy changes(real, &QLineEdit::textChanged);
    QTest::keyClick(real, Qt::Key_Return);
    QTest::keyClick(real, Qt::Key_Escape);
    EXPECT_EQ(real->text(), "2e34");
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FieldWindow, PastingKeepsOnlyANumber) {
    auto* real = add<NumericField>(FloatSettings(1, 0, 100));
    real->setValue(12.5L);
    show();
    FocusOn(real);

    // With everything selected, the pasted text would be the whole new content, so "abc" is judged
    // alone and the old 12,5 has to come back.
    real->selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keySequence(real, QKeySequence::Paste);
    EXPECT_EQ(real->text(), "12,5") << "the previous value is written back";

    real->selectAll();
    QApplication::clipboard()->setText("250");
    QTest::keySequence(real, QKeySequence::Paste);
    EXPECT_EQ(real->text(), "250") << "a number is kept as pasted, clamped only on leaving";
    leave();
    EXPECT_EQ(real->text(), "100,0");

    // Pasting beside the existing text is judged on the whole result.
    FocusOn(real);
    // Setting the cursor position drops any selection, so the paste appends to "100,0" instead of
    // replacing it.
    real->setCursorPosition(real->text().size());
    QApplication::clipboard()->setText("5,5");
    QTest::keySequence(real, QKeySequence::Paste);
    EXPECT_EQ(real->text(), "100,0") << "\"100,05,5\" is no number";
}

TEST_F(FieldWindow, SpinStepsClampAndNotifyOncePerStep) {
    auto* field = add<NumericField>(IntegerSettings(0, 1000, 10));
    // Written before the spy exists, so the count below holds nothing but the effect of the steps.
    field->setValue(990);
    show();
    QSignalSpy changes(field, &QLineEdit::textChanged);

    SpinButton* arrows = field->spinButton();
    // Two pixels below the top edge hits the up arrow; the later click two pixels above the bottom
    // edge hits the down arrow.
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    EXPECT_TRUE(field->hasFocus()) << "a click on an arrow gives the field the focus";
    EXPECT_EQ(field->text(), "1000");
    EXPECT_EQ(changes.count(), 1);

    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    EXPECT_EQ(field->text(), "1000") << "at MaxValue the text stays";
    EXPECT_EQ(changes.count(), 1) << "and no change is notified";

    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier,
                      QPoint(arrows->width() / 2, arrows->height() - 2));
    EXPECT_EQ(field->text(), "990");
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->text(), "980");
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), "990");
    // One signal from the first click, none from the click at the maximum, then one each for the
    // down click, the Down key and the Up key.
    EXPECT_EQ(changes.count(), 4);

    field->setReadOnly(true);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), "990") << "a read-only field only beeps";
}

TEST_F(FieldWindow, SpinStepOnAFloatFieldWritesItsDecimals) {
    auto* field = add<NumericField>(FloatSettings(1, 0, 24, 0.5L));
    field->setValue(10);
    show();
    FocusOn(field);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), "10,5");
    // The empty text counts as 0, the step of 0.5 leads to -0.5, and the lower limit brings that
    // back to 0, written with one decimal.
    field->setText("");
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->text(), "0,0") << "an empty text reads as MinValue, and the step is clamped";
}

TEST_F(FieldWindow, HoldingAnArrowRepeatsAfter400And100Ms) {
    // Limits 0 and 0 mean none, so the steps can count up 1, 2, 3 without being clamped.
    auto* field = add<NumericField>(IntegerSettings(0, 0));
    show();
    SpinButton* arrows = field->spinButton();
    // Found by type among the button's children, so the repeat timer must stay a child object of
    // the SpinButton and be its first QTimer.
    auto* repeat = arrows->findChild<QTimer*>();
    ASSERT_NE(repeat, nullptr);

    // The press steps and arms the timer with the long first delay; the first timeout steps again
    // and shortens the interval to 100 ms for the rest of the hold.
    QTest::mousePress(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    EXPECT_EQ(field->text(), "1") << "the press steps at once";
    EXPECT_TRUE(repeat->isActive());
    EXPECT_EQ(repeat->interval(), 400);
    // Step the repeat timer instead of sleeping.
    QMetaObject::invokeMethod(repeat, "timeout");
    EXPECT_EQ(field->text(), "2");
    EXPECT_EQ(repeat->interval(), 100);
    QMetaObject::invokeMethod(repeat, "timeout");
    EXPECT_EQ(field->text(), "3");
    QTest::mouseRelease(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
    EXPECT_FALSE(repeat->isActive());
    EXPECT_EQ(field->text(), "3") << "the release adds no step";
}

TEST_F(FieldWindow, MoneyFieldFormatsAndEdits) {
    auto* price = add<MoneyField>(MoneyField::Settings{0, 100000, 2, false});
    price->setValue(2.65L);
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(price->text(), QString("2,65 ₽"));
    // 0.875 is seven eighths, which binary floating point holds exactly, so this is a true tie at
    // two decimals and not a value lying slightly to one side.
    price->setValue(1450.875L);
    EXPECT_EQ(price->text(), "1" + nbsp + "450,88" + " ₽") << "half away from zero, grouped";
    // The edit text has neither grouping nor currency sign, so that what the user edits is a plain
    // number.
    EXPECT_EQ(price->editText(), "1450,88");
    price->setValue(2.7L);
    EXPECT_EQ(price->editText(), "2,7") << "trailing zeros dropped";
    price->setValue(200000);
    EXPECT_EQ(price->value(), 100000) << "clamped";
    price->setValue(-3);
    EXPECT_EQ(price->value(), 0);

    price->clearAmount();
    EXPECT_EQ(price->text(), QString("0,00 ₽")) << "a formatted zero without the focus";
    show();
    FocusOn(price);
    EXPECT_EQ(price->text(), "") << "and the empty edit text with it";
    // Typed in order: "3", the point as a comma, "2" and "5" give "3,25"; the next 5 would be a
    // third decimal and the minus is refused.
    QTest::keyClicks(price, "3.255-");
    EXPECT_EQ(price->text(), "3,25")
        << "the point becomes the separator, a third decimal and '-' are refused";
    leave();
    EXPECT_EQ(price->value(), 3.25L);
    EXPECT_EQ(price->text(), QString("3,25 ₽"));

    FocusOn(price);
    QTest::keyClicks(price, "9");
    EXPECT_EQ(price->text(), "3,25") << "no third decimal even at the end";
    // Typing over the selection replaces the text with "7", but the value of 3.25 set on leaving
    // is still there for Esc to go back to.
    price->selectAll();
    QTest::keyClicks(price, "7");
    QTest::keyClick(price, Qt::Key_Escape);
    EXPECT_EQ(price->text(), "3,25") << "Esc restores the edit text from the value";
}

TEST(MoneyField, LimitsRule) {
    struct Case {
        long double min, max, value, expected;
    };
    // Equal limits switch clamping off, even 5 and 5. With the maximum above the minimum both
    // apply. With the maximum below it, a limit of 0 counts as absent: 10 and 0 keep just the
    // lower one (5 gives 10, 50 stays), 0 and -10 just the upper one (5 gives -10, -50 stays). Two
    // reversed non-zero limits, 10 and -10, do not clamp at all.
    const Case cases[] = {
        {0, 0, -5, -5},  {5, 5, 1, 1},     {0, 100, 150, 100}, {0, 100, -1, 0}, {10, 0, 5, 10},
        {10, 0, 50, 50}, {0, -10, 5, -10}, {0, -10, -50, -50}, {10, -10, 5, 5},
    };
    for (const Case& c : cases) {
        MoneyField field({c.min, c.max, 2, false});
        EXPECT_EQ(field.clamp(c.value), c.expected) << c.min << " " << c.max << " " << c.value;
    }
    MoneyField field({0, 100, 2, false});
    // The 5 comes first so that writing 0 is a real change of text: a zero amount is edited as an
    // empty text, not as "0".
    field.setValue(5);
    field.setValue(0);
    EXPECT_EQ(field.editText(), "");
    EXPECT_EQ(field.value(), 0) << "the empty text reads as 0";
}

// Opens a field's context menu as a right click does; fails when no menu opens.
QMenu* OpenContextMenu(QLineEdit* field) {
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    QMenu* menu = nullptr;
    // EXPECT is used because gtest's ASSERT macros return without a value, which a function
    // returning a pointer cannot do. After a timeout the result is nullptr.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    })) << "no context menu opened";
    return menu;
}

// Clicks the menu's Paste (the action shown with the paste shortcut) and
// waits for the menu to close and the focus to come back.
void ClickPaste(QMenu* menu, QWidget* field) {
    // Qt puts the shortcut after a tab in the action's text. Matching on it instead of the caption
    // finds Paste in whatever language the menu is.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().endsWith(u'\t' + shortcut)) {
            paste = action;
        }
    }
    ASSERT_NE(paste, nullptr) << "no Paste in the menu";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    ASSERT_TRUE(QTest::qWaitFor(
        [field] { return !QApplication::activePopupWidget() && field->hasFocus(); }));
}

// What a focus change must keep of an edit under way.
struct EditState {
    QString text;
    // Qt gives -1 when nothing is selected, so a lost selection shows up here as well as in the
    // selected text.
    int selectionStart;
    QString selected;
    // Needed beside the selection, since the same selected characters can have the cursor at
    // either end, and further Shift+arrow keys would act differently.
    int cursor;
    static EditState Of(const QLineEdit* field) {
        return {field->text(), field->selectionStart(), field->selectedText(),
                field->cursorPosition()};
    }
    bool operator==(const EditState&) const = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of EditState;
// otherwise a failed comparison prints raw bytes.
void PrintTo(const EditState& s, std::ostream* out) {
    *out << '"' << s.text.toStdString() << "\" selected \"" << s.selected.toStdString()
         << "\" from " << s.selectionStart << ", cursor " << s.cursor;
}

// Only a focus that moves on to another control leaves a field; a popup or
// menu opening, the menu bar taking the keyboard and the window losing its
// activation interrupt the edit, which then goes on as it was.
TEST_F(FieldWindow, OnlyAFocusMovingToAnotherControlLeavesAField) {
    auto* limited = add<NumericField>(IntegerSettings(10, 1000));
    auto* price = add<MoneyField>(MoneyField::Settings{0, 100000, 2, false});
    show();
    struct Case {
        Qt::FocusReason reason;
        bool leaves;
    };
    const Case cases[] = {
        {Qt::PopupFocusReason, false},        {Qt::MenuBarFocusReason, false},
        {Qt::ActiveWindowFocusReason, false}, {Qt::MouseFocusReason, true},
        {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},
        {Qt::ShortcutFocusReason, true},      {Qt::OtherFocusReason, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TypeInto(limited, "5000");
        limited->setSelection(3, -2);  // "00", the cursor before them
        TypeInto(price, "4,5");
        price->setSelection(0, 1);
        for (QLineEdit* field :
             {static_cast<QLineEdit*>(limited), static_cast<QLineEdit*>(price)}) {
            FocusOn(field);
            // Taken after FocusOn(), because gaining the focus may itself change the text: a money
            // field switches from its formatted text to the edit text.
            const EditState before = EditState::Of(field);
            QSignalSpy changes(field, &QLineEdit::textChanged);
            // The event is sent straight to the field and the application's real focus does not
            // move, so the reason carried by the event is what differs between the cases.
            QFocusEvent out(QEvent::FocusOut, c.reason);
            QApplication::sendEvent(field, &out);
            if (c.leaves) {
                EXPECT_EQ(field->text(), field == limited ? "1000" : "4,50 ₽");
                // A field that was left has been reformatted and has no edit to resume, so the
                // return of the focus is not tried.
                continue;
            }
            EXPECT_EQ(EditState::Of(field), before) << "while the focus is away";
            QFocusEvent in(QEvent::FocusIn, c.reason);
            QApplication::sendEvent(field, &in);
            EXPECT_EQ(EditState::Of(field), before) << "when it comes back";
            EXPECT_EQ(changes.count(), 0);
        }
        // A real change of focus closes each round, which shows that an edit that was merely
        // interrupted is still clamped and formatted in the end.
        leave();
        EXPECT_EQ(limited->text(), "1000");
        EXPECT_EQ(price->text(), "4,50 ₽");
    }
}

TEST_F(FieldWindow, TheContextMenuKeepsTheEditAndPastesByTheFieldsRule) {
    auto* ppm = add<NumericField>(IntegerSettings(0, 1000000));
    auto* price = add<MoneyField>(MoneyField::Settings{0, 100000, 2, false});
    price->setValue(2.65L);
    show();

    // An integer field over its maximum, part of it selected.
    TypeInto(ppm, "5000000");
    // Selects the two zeros after the 5. Pasting "12" over them later gives 5 + 12 + 0000 =
    // "5120000", still above the maximum and still kept.
    ppm->setSelection(1, 2);
    const EditState typed = EditState::Of(ppm);
    QSignalSpy changes(ppm, &QLineEdit::textChanged);
    QMenu* menu = OpenContextMenu(ppm);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EditState::Of(ppm), typed) << "not clamped while the menu is open";
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([ppm] { return !QApplication::activePopupWidget() && ppm->hasFocus(); }));
    EXPECT_EQ(EditState::Of(ppm), typed) << "the edit goes on where it was";
    EXPECT_EQ(changes.count(), 0);

    QApplication::clipboard()->setText("12");
    menu = OpenContextMenu(ppm);
    ASSERT_NE(menu, nullptr);
    ClickPaste(menu, ppm);
    EXPECT_EQ(ppm->text(), "5120000") << "the selection replaced";
    QApplication::clipboard()->setText("x");
    // The pasted "x" would replace everything and is no number, so the value 5120000 is written
    // back through the limits and becomes 1000000 before the focus leaves.
    ppm->selectAll();
    ClickPaste(OpenContextMenu(ppm), ppm);
    EXPECT_EQ(ppm->text(), "1000000") << "no number: the value before written back, clamped";
    leave();
    EXPECT_EQ(ppm->text(), "1000000");

    // Select all in a money field, paste from the menu: the amount is replaced.
    FocusOn(price);
    EXPECT_EQ(price->text(), "2,65");
    price->selectAll();
    QApplication::clipboard()->setText("4,5");
    ClickPaste(OpenContextMenu(price), price);
    EXPECT_EQ(price->text(), "4,5");
    QApplication::clipboard()->setText("4,555");
    // Even with the whole text selected a refused paste must not delete it: "4,5" stays instead of
    // an empty field.
    price->selectAll();
    ClickPaste(OpenContextMenu(price), price);
    EXPECT_EQ(price->text(), "4,5") << "a third decimal is refused";
    leave();
    EXPECT_EQ(price->value(), 4.5L);
    EXPECT_EQ(price->text(), "4,50 ₽");
}

TEST_F(FieldWindow, SwitchingToAnotherWindowAndBackKeepsAHalfTypedValue) {
    auto* ppm = add<NumericField>(IntegerSettings(0, 1000000));
    auto* price = add<MoneyField>(MoneyField::Settings{0, 100000, 2, false});
    show();
    QWidget elsewhere;
    for (QLineEdit* field : {static_cast<QLineEdit*>(ppm), static_cast<QLineEdit*>(price)}) {
        FocusOn(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // Both texts are ones that leaving would change: 5000000 is over the limit and "4," has no
        // digit after the separator.
        QTest::keyClicks(field, field == ppm ? "5000000" : "4,");
        const EditState typed = EditState::Of(field);
        ShowAndActivate(&elsewhere);
        EXPECT_EQ(EditState::Of(field), typed) << "while another window is active";
        ShowAndActivate(&window_);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
        EXPECT_EQ(EditState::Of(field), typed) << "back in the window";
        // The digit must be appended. Had the returning focus selected the text, this key would
        // replace it and leave a bare "5".
        QTest::keyClicks(field, "5");
        EXPECT_EQ(field->text(), field == ppm ? "50000005" : "4,5") << "typing goes on";
        leave();
        EXPECT_EQ(field->text(), field == ppm ? "1000000" : "4,50 ₽");
    }
}

// Qt's own texts are Russian like the program's: the fields' context menu.
TEST(QtTexts, TheContextMenuSpeaksRussian) {
    // Declared outside the inner block so that the captions outlive the windows and are compared
    // after those are gone.
    QStringList captions;
    {
        ApplicationWindows windows;
        ShowAndActivate(MainForm);
        auto* field = Find<NumericField>(MainForm, "CaAddRxSpinEdit1");
        FocusOn(field);
        QMenu* menu = OpenContextMenu(field);
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // Keeps the caption before the tab, without the shortcut, and drops the mnemonic
                // marks.
                captions << action->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        menu->close();
    }
    EXPECT_EQ(captions, QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
}

TEST(Messages, FullStopRule) {
    // The last character is compared with '.', code 0x2E: 'o' (0x6F) and '?' (0x3F) lie above it
    // and get a full stop, '.' itself and '!' (0x21) do not, and an empty text stays empty.
    EXPECT_EQ(FaultMessageText("Floating point division by zero"),
              "Floating point division by zero.");
    EXPECT_EQ(FaultMessageText("Done."), "Done.");
    EXPECT_EQ(FaultMessageText("Really?"), "Really?.") << "'?' comes after '.'";
    EXPECT_EQ(FaultMessageText("Stop!"), "Stop!") << "'!' comes before '.'";
    EXPECT_EQ(FaultMessageText(""), "");
}

TEST(Messages, AFaultShowsItsBoxAndEndsTheHandler) {
    // Created before the calculation, because it has to be in place when the box opens; seen()
    // then holds the boxes in the order they came.
    MessageBoxAnswerer answerer;
    bool after = false;
    RunCalculation([&] {
        CheckedDivide(1, 0);
        after = true;
    });
    EXPECT_FALSE(after);
    // A fatal check, since indexing an empty list on the next lines would be undefined behaviour.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
    EXPECT_EQ(answerer.seen()[0].text, "Floating point division by zero.");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);

    ShowProgramMessage("Неверные параметры!");
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[1].text, "Неверные параметры!");
    EXPECT_EQ(answerer.seen()[1].icon, QMessageBox::NoIcon);
}

// An index out of range is a programming error, but it shows its box as a
// fault does rather than leaving the guard.
TEST(Messages, AnIndexOutOfRangeShowsItsBox) {
    MessageBoxAnswerer answerer;
    RunCalculation([] { throw std::out_of_range("no field 3 on the page"); });
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
    EXPECT_EQ(answerer.seen()[0].text, "no field 3 on the page.");
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Critical);
}

}  // namespace
