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
#include <QPushButton>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "pages/chemistry/products.h"
#include "pages/page_engine.h"
#include "settings/program_settings.h"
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

class ProductsFileTest : public SettingsTest {
protected:
    QString productsPath() const { return folder() + QStringLiteral("/products.json"); }
    QPushButton* editButton() const { return control<QPushButton>("ProductEditButton"); }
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
    QDialog* form = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&form] {
            form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return form != nullptr;
        },
        5000));
    EXPECT_EQ(form->objectName(), u"ProductsForm");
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

}  // namespace
