#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/application.h"
#include "app/journal_launcher.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "settings/interface_language.h"
#include "settings/program_settings.h"
#include "ui/numeric_field.h"
#include "ui/panel_button.h"
#include "ui/result_field.h"
#include "ui/shadow_label.h"

namespace {

// The captions the tests check in English, by object name: the section bar,
// the menus, every page's tab, and on the pages the captions that name what
// they compute.
struct Caption {
    const char* name;
    const char* english;
};

const Caption kEnglishCaptions[] = {
    {"ChemButtonPanel", "Chemistry"},
    {"AquaButtonPanel", "Aquarium"},
    {"DifferentButtonPanel", "Miscellaneous"},
    {"ConvertButtonPanel", "Conversion"},
    {"JournalMenuItem", "Measurement log..."},
    {"N4", "Exit"},
    {"N11", "Settings"},
    {"N3", "About..."},
    {"StatusBar1Panel1", "Aquarium calculator"},
    {"StatusBar1Panel2", "© The Pelagrum team    "},
    {"TabSheet2", "Calcium chloride dose"},
    {"TabSheet1", "Balling method"},
    {"TabSheet8", "KH buffer"},
    {"TabSheet5", "Nutrients/trace elements"},
    {"MagnesiumPage", "Magnesium"},
    {"ConsumptionPage", "Consumption (Balling)"},
    {"CarbonatePage", "Carbonate system"},
    {"ProductDosePage", "Products"},
    {"AmmoniaOxygenPage", "Ammonia and oxygen"},
    {"TabSheet6", "Tank volume"},
    {"TabSheet3", "Glass thickness"},
    {"TabSheet4", "Substrate"},
    {"TabSheet9", "Water changes"},
    {"TankShapesPage", "Other shapes"},
    {"TabSheet10", "Power consumption"},
    {"TabSheet11", "Heater power"},
    {"TabSheet13", "Units"},
    {"TabSheet14", "Salinity"},
    {"ConductivityPage", "Salinity from conductivity"},
    {"GravityPage", "Specific gravity"},
    {"BitBtn1", "Calculate!"},
    {"RadioButton1", "Anhydrous CaCl2"},
    {"CaEdit1", "Calcium chloride dose (g):"},
    {"AddsRadioButton1", "Powders"},
    {"AddsRadioButton2", "Solution"},
    {"AddsLabel1", "Solution volume (ml):"},
    {"ShapeSizeAEdit", "Diameter (cm):"},
    {"GroupBox12", "Density -> Salinity"},
    {"SgReadingEdit", "Reading (specific gravity):"},
    {"BallingRxSpinEdit1", "Volume of each solution (l):"},
    {"BallingLabeledEdit1", "Solution 1 (calcium) (g):"},
    {"KHRxSpinEdit1", "Current KH (°dKH):"},
    {"KHLabeledEdit1", "Dose to add (g):"},
    {"CaAddRxSpinEdit1", "Current level (ppm):"},
    {"AddsFormaComboBox1", "Nitrate NO3: Form:"},
    {"AddsMassRxSpinEdit6", "Iron Fe: Mass (g):"},
    {"AddsEdit1", "Nitrate NO3 (ppm):"},
    {"MgCurrentEdit", "Current level (ppm):"},
    {"MgDoseResult", "Dose to add (g):"},
    {"ConsCaDropEdit", "Calcium drop over the period (ppm):"},
    {"ConsSolution1Result", "Solution 1 (calcium) (ml/day):"},
    {"CarbKhEdit", "Alkalinity KH (°dKH):"},
    {"CarbCo2Result", "Free CO2 (mg/l):"},
    {"ProductEditButton", "My products..."},
    {"ProductDailyRadio", "Replace consumption"},
    {"ProductPortionsEdit", "Doses per day:"},
    {"GasAsNRadio", "Nitrogen (NH3-N, NH4-N)"},
    {"GasNh3FractionResult", "Share of free ammonia NH3 (%):"},
    {"GasO2SatResult", "Oxygen at saturation (mg/l):"},
    {"AquaVolumeRxSpinEdit1", "Length (cm):"},
    {"AquaVolumeEdit2", "Volume by outer size (l):"},
    {"GlassThicknessRxSpinEdit1", "Tank length (cm):"},
    {"SandRxSpinEdit1", "Tank length (cm):"},
    {"SandEdit1", "Substrate volume (l):"},
    {"WcSaltVolumeEdit", "New salt water volume (l):"},
    {"WcSaltResult", "Salt (g):"},
    {"ShapeSizeBEdit", "Depth at the side panes (cm):"},
    {"ShapeVolumeResult", "Water volume (l):"},
    {"PowerCostPowerRxSpinEdit1", "Main lighting: Power (W):"},
    {"HeaterPowerRxSpinEdit1", "Tank volume (l):"},
    {"ConvertTCRxSpinEdit", "Temperature, °C"},
    {"Sal1RxSpinEdit1", "Hydrometer reading (g/cm³):"},
    {"Sal1CheckBox1", "Glass hydrometer"},
    {"Sal1Edit1", "Salinity (psu):"},
    {"CondValueEdit", "Conductivity (mS/cm):"},
    {"CondCompensatedCheck", "Meter compensates to 25 °C"},
    {"CondSalinityResult", "Salinity (psu):"},
    {"SgTempEdit", "Sample temperature (°C):"},
    {"SgSalinityResult", "Salinity (psu):"},
};

// The text an object of the table shows: a page's tab, a section button's
// or a button's caption, a label's text, a field's or result's label (its
// accessible name), a menu item's text.
QString ShownCaption(const TMainForm* window, const QString& name) {
    const QObject* object = window->findChild<QObject*>(name);
    if (!object) {
        return QStringLiteral("(no %1)").arg(name);
    }
    if (const auto* page = qobject_cast<const QWidget*>(object)) {
        for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (tabs->indexOf(const_cast<QWidget*>(page)) >= 0) {
                return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(page)));
            }
        }
    }
    if (const auto* section = qobject_cast<const PanelButton*>(object)) {
        return section->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(object)) {
        return label->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(object)) {
        return box->title();
    }
    if (const auto* action = qobject_cast<const QAction*>(object)) {
        return action->text();
    }
    return qobject_cast<const QWidget*>(object)->accessibleName();
}

// The language the settings file keeps.
QString SavedLanguage() {
    return QSettings(ProgramSettingsPath(), QSettings::IniFormat)
        .value(QLatin1String(kLanguageKey))
        .toString();
}

// The main window with every page filled, with a settings file of its own
// in a folder that goes with the test: a language chosen here is not the
// next test's.
class Language : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
        qunsetenv("PELAGRUM_NO_SETTINGS");
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        qputenv("PELAGRUM_NO_SETTINGS", "1");
    }

    // Chooses `item` of the settings window's LanguageCombo as a user does;
    // `check` looks at the window after the choice.
    void chooseInSettings(const QString& item, const std::function<void(QWidget*)>& check = {}) {
        auto* settings = window()->findChild<QAction*>(QStringLiteral("N11"));
        AnswerModal([settings] { settings->trigger(); },
                    [&](QWidget* dialog) {
                        auto* list = Find<QComboBox>(dialog, "LanguageCombo");
                        const int index = list->findText(item);
                        ASSERT_GE(index, 0) << item.toStdString();
                        list->setCurrentIndex(index);
                        emit list->activated(index);
                        if (check) {
                            check(dialog);
                        }
                    });
    }

private:
    QTemporaryDir settingsFolder_;
};

// With no translation loaded the program shows every text as its code
// writes it, the Russian of the program before it was translatable; the
// Russian texts loaded change none of them.
TEST_F(Language, RussianWithNoTranslationLoadedIsTheCodesOwnTexts) {
    const QStringList russian = WindowTexts(window());
    ASSERT_FALSE(russian.isEmpty());
    SetInterfaceLanguage(QString());
    EXPECT_EQ(WindowTexts(window()), russian);
    EXPECT_EQ(ShownCaption(window(), "TabSheet2"), "Добавки кальция");
    EXPECT_EQ(ShownCaption(window(), "BitBtn1"), "Рассчитать!");
    SetInterfaceLanguage(QString::fromLatin1(kRussian));
    EXPECT_EQ(WindowTexts(window()), russian);
}

// Switching to English changes every text of the main window at once, pages
// not shown yet included; switching back brings every Russian text back.
TEST_F(Language, EnglishAppliesAtOnceEverywhereAndRussianComesBack) {
    const QStringList russian = WindowTexts(window());
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    EXPECT_EQ(InterfaceLanguage(), "en");
    for (const Caption& caption : kEnglishCaptions) {
        EXPECT_EQ(ShownCaption(window(), QString::fromLatin1(caption.name)),
                  QString::fromUtf8(caption.english))
            << caption.name;
    }
    // The list button of each section's pages says what it lists.
    for (const char* list : {"ChemPageControlListButton", "AquariumPageControlListButton",
                             "DifferentPageControlListButton", "ConvertPageControlListButton"}) {
        auto* button = Find<QToolButton>(window(), list);
        EXPECT_EQ(button->toolTip(), "All pages of the section") << list;
        EXPECT_EQ(button->accessibleName(), "All pages of the section") << list;
    }
    EXPECT_EQ(Find<QMenu>(window(), "N1")->title(), "File");
    EXPECT_EQ(Find<QMenu>(window(), "N2")->title(), "Help");
    // The price's label has the locale's currency in it.
    const QString price = Find<QLabel>(window(), "Label26")->text();
    EXPECT_TRUE(price.startsWith("Electricity price (") && price.endsWith("/kWh):"))
        << price.toStdString();
    // Nothing Russian is left, Qt's own texts are Qt's English.
    EXPECT_EQ(RussianIn(WindowTexts(window())), QStringList());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Directory:"), "Directory:");

    SetInterfaceLanguage(QString::fromLatin1(kRussian));
    EXPECT_EQ(WindowTexts(window()), russian);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Directory:"), "Каталог:");
}

// A label that follows an option keeps following it in English, and goes
// back with the language.
TEST_F(Language, ALabelThatFollowsAnOptionFollowsTheLanguageToo) {
    showSection(TMainForm::Aquarium);
    auto* corner = Find<QAbstractButton>(window(), "ShapeCornerRadio");
    corner->setChecked(true);
    EXPECT_EQ(ShownCaption(window(), "ShapeSizeAEdit"), "Радиус (см.):");
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    EXPECT_EQ(ShownCaption(window(), "ShapeSizeAEdit"), "Radius (cm):");
    Find<QAbstractButton>(window(), "ShapeHexagonRadio")->setChecked(true);
    EXPECT_EQ(ShownCaption(window(), "ShapeSizeAEdit"), "Side (cm):");
    SetInterfaceLanguage(QString::fromLatin1(kRussian));
    EXPECT_EQ(ShownCaption(window(), "ShapeSizeAEdit"), "Сторона (см.):");
}

// Numbers follow the system's locale (Russian in the tests) whatever the
// language: a result reads the same in English, with a decimal comma.
TEST_F(Language, NumbersKeepTheLocaleInEnglish) {
    auto* button = Find<QPushButton>(window(), "BitBtn1");
    auto* result = Find<ResultField>(window(), "CaEdit1");
    Click(button);
    const QString russian = result->text();
    ASSERT_TRUE(russian.contains(u',')) << russian.toStdString();
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    Find<NumericField>(window(), "CaAddRxSpinEdit3")->setValue(500);
    Click(button);
    EXPECT_EQ(result->text(), russian);
}

// What every button of every page computes with the pages' defaults: every
// result's text, and the text of every box a calculation shows.
struct Calculated {
    QStringList results;
    QStringList boxes;
};

Calculated CalculateEveryPage(const TMainForm* window) {
    Calculated calculated;
    const MessageBoxAnswerer answerer;
    for (int section = TMainForm::Chemistry; section <= TMainForm::Conversion; ++section) {
        QTabWidget* pages = window->pageControl(section);
        for (int i = 0; i < pages->count(); ++i) {
            for (QPushButton* button : pages->widget(i)->findChildren<QPushButton*>()) {
                button->click();
            }
        }
        for (const ResultField* result : pages->findChildren<ResultField*>()) {
            calculated.results << result->objectName() + QStringLiteral(": ") + result->text();
        }
    }
    for (const SeenMessageBox& box : answerer.seen()) {
        calculated.boxes << box.title + QStringLiteral(": ") + box.text;
    }
    return calculated;
}

// Every page computes the same numbers in English, written in the locale's
// notation; the boxes its calculations show say the same in English.
TEST_F(Language, EveryPageWritesTheSameNumbersInEnglish) {
    const Calculated russian = CalculateEveryPage(window());
    // The calculations wrote (most results are numbers).
    ASSERT_GT(russian.results.filter(QRegularExpression(QStringLiteral(": \\d"))).size(), 40)
        << russian.results.join(u'\n').toStdString();
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    const Calculated english = CalculateEveryPage(window());
    EXPECT_EQ(english.results, russian.results);
    EXPECT_EQ(english.boxes.size(), russian.boxes.size());
    EXPECT_EQ(RussianIn(english.boxes), QStringList());
}

// Every kind of box is titled in the interface's language: the program's
// English name in English, «Пелагрум» in Russian again. The boxes come as a
// user meets them: a fault (a reading of 0 on the salinity page divides by
// zero), a refusal (a negative reading), the products' (a product without a
// name) and the journal's (an entry without a value).
TEST_F(Language, EveryKindOfBoxIsTitledInTheInterfacesLanguage) {
    const auto titlesOfEveryKind = [this] {
        QStringList titles;
        const auto seen = [&titles](const std::function<void()>& action) {
            MessageBoxAnswerer answerer;
            action();
            EXPECT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().empty(); }, 5000));
            for (const SeenMessageBox& box : answerer.seen()) {
                titles << box.title;
            }
        };
        ShowAndActivate(window());
        showSection(TMainForm::Conversion);
        window()
            ->pageControl(TMainForm::Conversion)
            ->setCurrentWidget(Find<QWidget>(window(), "TabSheet14"));
        auto* reading = Find<NumericField>(window(), "Sal1RxSpinEdit1");
        for (const char* typed : {"0", "-1"}) {
            TypeInto(reading, typed);
            seen([this] { Click(Find<QPushButton>(window(), "BitBtn15")); });
        }

        showSection(TMainForm::Chemistry);
        window()
            ->pageControl(TMainForm::Chemistry)
            ->setCurrentWidget(Find<QWidget>(window(), "ProductDosePage"));
        // The products' windows open without an event loop of their own.
        Click(Find<QPushButton>(window(), "ProductEditButton"));
        if (QDialog* products = WaitForModalDialog(QStringLiteral("ProductsForm"))) {
            Click(Find<QPushButton>(products, "ProductAddButton"));
            auto* product = products->findChild<QDialog*>(QStringLiteral("ProductEditForm"));
            EXPECT_NE(product, nullptr);
            if (product) {
                Find<QLineEdit>(product, "ProductNameEdit")->clear();
                seen([product] { product->accept(); });
                product->reject();
            }
            products->reject();
        }

        Find<QAction>(window(), "JournalMenuItem")->trigger();
        QWidget* journal = window()->journal().journalWindow();
        EXPECT_NE(journal, nullptr);
        if (journal) {
            AnswerModal(
                [journal] { Click(Find<QPushButton>(journal, "JournalAddButton")); },
                [&seen](QWidget* entry) {
                    seen([entry] { Click(Find<QPushButton>(entry, "JournalEntryOkButton")); });
                });
            journal->close();
        }
        return titles;
    };
    SetInterfaceLanguage(QString::fromLatin1(kEnglish));
    EXPECT_EQ(titlesOfEveryKind(), QStringList(4, QStringLiteral("Pelagrum")));
    SetInterfaceLanguage(QString::fromLatin1(kRussian));
    EXPECT_EQ(titlesOfEveryKind(), QStringList(4, QStringLiteral("Пелагрум")));
}

// «Язык интерфейса» in the settings window: Russian at first; English
// applies at once, to the settings window too, and is kept in the settings
// file for the next start; Russian comes back the same way.
TEST_F(Language, TheSettingsWindowChoosesTheLanguageAndTheFileKeepsIt) {
    chooseInSettings(QStringLiteral("English"), [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Settings");
        auto* list = Find<QComboBox>(dialog, "LanguageCombo");
        EXPECT_EQ(list->itemText(0), "System");
        EXPECT_EQ(list->itemText(1), "Русский");
        EXPECT_EQ(list->itemText(2), "English");
        EXPECT_EQ(list->accessibleName(), "Interface language");
        EXPECT_EQ(Find<QPushButton>(dialog, "SettingsCloseButton")->text(), "Close");
    });
    EXPECT_EQ(InterfaceLanguage(), "en");
    EXPECT_EQ(ShownCaption(window(), "TabSheet2"), "Calcium chloride dose");
    EXPECT_EQ(SavedLanguage(), "en");

    // The next start is in English.
    ShutdownApplication();
    InitApplication(*qApp);
    ShowAndActivate(MainForm);
    EXPECT_EQ(ShownCaption(window(), "ChemButtonPanel"), "Chemistry");

    chooseInSettings(QStringLiteral("Русский"), [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Настройки");
        EXPECT_EQ(Find<QComboBox>(dialog, "LanguageCombo")->currentText(), "Русский");
    });
    EXPECT_EQ(ShownCaption(window(), "ChemButtonPanel"), "Химия");
    EXPECT_EQ(SavedLanguage(), "ru");
}

TEST_F(Language, TheListStartsAtRussian) {
    chooseInSettings(QStringLiteral("Русский"), [](QWidget* dialog) {
        auto* list = Find<QComboBox>(dialog, "LanguageCombo");
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), "Системный");
        EXPECT_EQ(list->itemData(0), "system");
        EXPECT_EQ(list->itemData(1), "ru");
        EXPECT_EQ(list->itemData(2), "en");
    });
    EXPECT_EQ(InterfaceLanguage(), "ru");
}

// «Системный»: Russian on a system in Russian, Ukrainian, Belarusian or
// Kazakh, English on any other.
TEST(LanguageOfChoice, SystemIsRussianForFourLanguagesAndEnglishForTheRest) {
    const struct {
        const char* choice;
        QLocale::Language system;
        const char* shown;
    } cases[] = {
        {"system", QLocale::Russian, "ru"},    {"system", QLocale::Ukrainian, "ru"},
        {"system", QLocale::Belarusian, "ru"}, {"system", QLocale::Kazakh, "ru"},
        {"system", QLocale::English, "en"},    {"system", QLocale::German, "en"},
        {"system", QLocale::C, "en"},          {"ru", QLocale::English, "ru"},
        {"en", QLocale::Russian, "en"},        {"", QLocale::English, "ru"},
        {"fr", QLocale::French, "ru"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfChoice(QString::fromLatin1(c.choice), c.system), c.shown)
            << c.choice << " " << QLocale::languageToCode(c.system).toStdString();
    }
}

}  // namespace
