// The user's products file beside the settings file, as the program uses it:
// read at the start, shown in «Мои препараты...», left as it is when it
// cannot be read, and its chosen product remembered by its id.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "pages/chemistry/product_store.h"
#include "pages/page_engine.h"
#include "settings/program_settings.h"
#include "settings/settings_form.h"
#include "settings_test_support.h"
#include "test_files.h"
#include "ui/numeric_field.h"

namespace {

QByteArray OwnProducts() {
    Product product;
    product.id = QStringLiteral("user-0b6e2d8a");
    product.name = QStringLiteral("Мой магний");
    product.powder = true;
    product.effects = {{DosedParameter::Magnesium, 1, 1, 100}};
    return ProductsToJson({product});
}

constexpr char kOwnId[] = "user-0b6e2d8a";
constexpr char kProductKey[] = "Chemistry/ProductDosePage/ProductCombo";

class ProductsFileTest : public SettingsTest {
protected:
    QString productsPath() const { return folder() + QStringLiteral("/products.json"); }
    QPushButton* editButton() const { return control<QPushButton>("ProductEditButton"); }
    int builtIn() const { return static_cast<int>(BuiltInProducts().size()); }
    QString chosen() const {
        return control<QComboBox>("ProductCombo")->currentData(kListItemKeyRole).toString();
    }
    // Clicks «Мои препараты...», which says the file cannot be read: the
    // box's text.
    QString refusedProductsWindow() {
        MessageBoxAnswerer answerer;
        editButton()->click();
        EXPECT_EQ(answerer.seen().size(), 1u);
        return answerer.seen().empty() ? QString() : answerer.seen()[0].text;
    }
    // Clicks «Мои препараты...», which opens the products window: hands it
    // to `look` and cancels it.
    void inProductsWindow(const std::function<void(QWidget*)>& look) {
        const MessageBoxAnswerer answerer;
        editButton()->click();
        QDialog* form = WaitForModalDialog(QStringLiteral("ProductsForm"));
        ASSERT_NE(form, nullptr);
        look(form);
        form->reject();
        EXPECT_TRUE(answerer.seen().empty());
    }
    // The values typed for the product page's parameter.
    QStringList values() const {
        QStringList texts;
        for (const char* name : {"ProductCurrentEdit", "ProductTargetEdit", "ProductDailyEdit",
                                 "ProductMaxDailyEdit"}) {
            texts << control<NumericField>(name)->text();
        }
        return texts;
    }
};

TEST_F(ProductsFileTest, BesideTheSettingsFileAndOffWithoutIt) {
    start();
    EXPECT_EQ(UserProductsFile(), productsPath());
    quit();
    SetSettingsFileUsed(false);
    EXPECT_EQ(ProductsFilePath(), QString());
    SetSettingsFileUsed(true);
}

// The user's product is listed, chosen, remembered by its id; the products
// window opened and cancelled, and the program's end, leave the file as it is.
TEST_F(ProductsFileTest, AGoodFileIsReadAndOnlyWrittenWhenChanged) {
    const QByteArray bytes = OwnProducts();
    WriteTestFile(productsPath(), bytes);
    start();
    showPage(Chemistry, "ProductDosePage");
    auto* list = control<QComboBox>("ProductCombo");
    const int own = list->findData(QStringLiteral("user-0b6e2d8a"), kListItemKeyRole);
    ASSERT_EQ(own, static_cast<int>(BuiltInProducts().size()) + 1);
    choose("ProductCombo", "user-0b6e2d8a");
    editButton()->click();
    QDialog* form = WaitForModalDialog(QStringLiteral("ProductsForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Find<QListWidget>(form, "ProductsList")->count(), 1);
    form->reject();
    EXPECT_EQ(ReadTestFile(productsPath()), bytes);
    quit();
    EXPECT_EQ(ReadTestFile(productsPath()), bytes);
    EXPECT_EQ(file().value("Chemistry/ProductDosePage/ProductCombo").toString(), u"user-0b6e2d8a");

    start();
    EXPECT_EQ(control<QComboBox>("ProductCombo")->currentIndex(), own);
    EXPECT_EQ(control<QComboBox>("ProductParamCombo")->currentData(kListItemKeyRole).toString(),
              u"Mg");
    quit();
}

// A KH product's values come back in both modes, the fields of the mode not
// chosen included (they are disabled, not set by a choice).
TEST_F(ProductsFileTest, TheValuesOfBothModesComeBack) {
    start();
    showPage(Chemistry, "ProductDosePage");
    choose("ProductCombo", "balling2-carbonate");
    control<QAbstractButton>("ProductDailyRadio")->click();
    TypeInto(control<NumericField>("ProductDailyEdit"), "0,70");
    control<QAbstractButton>("ProductRaiseRadio")->click();
    TypeInto(control<NumericField>("ProductCurrentEdit"), "7,50");
    control<QPushButton>("ProductCalculateButton")->click();
    quit();

    start();
    EXPECT_TRUE(control<QAbstractButton>("ProductRaiseRadio")->isChecked());
    EXPECT_FALSE(control<NumericField>("ProductDailyEdit")->isEnabled());
    EXPECT_EQ(control<NumericField>("ProductDailyEdit")->text(), "0,70");
    EXPECT_EQ(control<NumericField>("ProductCurrentEdit")->text(), "7,50");
    EXPECT_EQ(control<NumericField>("ProductTargetEdit")->text(), "8,00");
    quit();
}

// A file the program cannot read: the built-in products still work,
// «Мои препараты...» says what is wrong and where, and the file keeps its
// bytes through the run and the program's end.
TEST_F(ProductsFileTest, AnUnreadableFileIsLeftAsItIs) {
    const QByteArray good = OwnProducts();
    const struct {
        const char* what;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"damaged", good.left(40), "это не JSON"},
        {"a later version",
         QByteArray(good).replace("\"formatVersion\": 1", "\"formatVersion\": 7"),
         "более поздней версией"},
        {"wrong types", QByteArray(good).replace("\"form\": \"g\"", "\"form\": 1"), "нет текста"},
        {"10 MB", good + QByteArray(10 << 20, '\n'), "больше 1 МБ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTestFile(productsPath(), c.bytes);
        start();
        showPage(Chemistry, "ProductDosePage");
        EXPECT_EQ(control<QComboBox>("ProductCombo")->count(),
                  static_cast<int>(BuiltInProducts().size()));
        MessageBoxAnswerer answerer;
        editButton()->click();
        ASSERT_EQ(answerer.seen().size(), 1u);
        const QString text = answerer.seen()[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.problem))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(productsPath()))) << text.toStdString();
        Click(control<QPushButton>("ProductCalculateButton"));
        EXPECT_FALSE(
            control<QWidget>("ProductPerDayResult")->property("text").toString().isEmpty());
        quit();
        EXPECT_TRUE(ReadTestFile(productsPath()) == c.bytes);
    }
}

// «Мои препараты...» reads the file again: one mended while the program
// runs lists its products and opens in the products window at once.
TEST_F(ProductsFileTest, AFileMendedWhileTheProgramRunsWorksAtOnce) {
    const QByteArray good = OwnProducts();
    WriteTestFile(productsPath(), good.left(40));
    start();
    showPage(Chemistry, "ProductDosePage");
    auto* list = control<QComboBox>("ProductCombo");
    ASSERT_EQ(list->count(), builtIn());
    EXPECT_TRUE(refusedProductsWindow().contains(u"это не JSON"));

    WriteTestFile(productsPath(), good);
    inProductsWindow([](QWidget* form) {
        auto* products = Find<QListWidget>(form, "ProductsList");
        ASSERT_EQ(products->count(), 1);
        EXPECT_EQ(products->item(0)->text(), u"Мой магний");
    });
    ASSERT_EQ(list->count(), builtIn() + 2);
    choose("ProductCombo", kOwnId);
    Click(control<QPushButton>("ProductCalculateButton"));
    EXPECT_FALSE(control<QWidget>("ProductPerDayResult")->property("text").toString().isEmpty());
    quit();
    EXPECT_EQ(ReadTestFile(productsPath()), good);
    EXPECT_EQ(file().value(kProductKey).toString(), kOwnId);
}

// While the file cannot be read, the product chosen from it stays the
// remembered choice: neither a calculation nor the program's end writes the
// built-in product shown instead, whether the file was damaged before the
// start or while the program ran; once the file is mended, the next start
// chooses the product again.
TEST_F(ProductsFileTest, WhileTheFileCannotBeReadTheRememberedChoiceStays) {
    const QByteArray good = OwnProducts();
    WriteTestFile(productsPath(), good);
    start();
    showPage(Chemistry, "ProductDosePage");
    choose("ProductCombo", kOwnId);
    quit();
    ASSERT_EQ(file().value(kProductKey).toString(), kOwnId);

    WriteTestFile(productsPath(), good.left(40));
    start();
    showPage(Chemistry, "ProductDosePage");
    EXPECT_EQ(chosen(), BuiltInProducts().front().id);
    Click(control<QPushButton>("ProductCalculateButton"));
    EXPECT_EQ(file().value(kProductKey).toString(), kOwnId) << "a calculation wrote the inputs";
    quit();
    EXPECT_EQ(file().value(kProductKey).toString(), kOwnId);

    WriteTestFile(productsPath(), good);
    start();
    EXPECT_EQ(chosen(), kOwnId);
    showPage(Chemistry, "ProductDosePage");
    WriteTestFile(productsPath(), good.left(40));
    EXPECT_FALSE(refusedProductsWindow().isEmpty());
    EXPECT_EQ(control<QComboBox>("ProductCombo")->count(), builtIn());
    EXPECT_EQ(chosen(), BuiltInProducts().front().id);
    quit();
    EXPECT_EQ(file().value(kProductKey).toString(), kOwnId);

    WriteTestFile(productsPath(), good);
    start();
    EXPECT_EQ(chosen(), kOwnId);
    quit();
}

// What the page keeps of each parameter's values for the run starts afresh
// with the run and with a reset to the defaults: the values remembered for
// the start are the chosen parameter's alone, and after a reset every
// parameter has its defaults.
TEST_F(ProductsFileTest, TheValuesKeptForOtherParametersStartAtTheDefaults) {
    start();
    showPage(Chemistry, "ProductDosePage");
    choose("ProductCombo", "balling2-carbonate");
    TypeInto(control<NumericField>("ProductCurrentEdit"), "7,50");
    quit();

    start();
    showPage(Chemistry, "ProductDosePage");
    ASSERT_EQ(values(), QStringList({"7,50", "8,00", "0,50", "1,00"}));
    choose("ProductCombo", "cacl2-anhydrous");
    EXPECT_EQ(values(), QStringList({"400", "430", "10", "20"}));
    TypeInto(control<NumericField>("ProductCurrentEdit"), "410");
    choose("ProductCombo", "mgso4");
    TypeInto(control<NumericField>("ProductCurrentEdit"), "1300");

    {
        TSettingsForm form(MainForm->rememberedInputs(), MainForm);
        form.show();
        AnswerModal(
            [&form] { Click(Find<QPushButton>(&form, QStringLiteral("ResetInputsButton"))); },
            [](QWidget* box) {
                auto* question = qobject_cast<QMessageBox*>(box);
                ASSERT_TRUE(question);
                question->button(QMessageBox::Yes)->click();
            });
    }
    EXPECT_EQ(chosen(), BuiltInProducts().front().id);
    EXPECT_EQ(values(), QStringList({"400", "430", "10", "20"}));
    choose("ProductCombo", "mgso4");
    EXPECT_EQ(values(), QStringList({"1250", "1350", "5", "100"}));
    choose("ProductCombo", "nahco3");
    EXPECT_EQ(values(), QStringList({"7,00", "8,00", "0,50", "1,00"}));
    quit();
}

}  // namespace
