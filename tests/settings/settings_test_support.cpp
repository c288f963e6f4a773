/*
 * Runs the program's real main window for the settings tests and turns what its pages show into
 * maps of strings that can be compared. SetUp() points QSettings at a temporary folder that lasts
 * for the whole test, so a second start() reads what the run before it wrote. The helpers that act
 * on pages reach them through the global MainForm and need start() first, while Defaults() builds
 * pages of its own.
 */
#include "settings_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/application.h"
#include "app/journal_launcher.h"
#include "app/main_form.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "settings/program_settings.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/panel_button.h"

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace, where QString is declared.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

QByteArray ThisFormat() {
    return "[Settings]\nFormatVersion=" + QByteArray::number(kSettingsFormatVersion) + "\n";
}

QByteArray LaterFormat() {
    return "[Settings]\nFormatVersion=" + QByteArray::number(kSettingsFormatVersion + 1) + "\n";
}

QString ThisVersion() {
    return QString::number(kSettingsFormatVersion);
}

Snapshot Take(const std::vector<QTabWidget*>& controls) {
    Snapshot snapshot;
    for (QTabWidget* pages : controls) {
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                // The object name is half of the key, so a widget without one cannot be recorded.
                if (widget->objectName().isEmpty()) {
                    continue;
                }
                QString value;
                if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    value = edit->text();
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                           button && button->isCheckable()) {
                    value = button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                    value = list->currentText();
                } else {
                    continue;
                }
                // Both states are asked relative to the page. A page behind another tab, or one
                // never shown as in Defaults(), would otherwise report all its controls as hidden.
                if (!widget->isEnabledTo(page)) {
                    value += QStringLiteral(" (disabled)");
                }
                if (!widget->isVisibleTo(page)) {
                    value += QStringLiteral(" (hidden)");
                }
                snapshot[page->objectName() + u'/' + widget->objectName()] = value;
            }
        }
    }
    return snapshot;
}

// Needs no main window: the sections live only for this call, and the snapshot returned holds
// copies of their texts.
Snapshot Defaults() {
    std::vector<std::unique_ptr<QTabWidget>> sections;
    std::vector<QTabWidget*> controls;
    for (const SectionEntry& section : Sections()) {
        sections.emplace_back(MakeSectionPages(section));
        FillSectionPages(sections.back().get(), section);
        controls.push_back(sections.back().get());
    }
    return Take(controls);
}

std::vector<QTabWidget*> ProgramPages() {
    std::vector<QTabWidget*> controls;
    // pageControl() counts sections from 1, hence the inclusive upper bound.
    for (int section = 1; section <= static_cast<int>(Sections().size()); ++section) {
        controls.push_back(MainForm->pageControl(section));
    }
    return controls;
}

// Walks `snapshot` only, so a key found in `expected` alone gives no line. A changed field reads
// like "TabSheet2/CaAddRxSpinEdit1 = 455, not 390".
std::string Differences(const Snapshot& snapshot, const Snapshot& expected) {
    std::string differences;
    for (const auto& [key, value] : snapshot) {
        const auto wanted = expected.find(key);
        if (wanted == expected.end() || wanted->second != value) {
            differences +=
                (key + QStringLiteral(" = ") + value + QStringLiteral(", not ") +
                 (wanted == expected.end() ? QStringLiteral("nothing") : wanted->second) + u'\n')
                    .toStdString();
        }
    }
    return differences;
}

void ChangeEveryInput(const std::vector<QTabWidget*>& pages) {
    // Options, check boxes and lists first: they may set fields.
    for (QTabWidget* control : pages) {
        for (QComboBox* list : control->findChildren<QComboBox*>()) {
            // With three items, index 2 wraps to 0, and a list with nothing chosen goes from -1 to
            // 0. The list must have at least one item, or the remainder divides by zero.
            const int next = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(next);
            // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so it is
            // sent by hand.
            emit list->activated(next);
        }
        for (QCheckBox* check : control->findChildren<QCheckBox*>()) {
            check->setChecked(!check->isChecked());
        }
        for (QRadioButton* option : control->findChildren<QRadioButton*>()) {
            if (!option->isChecked() && option->isEnabled()) {
                option->setChecked(true);  // the last enabled option of each group stays
            }
        }
    }
    for (QTabWidget* control : pages) {
        for (NumericField* field : control->findChildren<NumericField*>()) {
            if (!field->isEnabledTo(control)) {
                continue;  // a choice set it, and the user cannot
            }
            const long double before = field->value();
            field->setValue(before + field->settings().increment);
            // When the step up leaves the value as it was, as at an upper limit, the step goes
            // down instead.
            if (field->value() == before) {
                field->setValue(before - field->settings().increment);
            }
        }
        for (MoneyField* money : control->findChildren<MoneyField*>()) {
            if (!money->isReadOnly()) {
                money->setValue(money->value() + 2.5L);
            }
        }
    }
}

void SettingsTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    // Has to come before the program creates its QSettings objects, since setPath() does not
    // affect existing ones.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    qunsetenv("PELAGRUM_NO_SETTINGS");
}

void SettingsTest::TearDown() {
    // A test may end with the program still running, for instance after a failed ASSERT.
    if (MainForm) {
        ShutdownApplication();
    }
    // A test may have made the folder read-only, and folder_ removes its contents only after
    // TearDown().
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PELAGRUM_NO_SETTINGS", "1");
}

void SettingsTest::start() {
    InitApplication(*qApp);
    // From here the slide between sections moves only as showPage() advances the clock.
    MainForm->clock().setStepped(true);
    ShowAndActivate(MainForm);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 5000));
}

void SettingsTest::quit() {
    // Closing comes first because the inputs are written when the window closes.
    MainForm->close();
    ShutdownApplication();
}

void SettingsTest::showPage(int section, const char* page) {
    Click(MainForm->sectionButton(section));
    // The limit of 200 steps of 20 keeps a slide that never ends from hanging the test.
    for (int tick = 0; tick < 200 && MainForm->sectionSlideRunning(); ++tick) {
        MainForm->clock().advance(20);
    }
    ASSERT_FALSE(MainForm->sectionSlideRunning());
    QTabWidget* pages = MainForm->pageControl(section);
    pages->setCurrentWidget(Find<QWidget>(pages, QString::fromLatin1(page)));
}

void SettingsTest::enter(const char* field, const QString& text) {
    TypeInto(control(field), text);
    // Tab takes the focus away, so the field treats the text as finished.
    QTest::keyClick(control(field), Qt::Key_Tab);
}

void SettingsTest::choose(const char* list, const char* item) {
    auto* box = control<QComboBox>(list);
    const int index = box->findData(QString::fromLatin1(item), kListItemKeyRole);
    // findData() gives -1 for an unknown key, which would otherwise clear the choice.
    ASSERT_GE(index, 0) << list << " has no item " << item;
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void SettingsTest::inSettingsWindow(const std::function<void(QWidget* dialog)>& look) {
    EXPECT_TRUE(AnswerModal([] { MainForm->N11Click(); }, look));
}

void SettingsTest::openAndCloseTheJournal() {
    MainForm->JournalMenuItemClick();
    QWidget* journal = MainForm->journal().journalWindow();
    ASSERT_NE(journal, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([journal] { return journal->isVisible(); }, 5000));
    journal->close();
    ASSERT_TRUE(QTest::qWaitFor([journal] { return !journal->isVisible(); }, 5000));
    // QSettings writes what was set at its next turn of the event loop.
    QCoreApplication::processEvents();
}

QWidget* SettingsTest::mainWindow() const {
    return MainForm;
}
