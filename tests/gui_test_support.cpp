/*
 * Drives windows in tests as a user would, by focus, clicks and keys, and holds the fixtures that
 * build and remove what the tests act on. Activation and focus arrive as events, so the helpers
 * wait in the event loop until they have taken effect. Dialogs that block their opener are
 * answered by timers running inside the dialog's own loop. MainWindowTest runs the whole
 * application on a stepped clock, while SectionTest builds one section's pages alone.
 */
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "app/section_switcher.h"
#include "pages/sections.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

// The assertion ends only this function, so a caller goes on after a failure unless it asks for
// one itself.
void ShowAndActivate(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void FocusOn(QWidget* widget) {
    widget->setFocus(Qt::OtherFocusReason);
    // hasFocus is true only in the active window, so this also fails when the window was never
    // activated.
    EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->hasFocus(); }, 5000));
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TypeInto(QWidget* field, const QString& text) {
    FocusOn(field);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        // With everything selected, the Delete below clears the old text. In a field of another
        // class nothing is selected here, and Delete acts on that field's own selection or cursor.
        edit->selectAll();
    }
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

MessageBoxAnswerer::MessageBoxAnswerer() {
    timer_.setInterval(10);
    // A message box runs an event loop inside the call that opened it, and the timer keeps firing
    // there. Modal widgets of other classes are left alone.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen_.push_back({box->windowTitle(), box->text(), box->icon()});
        // The owner is looked up before the answer, as the box may be gone afterwards.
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

QDialog* WaitForModalDialog(const QString& name) {
    QDialog* dialog = nullptr;
    // This suits a dialog whose opening lets the caller go on; one that blocks its caller is for
    // AnswerModal.
    const bool came = QTest::qWaitFor(
        [&dialog, &name] {
            dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->objectName() == name;
        },
        5000);
    EXPECT_TRUE(came) << "no " << name.toStdString();
    // After a timeout the pointer may hold a modal dialog of another name, so it is not handed
    // out.
    return came ? dialog : nullptr;
}

bool AnswerModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer) {
    bool came = false;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(5);
    // The action has to block in the dialog's loop: the timer fires only while events are
    // processed and is stopped as soon as the action returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!came && dialog) {
            // Set before the answer, so that only the first modal widget gets one.
            came = true;
            answered = dialog;
            answer(dialog);
        }
        // Only the dialog answered: a box it leads to is for the test to see.
        if (answered && answered->isVisible()) {
            // A dialog the answer left open is closed, or the action might never return. The
            // pointer is empty if the dialog has been deleted meanwhile.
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
    // Stepped before the window is shown, so that a slide moves by the advances of finishSlide and
    // not by real time.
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
    // 200 steps of 20 give a slide 4000 on the clock. The limit turns one that does not end into a
    // failure instead of a hang.
    for (int tick = 0; tick < 200 && MainForm->sectionSlideRunning(); ++tick) {
        MainForm->clock().advance(20);
    }
    ASSERT_FALSE(MainForm->sectionSlideRunning()) << "the slide did not end";
}

void SectionTest::SetUp() {
    // Sections count from 1 here and entries from 0, so section 3 is entry 2, and section_ must
    // not be 0.
    const SectionEntry& section = Sections()[section_ - 1];
    pages_ = MakeSectionPages(section);
    FillSectionPages(pages_, section);
    // The size of the section area in the main window under a window manager
    // (openbox: 800 x 600 outside with a 21-pixel title bar).
    pages_->resize(798, 392);
    // The page is chosen before the window is shown, so it is the one on show at the first
    // activation.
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

QStringList WindowTexts(const QWidget* root) {
    QStringList texts;
    const auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            // The three parts go into one call of arg, so a "%1" inside a text is kept and not
            // replaced. A line reads like "Label1 text: Volume".
            texts
                << QStringLiteral("%1 %2: %3").arg(object->objectName(), QLatin1String(what), text);
        }
    };
    QList<QObject*> objects = root->findChildren<QObject*>();
    // findChildren leaves out the root, whose own texts count too. The cast only suits the list's
    // type; the root is not changed.
    objects.prepend(const_cast<QWidget*>(root));
    for (const QObject* object : objects) {
        // Qt's own parts of a widget (the tab bar's scroll arrows) speak Qt's
        // language, which has texts of its own.
        if (qobject_cast<const QTabBar*>(object->parent())) {
            continue;
        }
        // This stands apart from the chain below, so a button gives its tip here and its caption
        // there.
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            add(widget, "title", widget->isWindow() ? widget->windowTitle() : QString());
            add(widget, "name", widget->accessibleName());
            add(widget, "description", widget->accessibleDescription());
            add(widget, "tip", widget->toolTip());
        }
        if (const auto* label = qobject_cast<const QLabel*>(object)) {
            add(label, "text", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
            add(button, "text", button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(object)) {
            add(box, "title", box->title());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(object)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // A tab is no object with a name, so its text goes under the name of its page.
                add(tabs->widget(i), "tab", tabs->tabText(i));
            }
        } else if (const auto* list = qobject_cast<const QComboBox*>(object)) {
            for (int i = 0; i < list->count(); ++i) {
                add(list, "item", list->itemText(i));
            }
        } else if (const auto* painted = qobject_cast<const ShadowLabel*>(object)) {
            add(painted, "text", painted->text());
        } else if (const auto* section = qobject_cast<const PanelButton*>(object)) {
            add(section, "text", section->caption());
        } else if (const auto* action = qobject_cast<const QAction*>(object)) {
            add(action, "text", action->text());
        } else if (const auto* menu = qobject_cast<const QMenu*>(object)) {
            add(menu, "title", menu->title());
        } else if (const auto* view = qobject_cast<const QTableView*>(object);
                   view && view->model()) {
            // Only the column headings are read, not the cells.
            for (int i = 0; i < view->model()->columnCount(); ++i) {
                add(view, "column",
                    view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
            }
        }
    }
    return texts;
}

QStringList RussianIn(const QStringList& texts) {
    // Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they are named separately. One
    // such letter is enough to keep a line.
    return texts.filter(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")));
}
