// The products the «Препараты» page doses: the built-in list and the user's
// own file, its round trip and the files it must neither read nor write.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "pages/chemistry/product_store.h"
#include "test_files.h"

namespace {

// A problem of the products file as the interface's language says it, with
// `args` for its first places; what follows a place not given is left out
// (the words of Qt's own reasons).
QString Problem(const char* russian, const QStringList& args = {}) {
    QString text = QCoreApplication::translate("Products", russian);
    for (const QString& arg : args) {
        text = text.arg(arg);
    }
    const qsizetype place = text.indexOf(u'%');
    return place < 0 ? text : text.left(place);
}

// Each built-in strength is the factor a page of its own uses for the salt.
TEST(BuiltInProducts, CarryTheOtherPagesFactors) {
    const struct {
        const char* id;
        bool powder;
        DosedParameter parameter;
        long double dose, rise, volume;
    } expected[] = {
        {"balling1-anhydrous", false, DosedParameter::Calcium, 1, 19.46L, 1},
        {"balling1-dihydrate", false, DosedParameter::Calcium, 1, 19.41L, 1},
        {"balling1-hexahydrate", false, DosedParameter::Calcium, 1, 19.42L, 1},
        {"balling2-bicarbonate", false, DosedParameter::Kh, 1, 2.737L, 1},
        {"balling2-carbonate", false, DosedParameter::Kh, 1, 2.725L, 1},
        {"cacl2-anhydrous", true, DosedParameter::Calcium, 2.76905L, 10, 100},
        {"cacl2-dihydrate", true, DosedParameter::Calcium, 3.6672L, 10, 100},
        {"nahco3", true, DosedParameter::Kh, 3, 1, 100},
        {"na2co3", true, DosedParameter::Kh, 1.8841L, 1, 100},
        {"mgcl2", true, DosedParameter::Magnesium, 0.8365L, 1, 100},
        {"mgso4", true, DosedParameter::Magnesium, 1.0141L, 1, 100},
    };
    const std::vector<Product>& products = BuiltInProducts();
    ASSERT_EQ(products.size(), std::size(expected));
    for (std::size_t i = 0; i < products.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(products[i].id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(products[i].powder, expected[i].powder);
        ASSERT_EQ(products[i].effects.size(), 1u);
        const ProductEffect& effect = products[i].effects[0];
        EXPECT_EQ(effect.parameter, expected[i].parameter);
        // The numbers as written, in extended precision.
        EXPECT_EQ(effect.dose, expected[i].dose);
        EXPECT_EQ(effect.rise, expected[i].rise);
        EXPECT_EQ(effect.volume, expected[i].volume);
    }
}

class UserProductsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SetUserProductsFile(path());
    }
    void TearDown() override {
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        SetUserProductsFile(QString());
    }
    QString path() const { return folder_.filePath(QStringLiteral("pelagrum/products.json")); }

    static Product Sample() {
        Product product;
        product.id = NewProductId();
        product.name = QStringLiteral("Мой KH-буфер «Плюс»");
        product.powder = false;
        product.effects = {{DosedParameter::Kh, 5, 0.1L, 100},
                           {DosedParameter::Calcium, 2.5L, 1.25L, 40}};
        return product;
    }

private:
    QTemporaryDir folder_;
};

// Written, read back the same, ids kept; the folder is made when missing.
TEST_F(UserProductsTest, RoundTrip) {
    EXPECT_TRUE(UserProducts().empty());
    EXPECT_EQ(UserProductsProblem(), "");
    const std::vector<Product> products = {Sample(), Sample()};
    ASSERT_NE(products[0].id, products[1].id);
    ASSERT_EQ(SaveUserProducts(products), "");
    EXPECT_EQ(UserProducts(), products);

    const ProductsFile read = ReadProductsFile(path());
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.products, products);
    EXPECT_TRUE(ReadTestFile(path()).contains("\"formatVersion\": 1"));
    SetUserProductsFile(path());
    EXPECT_EQ(UserProducts(), products);

    ASSERT_EQ(SaveUserProducts({}), "");
    EXPECT_EQ(ReadProductsFile(path()).products.size(), 0u);
}

// Without a file (the program runs without its settings file) the products
// last for the run, and nothing is written anywhere.
TEST_F(UserProductsTest, WithoutAFileNothingIsWritten) {
    SetUserProductsFile(QString());
    ASSERT_EQ(SaveUserProducts({Sample()}), "");
    EXPECT_EQ(UserProducts().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// A file this version cannot read: not read, never written, its bytes as
// they were; the problem says what is wrong.
TEST_F(UserProductsTest, AHostileFileIsLeftAsItIs) {
    const QByteArray good = ProductsToJson({Sample()});
    QByteArray large = good;
    large.append(QByteArray(10 << 20, ' '));
    QByteArray wrongType = good;
    wrongType.replace("\"dose\": 5", "\"dose\": \"5\"");
    ASSERT_NE(wrongType, good);
    const struct {
        const char* what;
        QByteArray bytes;
        QString problem;
        bool unreadable = false;
    } cases[] = {
        {"damaged", good.left(good.size() / 2), Problem("это не JSON (%1)")},
        {"not JSON", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11), Problem("это не JSON (%1)")},
        {"a later version",
         QByteArray(good).replace("\"formatVersion\": 1", "\"formatVersion\": 2"),
         Problem("он записан более поздней версией программы (формат %1, эта версия читает "
                 "формат %2)",
                 {"2", "1"})},
        {"a string for a number", wrongType,
         Problem("препарат %1", {"1"}) + ": " + Problem("«%1» не положительное число", {"dose"})},
        {"a list for the products", "{\"formatVersion\": 1, \"products\": {}}",
         Problem("нет списка препаратов (products)")},
        {"an unknown parameter",
         QByteArray(good).replace("\"parameter\": \"KH\"", "\"parameter\": \"NO3\""),
         Problem("параметр «%1» не Ca, KH или Mg", {"NO3"})},
        {"10 MB", large, Problem("он больше 1 МБ")},
        {"unreadable", good, Problem("он не читается (%1)"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        WriteTestFile(path(), c.bytes);
        if (c.unreadable) {
            QFile::setPermissions(path(), QFile::WriteOwner);
            if (QFile(path()).open(QIODevice::ReadOnly)) {
                std::printf("skipped: %s (the superuser reads any file)\n", c.what);
                continue;
            }
        }
        SetUserProductsFile(path());
        EXPECT_TRUE(UserProducts().empty());
        EXPECT_TRUE(UserProductsProblem().contains(c.problem))
            << UserProductsProblem().toStdString();
        EXPECT_NE(SaveUserProducts({Sample()}), "");
        EXPECT_TRUE(UserProducts().empty());
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(ReadTestFile(path()), c.bytes);
    }
    // A folder in the file's place.
    QFile::remove(path());
    ASSERT_TRUE(QDir().mkpath(path()));
    SetUserProductsFile(path());
    EXPECT_EQ(UserProductsProblem(), Problem("это не обычный файл"));
    EXPECT_NE(SaveUserProducts({Sample()}), "");
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

}  // namespace
