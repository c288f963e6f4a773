#include "gui_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "app/section_switcher.h"
#include "pages/sections.h"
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

bool AnswerModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer) {
    bool came = false;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!came && dialog) {
            came = true;
            answered = dialog;
            answer(dialog);
        }
        // Only the dialog answered: a box it leads to is for the test to see.
        if (answered && answered->isVisible()) {
            answered->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    EXPECT_TRUE(came) << "no modal dialog came";
    return came;
}

ApplicationWindows::ApplicationWindows() {
    InitApplication(*qApp);
}

ApplicationWindows::~ApplicationWindows() {
    ShutdownApplication();
}

void MainWindowTest::SetUp() {
    InitApplication(*qApp);
    MainForm->clock().setStepped(true);
    ShowAndActivate(MainForm);
    // The pages not shown at start get their contents after the first frame.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 5000));
}

void MainWindowTest::TearDown() {
    ShutdownApplication();
}

TMainForm* MainWindowTest::window() const {
    return MainForm;
}

void MainWindowTest::showSection(int section) {
    Click(MainForm->sectionButton(section));
    finishSlide();
    ASSERT_TRUE(MainForm->pageControl(section)->isVisible());
}

void MainWindowTest::finishSlide() {
    for (int tick = 0; tick < 200 && MainForm->sectionSlideRunning(); ++tick) {
        MainForm->clock().advance(20);
    }
    ASSERT_FALSE(MainForm->sectionSlideRunning()) << "the slide did not end";
}

void SectionTest::SetUp() {
    const SectionEntry& section = Sections()[section_ - 1];
    pages_ = MakeSectionPages(section);
    FillSectionPages(pages_, section);
    // The size of the section area in the main window under a window manager
    // (openbox: 800 x 600 outside with a 21-pixel title bar).
    pages_->resize(798, 392);
    if (page_) {
        showPage(page_);
    }
    ShowAndActivate(pages_);
}

void SectionTest::TearDown() {
    // A field that still has the focus normalises itself while it is torn
    // down, as it does in the main window.
    if (QWidget* focused = pages_->focusWidget()) {
        focused->clearFocus();
    }
    delete pages_;
    pages_ = nullptr;
}

void SectionTest::showPage(const char* name) {
    pages_->setCurrentWidget(Find<QWidget>(pages_, QString::fromLatin1(name)));
}

void SectionTest::reactivate() {
    ShowAndActivate(pages_);
}
