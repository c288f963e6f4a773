#include "gui_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "ui/panel_button.h"

void ShowAndActivate(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void FocusOn(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }, 5000));
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TypeInto(QWidget* field, const QString& text) {
    FocusOn(field);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

MessageBoxAnswerer::MessageBoxAnswerer() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen_.push_back({box->windowTitle(), box->text(), box->icon()});
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
        // A window manager gives the activation back to the box's owner; the
        // offscreen platform does not, and typing would then go nowhere.
        if (owner) {
            owner->activateWindow();
        }
    });
    timer_.start();
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    timer_.stop();
}

void MainWindowTest::SetUp() {
    InitApplication(*qApp);
    ShowAndActivate(MainForm);
    // The sections not shown at start get their pages after the first frame.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->hiddenSectionsFilled(); }, 5000));
}

void MainWindowTest::TearDown() {
    ShutdownApplication();
}

TMainForm* MainWindowTest::window() const {
    return MainForm;
}

void MainWindowTest::showSection(int section) {
    Click(MainForm->sectionButton(section));
    ASSERT_TRUE(QTest::qWaitFor([] { return !MainForm->sectionSlideRunning(); }, 5000));
    ASSERT_TRUE(MainForm->pageControl(section)->isVisible());
}
