#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "pages/sections.h"
#include "settings/program_settings.h"
#include "settings/remembered_inputs.h"
#include "settings/settings_form.h"
#include "test_files.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/panel_button.h"

namespace {

using Snapshot = std::map<QString, QString>;

// What every named input and result of the pages shows, by "page/control".
Snapshot Take(const std::vector<QTabWidget*>& controls) {
    Snapshot snapshot;
    for (QTabWidget* pages : controls) {
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                const QString key = page->objectName() + u'/' + widget->objectName();
                if (widget->objectName().isEmpty()) {
                    continue;
                }
                if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    snapshot[key] = edit->text();
                } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                           button && button->isCheckable()) {
                    snapshot[key] =
                        button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                    snapshot[key] = QString::number(list->currentIndex());
                }
            }
        }
    }
    return snapshot;
}

// Every page as it is built without a settings file: the defaults.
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
    for (int section = 1; section <= static_cast<int>(Sections().size()); ++section) {
        controls.push_back(MainForm->pageControl(section));
    }
    return controls;
}

// The entries of `snapshot` that differ from `defaults`, one a line.
std::string Differences(const Snapshot& snapshot, const Snapshot& defaults) {
    std::string differences;
    for (const auto& [key, value] : snapshot) {
        const auto expected = defaults.find(key);
        if (expected == defaults.end() || expected->second != value) {
            differences += (key + QStringLiteral(" = ") + value + u'\n').toStdString();
        }
    }
    return differences;
}

// Every test runs the program with its settings file, in a folder of its own
// that goes with the test; the other test programs run without one.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
        qunsetenv("PELAGRUM_NO_SETTINGS");
    }

    void TearDown() override {
        if (MainForm) {
            ShutdownApplication();
        }
        QFile::setPermissions(folder_.path() + QStringLiteral("/pelagrum"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PELAGRUM_NO_SETTINGS", "1");
    }

    QString folder() const { return folder_.path() + QStringLiteral("/pelagrum"); }
    QString filePath() const { return folder() + QStringLiteral("/pelagrum.ini"); }

    // Starts the program's windows as the program does, shows the main
    // window and waits until every page is filled.
    void start() {
        InitApplication(*qApp);
        MainForm->clock().setStepped(true);
        ShowAndActivate(MainForm);
        ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->pagesFilled(); }, 5000));
    }

    // Closes the main window as the user does, and ends the program.
    void quit() {
        MainForm->close();
        ShutdownApplication();
    }

    // Brings a section and one of its pages to the front, as a user does.
    void showPage(int section, const char* page) {
        Click(MainForm->sectionButton(section));
        for (int tick = 0; tick < 200 && MainForm->sectionSlideRunning(); ++tick) {
            MainForm->clock().advance(20);
        }
        ASSERT_FALSE(MainForm->sectionSlideRunning());
        QTabWidget* pages = MainForm->pageControl(section);
        pages->setCurrentWidget(Find<QWidget>(pages, QString::fromLatin1(page)));
    }

    template <typename T = QWidget>
    T* control(const char* name) const {
        return Find<T>(MainForm, QString::fromLatin1(name));
    }

    // Types into a field and leaves it, as a user does.
    void enter(const char* field, const QString& text) {
        TypeInto(control(field), text);
        QTest::keyClick(control(field), Qt::Key_Tab);
    }

    QSettings file() const { return QSettings(filePath(), QSettings::IniFormat); }

private:
    QTemporaryDir folder_;
};

TEST_F(SettingsTest, TheFileIsTheUsersIniFileOfPelagrum) {
    EXPECT_EQ(ProgramSettingsPath(), filePath());
    EXPECT_TRUE(SettingsFileWanted({QStringLiteral("pelagrum")}));
    EXPECT_FALSE(SettingsFileWanted({QStringLiteral("pelagrum"), QStringLiteral("--no-settings")}));
    qputenv("PELAGRUM_NO_SETTINGS", "1");
    EXPECT_FALSE(SettingsFileWanted({QStringLiteral("pelagrum")}));
    qunsetenv("PELAGRUM_NO_SETTINGS");
}

TEST_F(SettingsTest, TheFirstStartWithoutAFileShowsEveryDefault) {
    const Snapshot defaults = Defaults();
    start();
    EXPECT_EQ(Differences(Take(ProgramPages()), defaults), "");
    EXPECT_FALSE(QFile::exists(filePath()));
    quit();
    // The first close writes the defaults.
    EXPECT_EQ(file().value("Settings/FormatVersion").toString(), u"1");
    EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"390");
}

// Each kind of input typed or chosen as a user does, in one run, is there in
// the next, and the file holds it in the locale-free notation.
TEST_F(SettingsTest, EachKindOfInputComesBackInTheNextRun) {
    start();
    enter("CaAddRxSpinEdit1", QStringLiteral("455"));
    Click(control("RadioButton3"));
    Click(control("BitBtn1"));  // the write after a calculation
    EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"455");
    EXPECT_EQ(file().value("Chemistry/TabSheet2/RadioButton1").toString(), u"RadioButton3");

    showPage(TMainForm::Miscellaneous, "TabSheet10");
    enter("PowerCostPRICECurrencyEdit", QStringLiteral("1450,5"));
    showPage(TMainForm::Aquarium, "TabSheet4");
    control<QComboBox>("SandComboBox1")->setCurrentIndex(2);
    emit control<QComboBox>("SandComboBox1")->activated(2);
    showPage(TMainForm::Conversion, "TabSheet14");
    Click(control("Sal1CheckBox1"));
    TypeInto(control("Sal1RxSpinEdit1"), QStringLiteral("1,0235"));
    quit();  // the write when the window closes

    EXPECT_EQ(file().value("Miscellaneous/TabSheet10/PowerCostPRICECurrencyEdit").toString(),
              u"1450.5");
    EXPECT_EQ(file().value("Conversion/TabSheet14/Sal1RxSpinEdit1").toString(), u"1.0235");
    EXPECT_EQ(file().value("Conversion/TabSheet14/Sal1CheckBox1").toString(), u"false");
    EXPECT_EQ(file().value("Aquarium/TabSheet4/SandComboBox1").toString(), u"2");

    start();
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"455");
    EXPECT_TRUE(control<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_EQ(control<MoneyField>("PowerCostPRICECurrencyEdit")->editText(), u"1450,5");
    EXPECT_EQ(control<QComboBox>("SandComboBox1")->currentIndex(), 2);
    EXPECT_FALSE(control<QCheckBox>("Sal1CheckBox1")->isChecked());
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit1")->text(), u"1,0235");
    // Results are not remembered.
    EXPECT_EQ(control<QLineEdit>("CaEdit1")->text(), QString());
}

// Every input of every page, changed, is there in the next run: a page added
// later is remembered as soon as its inputs have names.
TEST_F(SettingsTest, EveryInputOfEveryPageComesBack) {
    const Snapshot defaults = Defaults();
    start();
    const std::vector<QTabWidget*> pages = ProgramPages();
    // Options, check boxes and lists first: they may set fields.
    for (QTabWidget* control : pages) {
        for (QComboBox* list : control->findChildren<QComboBox*>()) {
            const int next = (list->currentIndex() + 1) % list->count();
            list->setCurrentIndex(next);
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
            const long double before = field->value();
            field->setValue(before + field->settings().increment);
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
    const Snapshot changed = Take(pages);
    const std::string differences = Differences(changed, defaults);
    EXPECT_GT(std::count(differences.begin(), differences.end(), '\n'), 40);
    quit();

    start();
    EXPECT_EQ(Differences(Take(ProgramPages()), changed), "");
}

// The file knows an input by its page's and its own object name: every input
// of a page has a name, and no other input of the page has it.
TEST_F(SettingsTest, EveryInputHasANameOfItsOwnOnItsPage) {
    start();
    for (QTabWidget* pages : ProgramPages()) {
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            QStringList names;
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                auto* money = qobject_cast<MoneyField*>(widget);
                if (qobject_cast<NumericField*>(widget) || (money && !money->isReadOnly()) ||
                    qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                    qobject_cast<QComboBox*>(widget)) {
                    names << widget->objectName();
                }
            }
            SCOPED_TRACE(page->objectName().toStdString());
            EXPECT_FALSE(names.contains(QString()));
            EXPECT_EQ(names.removeDuplicates(), 0);
        }
    }
}

// A stored value goes through the control's own rules: a number as if typed
// and the field left, an option or item only when it exists.
TEST_F(SettingsTest, StoredValuesGoThroughTheControlsRules) {
    WriteTestFile(filePath(),
                  "[Settings]\nFormatVersion=1\n"
                  "[Chemistry]\n"
                  "MagnesiumPage\\MgCurrentEdit=999999\n"  // at most 3000
                  "MagnesiumPage\\MgTargetEdit=-5\n"       // at least 0
                  "TabSheet2\\CaAddRxSpinEdit1=12.7\n"     // an integer field
                  "TabSheet2\\CaAddRxSpinEdit2=abc\n"
                  "TabSheet2\\CaAddRxSpinEdit3=\"1,2\"\n"
                  "TabSheet2\\RadioButton1=RadioButton9\n"  // no such option
                  "TabSheet2\\NoSuchField=5\n"
                  "NoSuchPage\\CaAddRxSpinEdit1=5\n"
                  "[Conversion]\n"
                  "TabSheet14\\Sal1RxSpinEdit1=1.02\n"
                  "TabSheet14\\Sal1RxSpinEdit2=2.5E+1\n"
                  "TabSheet14\\Sal1CheckBox1=no\n"
                  "[Aquarium]\n"
                  "TabSheet4\\SandComboBox1=99\n"
                  "[Miscellaneous]\n"
                  "TabSheet10\\PowerCostPRICECurrencyEdit=123456789\n"  // at most 100000
                  "[NoSuchSection]\nTabSheet2\\CaAddRxSpinEdit1=5\n");
    start();
    EXPECT_EQ(control<NumericField>("MgCurrentEdit")->text(), u"3000");
    EXPECT_EQ(control<NumericField>("MgTargetEdit")->text(), u"0");
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"390");
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit2")->text(), u"430");
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit3")->text(), u"500");
    EXPECT_TRUE(control<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit1")->text(), u"1,0200");
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit2")->text(), u"25,0");
    EXPECT_TRUE(control<QCheckBox>("Sal1CheckBox1")->isChecked());
    EXPECT_EQ(control<QComboBox>("SandComboBox1")->currentIndex(), 0);
    EXPECT_EQ(control<MoneyField>("PowerCostPRICECurrencyEdit")->editText(), u"100000");
}

// Files the program did not write, or cannot read: it starts with every
// default and leaves the file as it is until a write replaces it.
TEST_F(SettingsTest, AHostileFileGivesTheDefaultsAndIsReplacedByTheNextWrite) {
    std::mt19937 random(20);
    QByteArray garbage(64 * 1024, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() & 0xff);
    }
    QByteArray longLine = "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=" + QByteArray(1 << 20, '9');
    const struct {
        const char* what;
        QByteArray bytes;
        bool unreadable = false;
    } kFiles[] = {
        {"empty", ""},
        {"binary garbage", garbage},
        {"garbage with lines of an INI file",
         "[Chemistry]\n\xff\xfe\x00\x01TabSheet2\\CaAddRxSpinEdit1=\x00\x80\n[[[\n=\n\\\\\\=7\n"},
        {"truncated in a group's name",
         "[Settings]\nFormatVersion=1\nRememberInputs=true\n\n[Chemis"},
        {"of a later version",
         "[Settings]\nFormatVersion=2\n[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n"},
        {"a version that is no number",
         "[Settings]\nFormatVersion=two\n[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n"},
        {"values of other kinds",
         "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=1, 2, 3\n"
         "TabSheet2\\CaAddRxSpinEdit2=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQStringList)\n"
         "TabSheet2\\CaAddRxSpinEdit3=1e99999\nTabSheet2\\RadioButton1=\n"
         "[Aquarium]\nTabSheet4\\SandComboBox1=-1\n"},
        {"a number a megabyte long", longLine},
        {"unreadable", "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n", true},
    };
    const Snapshot defaults = Defaults();
    for (const auto& hostile : kFiles) {
        SCOPED_TRACE(hostile.what);
        WriteTestFile(filePath(), hostile.bytes);
        if (hostile.unreadable) {
            QFile::setPermissions(filePath(), QFile::WriteOwner);
            if (QFile(filePath()).open(QIODevice::ReadOnly)) {
                std::printf("skipped: %s (the superuser reads any file)\n", hostile.what);
                continue;
            }
        }
        start();
        EXPECT_EQ(Differences(Take(ProgramPages()), defaults), "");
        if (hostile.unreadable) {
            EXPECT_FALSE(QFile(filePath()).open(QIODevice::ReadOnly)) << "changed before a write";
        } else {
            EXPECT_EQ(ReadTestFile(filePath()), hostile.bytes) << "changed before a write";
        }
        {
            MessageBoxAnswerer answerer;
            Click(control("BitBtn1"));
            EXPECT_TRUE(answerer.seen().empty());
        }
        EXPECT_EQ(file().status(), QSettings::NoError);
        EXPECT_EQ(file().value("Settings/FormatVersion").toString(), u"1");
        EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"390");
        quit();
    }
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileGivesTheDefaultsAndOneWarning) {
    ASSERT_TRUE(QDir().mkpath(filePath()));
    const Snapshot defaults = Defaults();
    start();
    EXPECT_EQ(Differences(Take(ProgramPages()), defaults), "");
    MessageBoxAnswerer answerer;
    Click(control("BitBtn1"));
    Click(control("BitBtn1"));
    quit();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("Не удалось сохранить настройки: ") +
                                           QDir::toNativeSeparators(filePath()));
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
}

// A folder the file cannot be written into: one warning in the run, and the
// program goes on calculating.
TEST_F(SettingsTest, AFolderThatCannotBeWrittenGivesOneWarning) {
    const struct {
        const char* what;
        std::function<bool(const QString& folder)> make;  // false: not possible here
    } kFolders[] = {
        {"a file in place of the folder",
         [](const QString& folder) {
             QFile in(folder);
             return in.open(QIODevice::WriteOnly);
         }},
        {"a read-only folder",
         [](const QString& folder) {
             QDir().mkpath(folder);
             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
             // The superuser writes into any folder.
             return !QFileInfo(folder).isWritable();
         }},
    };
    for (const auto& folder : kFolders) {
        SCOPED_TRACE(folder.what);
        QFile::setPermissions(this->folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(this->folder()).removeRecursively();
        QFile::remove(this->folder());
        if (!folder.make(this->folder())) {
            std::printf("skipped: %s\n", folder.what);
            continue;
        }
        start();
        MessageBoxAnswerer answerer;
        Click(control("BitBtn1"));
        EXPECT_NE(control<QLineEdit>("CaEdit1")->text(), QString());
        control<QLineEdit>("CaEdit1")->clear();
        Click(control("BitBtn1"));
        EXPECT_NE(control<QLineEdit>("CaEdit1")->text(), QString());
        quit();
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("Не удалось сохранить настройки: ") +
                                               QDir::toNativeSeparators(filePath()));
    }
}

TEST_F(SettingsTest, WithoutTheSettingsFileNothingIsReadOrWritten) {
    const QByteArray stored =
        "[Settings]\nFormatVersion=1\n[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n";
    WriteTestFile(filePath(), stored);
    qputenv("PELAGRUM_NO_SETTINGS", "1");
    start();
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"390");
    enter("CaAddRxSpinEdit1", QStringLiteral("470"));
    Click(control("BitBtn1"));
    quit();
    EXPECT_EQ(ReadTestFile(filePath()), stored);

    // Nor is a file made.
    QFile::remove(filePath());
    start();
    Click(control("BitBtn1"));
    quit();
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(SettingsTest, TheSettingsWindowOpensFromTheMenuOverTheMainWindow) {
    start();
    QAction* item = control<QAction>("N11");
    ASSERT_TRUE(item);
    const bool came = AnswerModal(
        [item] { item->trigger(); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), u"SettingsForm");
            EXPECT_EQ(dialog->windowTitle(), u"Настройки");
            EXPECT_TRUE(dialog->isModal());
            EXPECT_LE((dialog->frameGeometry().center() - MainForm->frameGeometry().center())
                          .manhattanLength(),
                      4);
            auto* remember = Find<QCheckBox>(dialog, QStringLiteral("RememberInputsCheck"));
            EXPECT_EQ(remember->text(), u"Запоминать введенные значения между запусками");
            EXPECT_TRUE(remember->isChecked());
            EXPECT_EQ(Find<QPushButton>(dialog, QStringLiteral("ResetInputsButton"))->text(),
                      u"Вернуть значения по умолчанию");
            auto* location = Find<QLabel>(dialog, QStringLiteral("SettingsFileLabel"));
            EXPECT_TRUE(location->text().contains(QDir::toNativeSeparators(
                QSettings(QSettings::IniFormat, QSettings::UserScope, "pelagrum", "pelagrum")
                    .fileName())));
            EXPECT_TRUE(location->textInteractionFlags() & Qt::TextSelectableByMouse);
            auto* close = Find<QPushButton>(dialog, QStringLiteral("SettingsCloseButton"));
            EXPECT_EQ(close->text(), u"Закрыть");
            Click(close);
            EXPECT_FALSE(dialog->isVisible());
        });
    EXPECT_TRUE(came);
}

// Unchecking the box removes the remembered inputs at once; the next start
// neither reads nor writes them.
TEST_F(SettingsTest, UncheckingRememberingRemovesTheInputs) {
    start();
    enter("CaAddRxSpinEdit1", QStringLiteral("455"));
    Click(control("BitBtn1"));
    ASSERT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"455");
    AnswerModal([] { MainForm->N11Click(); },
                [](QWidget* dialog) {
                    Click(Find<QCheckBox>(dialog, QStringLiteral("RememberInputsCheck")));
                });
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/RememberInputs"}));
    EXPECT_EQ(file().value("Settings/RememberInputs").toString(), u"false");
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"455");
    Click(control("BitBtn1"));
    quit();
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/RememberInputs"}));

    start();
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"390");
    AnswerModal([] { MainForm->N11Click(); },
                [](QWidget* dialog) {
                    auto* remember = Find<QCheckBox>(dialog, QStringLiteral("RememberInputsCheck"));
                    EXPECT_FALSE(remember->isChecked());
                    Click(remember);  // on again: the inputs are written at once
                });
    EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"390");
    EXPECT_EQ(file().value("Settings/RememberInputs").toString(), u"true");
}

// The reset, after a Yes: every input of every page back to its default,
// every result empty, the remembered inputs gone. A No changes nothing.
TEST_F(SettingsTest, TheResetSetsEveryPageBackAfterAYes) {
    const Snapshot defaults = Defaults();
    start();
    enter("CaAddRxSpinEdit1", QStringLiteral("455"));
    Click(control("RadioButton2"));
    Click(control("BitBtn1"));
    ASSERT_NE(control<QLineEdit>("CaEdit1")->text(), QString());
    control<QCheckBox>("Sal1CheckBox1")->setChecked(false);
    control<MoneyField>("PowerCostPRICECurrencyEdit")->enterText(QStringLiteral("7,5"));
    control<NumericField>("MgCurrentEdit")->setValue(1500);

    TSettingsForm form(MainForm->rememberedInputs(), MainForm);
    form.show();
    const Snapshot changed = Take(ProgramPages());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        AnswerModal(
            [&form] { Click(Find<QPushButton>(&form, QStringLiteral("ResetInputsButton"))); },
            [yes](QWidget* box) {
                auto* question = qobject_cast<QMessageBox*>(box);
                ASSERT_TRUE(question);
                EXPECT_EQ(question->text(),
                          u"Вернуть все поля всех страниц к значениям по умолчанию?");
                question->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        if (!yes) {
            EXPECT_EQ(Differences(Take(ProgramPages()), changed), "");
            EXPECT_TRUE(file().contains("Chemistry/TabSheet2/CaAddRxSpinEdit1"));
        }
    }
    EXPECT_EQ(Differences(Take(ProgramPages()), defaults), "");
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/RememberInputs"}));
    form.close();
}

}  // namespace
