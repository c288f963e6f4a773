// The inputs the pages remember between runs: what is written, how it comes
// back through each control's own rules, and the settings window.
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
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "settings/program_settings.h"
#include "settings/remembered_inputs.h"
#include "settings/settings_form.h"
#include "settings_test_support.h"
#include "test_files.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"

namespace {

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
    EXPECT_EQ(file().value("Settings/FormatVersion").toString(), ThisVersion());
    EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"390");
    EXPECT_EQ(file().value("Aquarium/TabSheet4/SandComboBox1").toString(), u"custom");
    EXPECT_EQ(file().value("Chemistry/TabSheet5/AddsFormaComboBox1").toString(), u"");
}

// Each kind of input typed or chosen as a user does, in one run, is there in
// the next, and the file holds it in the locale-free notation, a list by its
// item's key.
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
    choose("SandComboBox1", "quartz-sand");
    showPage(TMainForm::Conversion, "TabSheet14");
    Click(control("Sal1CheckBox1"));
    TypeInto(control("Sal1RxSpinEdit1"), QStringLiteral("1,0235"));
    quit();  // the write when the window closes

    EXPECT_EQ(file().value("Miscellaneous/TabSheet10/PowerCostPRICECurrencyEdit").toString(),
              u"1450.5");
    EXPECT_EQ(file().value("Conversion/TabSheet14/Sal1RxSpinEdit1").toString(), u"1.0235");
    EXPECT_EQ(file().value("Conversion/TabSheet14/Sal1CheckBox1").toString(), u"false");
    EXPECT_EQ(file().value("Aquarium/TabSheet4/SandComboBox1").toString(), u"quartz-sand");

    start();
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"455");
    EXPECT_TRUE(control<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_EQ(control<MoneyField>("PowerCostPRICECurrencyEdit")->editText(), u"1450,5");
    EXPECT_EQ(control<QComboBox>("SandComboBox1")->currentData(kListItemKeyRole).toString(),
              u"quartz-sand");
    EXPECT_FALSE(control<QCheckBox>("Sal1CheckBox1")->isChecked());
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit1")->text(), u"1,0235");
    // Results are not remembered.
    EXPECT_EQ(control<QLineEdit>("CaEdit1")->text(), QString());
}

// Every input of every page, changed, is there in the next run, and so is
// what the pages made of the changes (a field a choice disabled, filled or
// hid): a page added later is remembered as soon as its inputs have names.
TEST_F(SettingsTest, EveryInputOfEveryPageComesBackWithWhatFollowsIt) {
    const Snapshot defaults = Defaults();
    start();
    ChangeEveryInput(ProgramPages());
    const Snapshot changed = Take(ProgramPages());
    const std::string differences = Differences(changed, defaults);
    EXPECT_GT(std::count(differences.begin(), differences.end(), '\n'), 40);
    EXPECT_NE(differences.find("(disabled)"), std::string::npos) << differences;
    quit();

    start();
    EXPECT_EQ(Differences(Take(ProgramPages()), changed), "");
}

// The file knows an input by its page's and its own object name, and a
// list's item by its key: every input of a page has a name no other input
// of the page has, and every item of a list a key no other item of the list
// has.
TEST_F(SettingsTest, EveryInputHasANameOfItsOwnOnItsPageAndEveryListItemAKey) {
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
            for (QComboBox* list : page->findChildren<QComboBox*>()) {
                SCOPED_TRACE(list->objectName().toStdString());
                QStringList keys;
                for (int item = 0; item < list->count(); ++item) {
                    keys << list->itemData(item, kListItemKeyRole).toString();
                }
                EXPECT_FALSE(keys.contains(QString()));
                EXPECT_EQ(keys.removeDuplicates(), 0);
            }
        }
    }
}

// A stored value goes through the control's own rules: a number as if typed
// and the field left, an option or item only when it exists.
TEST_F(SettingsTest, StoredValuesGoThroughTheControlsRules) {
    WriteTestFile(filePath(),
                  ThisFormat() +
                      "[Chemistry]\n"
                      "MagnesiumPage\\MgCurrentEdit=999999\n"  // at most 3000
                      "MagnesiumPage\\MgTargetEdit=-5\n"       // at least 0
                      "TabSheet2\\CaAddRxSpinEdit1=12.7\n"     // an integer field
                      "TabSheet2\\CaAddRxSpinEdit2=abc\n"
                      "TabSheet2\\CaAddRxSpinEdit3=\"1,2\"\n"
                      "TabSheet2\\RadioButton1=RadioButton9\n"  // no such option
                      "TabSheet2\\NoSuchField=5\n"
                      "TabSheet5\\AddsFormaComboBox1=no-such-salt\n"
                      "TabSheet5\\AddsFormaComboBox2=1\n"  // an index, as format 1 wrote
                      "NoSuchPage\\CaAddRxSpinEdit1=5\n"
                      "[Conversion]\n"
                      "TabSheet14\\Sal1RxSpinEdit1=1.02\n"
                      "TabSheet14\\Sal1RxSpinEdit2=2.5E+1\n"
                      "TabSheet14\\Sal1CheckBox1=no\n"
                      "[Aquarium]\n"
                      "TabSheet4\\SandComboBox1=\n"  // no item: the list has one from the start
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
    EXPECT_EQ(control<QComboBox>("AddsFormaComboBox1")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>("AddsFormaComboBox2")->currentIndex(), -1);
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit1")->text(), u"1,0200");
    EXPECT_EQ(control<NumericField>("Sal1RxSpinEdit2")->text(), u"25,0");
    EXPECT_TRUE(control<QCheckBox>("Sal1CheckBox1")->isChecked());
    EXPECT_EQ(control<QComboBox>("SandComboBox1")->currentIndex(), 0);
    EXPECT_EQ(control<MoneyField>("PowerCostPRICECurrencyEdit")->editText(), u"100000");
}

// A restored choice acts on the page as the user's own: the fields it
// enables, disables, fills or shows are as the choice left them in the last
// run, and a field it fills and locks shows the choice's value, not one the
// file kept for it.
TEST_F(SettingsTest, WhatFollowsARestoredChoiceIsAsTheChoiceMakesIt) {
    const struct {
        const char* what;
        QByteArray stored;
        int section;
        const char* page;
        const char* control;
        const char* shows;
    } kCases[] = {
        {"a preset substrate", "[Aquarium]\nTabSheet4\\SandComboBox1=quartz-sand\n",
         TMainForm::Aquarium, "TabSheet4", "SandRxSpinEdit4", "1,40 (disabled)"},
        {"a preset substrate over an older density",
         "[Aquarium]\nTabSheet4\\SandComboBox1=marble-chips\nTabSheet4\\SandRxSpinEdit4=1.2\n",
         TMainForm::Aquarium, "TabSheet4", "SandRxSpinEdit4", "2,70 (disabled)"},
        {"a substrate of the user's density",
         "[Aquarium]\nTabSheet4\\SandComboBox1=custom\nTabSheet4\\SandRxSpinEdit4=1.2\n",
         TMainForm::Aquarium, "TabSheet4", "SandRxSpinEdit4", "1,20"},
        {"a compensating meter",
         "[Conversion]\nConductivityPage\\CondCompensatedCheck=true\n"
         "ConductivityPage\\CondTempEdit=28\n",
         TMainForm::Conversion, "ConductivityPage", "CondTempEdit", "28,0 (disabled)"},
        {"nutrients dosed as a solution",
         "[Chemistry]\nTabSheet5\\AddsRadioButton1=AddsRadioButton2\n", TMainForm::Chemistry,
         "TabSheet5", "AddsRxSpinEdit1", "1000"},
    };
    for (const auto& stored : kCases) {
        SCOPED_TRACE(stored.what);
        WriteTestFile(filePath(), ThisFormat() + stored.stored);
        start();
        showPage(stored.section, stored.page);
        const Snapshot now = Take(ProgramPages());
        const auto shown =
            now.find(QString::fromLatin1(stored.page) + u'/' + QString::fromLatin1(stored.control));
        ASSERT_NE(shown, now.end());
        EXPECT_EQ(shown->second, QString::fromUtf8(stored.shows));
        quit();
    }
}

// A list keeps its choice by the key of the item: a later version that moves
// the item or changes its text (a translation) shows the same item chosen,
// and what follows the list follows it.
TEST_F(SettingsTest, AListKeepsItsChoiceWhereverItsItemMovesAndWhateverItsText) {
    enum Field { Amount };
    enum List { Kind };
    const auto page = [](std::vector<ChoiceItem> items) {
        return PageDescription{
            .items = {ChoiceListSpec{"KindList", "Вид:", std::move(items)},
                      NumericSpec{"AmountEdit", "Количество:", kInteger, 5, 0, 100, 1}},
            .enums = {.fields = {{Amount, "AmountEdit"}}, .lists = {{Kind, "KindList"}}},
            .calculate = [](const PageInputs&, PageResults&) { return Outcome::Done; },
            .follow =
                [](PageControls& controls) {
                    controls.setFieldEnabled(Amount, controls.choice(Kind) != 2);
                },
        };
    };
    const PageDescription before =
        page({{"first", "Первый", 0}, {"second", "Второй", 1}, {"third", "Третий", 2}});
    const PageDescription after =
        page({{"third", "Third", 2}, {"first", "First", 0}, {"second", "Second", 1}});
    SetSettingsFileUsed(true);
    {
        RememberedInputs inputs;
        QWidget written;
        written.setObjectName(QStringLiteral("KindPage"));
        BuildCalculatorPage(&written, before);
        inputs.pageFilled(QStringLiteral("Test"), &written);
        auto* list = Find<QComboBox>(&written, QStringLiteral("KindList"));
        list->setCurrentIndex(2);
        emit list->activated(2);
        inputs.save();
    }
    EXPECT_EQ(file().value("Test/KindPage/KindList").toString(), u"third");
    {
        RememberedInputs inputs;
        QWidget read;
        read.setObjectName(QStringLiteral("KindPage"));
        BuildCalculatorPage(&read, after);
        inputs.pageFilled(QStringLiteral("Test"), &read);
        auto* list = Find<QComboBox>(&read, QStringLiteral("KindList"));
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(list->currentText(), u"Third");
        EXPECT_FALSE(Find<QWidget>(&read, QStringLiteral("AmountEdit"))->isEnabled());
    }
    SetSettingsFileUsed(false);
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
            EXPECT_TRUE(remember->isEnabled());
            EXPECT_EQ(Find<QPushButton>(dialog, QStringLiteral("ResetInputsButton"))->text(),
                      u"Вернуть значения по умолчанию");
            auto* location = Find<QLabel>(dialog, QStringLiteral("SettingsFileLabel"));
            EXPECT_TRUE(location->text().contains(QDir::toNativeSeparators(
                QSettings(QSettings::IniFormat, QSettings::UserScope, "pelagrum", "pelagrum")
                    .fileName())));
            EXPECT_TRUE(location->textInteractionFlags() & Qt::TextSelectableByMouse);
            // Nothing to say of a usable file.
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("SettingsFileNoteLabel")), nullptr);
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
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/Language",
                                             "Settings/RememberInputs"}));
    EXPECT_EQ(file().value("Settings/RememberInputs").toString(), u"false");
    EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"455");
    Click(control("BitBtn1"));
    quit();
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/Language",
                                             "Settings/RememberInputs"}));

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

// The reset, after a Yes: every input of every page back to its default (a
// list that starts with no item chosen too), every result empty, the
// remembered inputs gone. A No changes nothing.
TEST_F(SettingsTest, TheResetSetsEveryPageBackAfterAYes) {
    const Snapshot defaults = Defaults();
    start();
    enter("CaAddRxSpinEdit1", QStringLiteral("455"));
    Click(control("BitBtn1"));
    ASSERT_NE(control<QLineEdit>("CaEdit1")->text(), QString());
    ChangeEveryInput(ProgramPages());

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
    EXPECT_EQ(file().allKeys(), QStringList({"Settings/FormatVersion", "Settings/Language",
                                             "Settings/RememberInputs"}));
    form.close();
}

}  // namespace
