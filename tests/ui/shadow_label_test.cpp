/*
 * Checks that a custom-painted label still tells Qt's property system and assistive tools what it
 * shows. The two helpers ask Qt's accessibility layer for a widget's name and role, first on a
 * lone label whose text is changed again and again, then on the labels inside the program's real
 * windows. The expected names are the texts as shown, after mnemonic marks and line ends are
 * resolved.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "app/about_form.h"
#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/shadow_label.h"

namespace {

// The name and role that assistive tools get for a widget.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an interface gives a readable placeholder, so the comparison fails with a
    // message instead of dereferencing null.
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}
QAccessible::Role AccessibleRole(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

TEST(ShadowLabel, TextIsAPropertyThatTellsOfItsChanges) {
    ShadowLabel label(QStringLiteral("Первая"));
    EXPECT_EQ(label.property("text").toString(), "Первая");
    QSignalSpy changes(&label, &ShadowLabel::textChanged);
    EXPECT_TRUE(label.setProperty("text", QStringLiteral("Вторая")));
    EXPECT_EQ(label.text(), "Вторая");
    label.setText(QStringLiteral("Вторая"));
    label.setText(QString());
    // Three writes follow the spy, but the second repeats the current text, so two signals are
    // due.
    ASSERT_EQ(changes.count(), 2) << "the same text again is no change";
    EXPECT_EQ(changes[0][0].toString(), "Вторая");
    EXPECT_EQ(changes[1][0].toString(), "");
}

TEST(ShadowLabel, AssistiveToolsReadTheTextShownAsStaticText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A single "&" marks a mnemonic and vanishes, "&&" stands for one "&", "\r\n" becomes "\n",
    // and a lone "\r" turns into a blank.
    const Case cases[] = {
        {"Pelagrum", "Pelagrum"},
        {"Новый раздел &статей", "Новый раздел статей"},
        {"Чай && кофе", "Чай & кофе"},
        {"Рекомендуемая мощность\r\nнагревателя Вт.):",
         "Рекомендуемая мощность\nнагревателя Вт.):"},
        {"a\rb", "a b"},
        {"", ""},
    };
    // One label through every text: the name follows each change.
    ShadowLabel label;
    EXPECT_EQ(AccessibleRole(&label), QAccessible::StaticText);
    for (const Case& c : cases) {
        label.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(label.shownText(), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(AccessibleName(&label), QString::fromUtf8(c.shown)) << c.text;
    }
}

// The news banner, the About window's texts and the heater page's caption.
TEST(ShadowLabel, ThePaintedLabelsOfTheWindowsAreNamed) {
    ApplicationWindows windows;
    MainForm->show();
    const std::pair<QWidget*, const char*> labels[] = {
        {AboutForm->findChild<ShadowLabel*>("RxLabel2"), "Pelagrum"},
        {AboutForm->findChild<ShadowLabel*>("RxLabel3"), "Версия 1.3.1"},
        {AboutForm->findChild<ShadowLabel*>("RxLabel1"), "© Команда Pelagrum"},
        {MainForm->bannerLabel(), ""},
    };
    for (const auto& [label, name] : labels) {
        // findChild() gives null for a missing label, so this stops the test before the
        // accessibility query.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(AccessibleRole(label), QAccessible::StaticText) << name;
        EXPECT_EQ(AccessibleName(label), QString::fromUtf8(name));
    }
    // The heater page is built right after the first frame.
    QTabWidget* misc = MainForm->pageControl(TMainForm::Miscellaneous);
    // Polls until the label exists, since looking it up at once could find nothing.
    ASSERT_TRUE(QTest::qWaitFor([misc] { return misc->findChild<ShadowLabel*>("RxLabel1"); }));
    auto* caption = misc->findChild<ShadowLabel*>("RxLabel1");
    EXPECT_EQ(AccessibleRole(caption), QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(caption), "Рекомендуемая мощность\nнагревателя Вт.):");
}

}  // namespace
