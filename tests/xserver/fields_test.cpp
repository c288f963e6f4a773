/*
 * Drives the numeric field and the money field of the main window with real mouse clicks and
 * simulated keys, and checks when a typed text becomes a final value. Both tests rest on one rule:
 * losing the focus to a context menu or to another program leaves the edit text alone, while
 * leaving by Tab clamps or formats it. Clicks travel through the X server and take effect later,
 * so the helpers wait for the result of each one before the test goes on.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "app/application.h"
#include "app/main_form.h"
#include "desktop_test.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"

namespace {

class Fields : public DesktopTest {
protected:
    // The context menu opened by a right click in `field`; fails when none
    // opens. Every entry of Qt's own menu is in Russian.
    QMenu* openContextMenu(QLineEdit* field) {
        click(field, 3);
        QMenu* menu = nullptr;
        // The menu comes some time after the click, so the popup is polled while events run.
        // EXPECT does not end the helper: without a menu it returns null, which paste() catches.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        })) << "no context menu";
        if (menu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        return menu;
    }
    // Clicks "Вставить" in the menu and waits for the focus to come back.
    void paste(QMenu* menu, QLineEdit* field) {
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Menu texts can carry a mnemonic and a shortcut: "&Вставить\tCtrl+V" is cut at the
            // tab and loses its &, which leaves "Вставить".
            if (action->text().section(u'\t', 0, 0).remove(u'&') == "Вставить") {
                paste = action;
            }
        }
        ASSERT_NE(paste, nullptr) << "no \"Вставить\" in the menu";
        ASSERT_TRUE(paste->isEnabled());
        click(menu, menu->actionGeometry(paste).center());
        ASSERT_TRUE(QTest::qWaitFor([field] {
            return !QApplication::activePopupWidget() && field->hasFocus();
        })) << "the menu did not close";
    }
    // A click into the field, which takes the focus.
    void enter(QLineEdit* field) {
        click(field);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    }
    NumericField* ppm() {
        return Find<NumericField>(MainForm->pageControl(TMainForm::Chemistry), "CaAddRxSpinEdit1");
    }
    MoneyField* price() {
        return Find<MoneyField>(MainForm->pageControl(TMainForm::Miscellaneous),
                                "PowerCostPRICECurrencyEdit");
    }
    void showPricePage() {
        showSection(TMainForm::Miscellaneous);
        MainForm->pageControl(TMainForm::Miscellaneous)->setCurrentIndex(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    }
};

TEST_F(Fields, ContextMenuPasteReplacesTheSelectionAndTheMenuLeavesTheEditAlone) {
    startProgram();

    // "Текущее значение (ppm.):", typed over its maximum.
    NumericField* field = ppm();
    enter(field);
    field->selectAll();
    QTest::keyClicks(field, "5000000");
    // Selects the characters at 1 and 2 of 5000000, so pasting 12 gives 5 + 12 + 0000 = 5120000.
    field->setSelection(1, 2);
    QApplication::clipboard()->setText("12");
    QMenu* menu = openContextMenu(field);
    EXPECT_EQ(field->text(), "5000000") << "not clamped while the menu is open";
    EXPECT_EQ(field->selectedText(), "00");
    paste(menu, field);
    EXPECT_EQ(field->text(), "5120000");
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), "1000000") << "clamped on leaving";

    // The electricity price: select all, paste 4,5 from the menu.
    showPricePage();
    MoneyField* amount = price();
    EXPECT_EQ(amount->text(), "2,65 ₽");
    enter(amount);
    EXPECT_EQ(amount->text(), "2,65");
    amount->selectAll();
    QApplication::clipboard()->setText("4,5");
    menu = openContextMenu(amount);
    EXPECT_EQ(amount->text(), "2,65") << "the edit text stays while the menu is open";
    EXPECT_EQ(amount->selectedText(), "2,65");
    paste(menu, amount);
    EXPECT_EQ(amount->text(), "4,5");
    QTest::keyClick(amount, Qt::Key_Tab);
    EXPECT_EQ(amount->text(), "4,50 ₽");
    // 4.5 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(amount->value(), 4.5L);
}

TEST_F(Fields, SwitchingToAnotherProgramAndBackKeepsAHalfTypedValue) {
    startProgram();
    const xcb_window_t window = xWindow(MainForm);
    // The text typed at first, the text after one more 5, and the text after Tab. The money field
    // goes from "4," to "4,5" to "4,50 ₽"; the numeric field goes from 5000000 to 50000005 and is
    // then clamped to 1000000.
    struct Case {
        const char* typed;
        const char* goesOn;
        const char* left;
    };
    for (bool money : {false, true}) {
        if (money) {
            showPricePage();
        }
        // The two fields are of different classes, so one branch is cast to their common base to
        // give the conditional a type.
        QLineEdit* field = money ? static_cast<QLineEdit*>(price()) : ppm();
        const Case c =
            money ? Case{"4,", "4,5", "4,50 ₽"} : Case{"5000000", "50000005", "1000000"};
        SCOPED_TRACE(c.typed);
        enter(field);
        field->selectAll();
        QTest::keyClicks(field, c.typed);

        const xcb_window_t other = x_.createOtherWindow(QRect(300, 300, 200, 120));
        ASSERT_TRUE(QTest::qWaitFor([&] { return x_.clientList().contains(other); }));
        x_.activate(other);
        // Both sides must agree: the X server names the other window active and Qt has seen the
        // main window lose its activation. Otherwise the text could be checked before the switch
        // has reached the program.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return x_.activeWindow() == other && !MainForm->isActiveWindow();
        })) << "the other program did not become active";
        EXPECT_EQ(field->text(), c.typed) << "while the other program is active";

        x_.activate(window);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return MainForm->isActiveWindow() && field->hasFocus();
        })) << "back in the program";
        EXPECT_EQ(field->text(), c.typed);
        // The typed texts are ASCII, so strlen() counts characters: 2 for "4," and 7 for
        // "5000000". Had the return selected the whole text, the next 5 would replace it instead
        // of following it.
        EXPECT_EQ(field->cursorPosition(), int(strlen(c.typed)));
        QTest::keyClicks(field, "5");
        EXPECT_EQ(field->text(), c.goesOn);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), c.left);
        x_.destroyWindow(other);
    }
}

}  // namespace
