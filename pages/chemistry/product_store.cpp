/*
 * Reads, checks and writes lists of products as JSON, and holds the user's list in one store for
 * the whole run. The built-in list comes from a resource and the user's from a file, and both pass
 * through ProductsFromJson, which yields either products or the text of a problem. Reader gives up
 * at the first fault by throwing that text. The path is set first; the file is then read at the
 * first request and kept until it is asked for again. Saving goes through the same store and is
 * refused while the file there has a problem.
 */
#include "product_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QUuid>
#include <cmath>
#include <optional>

#include "calc/number_text.h"
#include "ui/interface_text.h"

namespace {

// A text of the products' problems in the interface's language.
QString ProblemText(const char* source) {
    return UiText{"Products", source}.translated();
}

// The built-in products' names, which products.json holds, for the
// translations to find them; ShownName shows them translated.
[[maybe_unused]] const char* const kBuiltInNames[] = {
    QT_TRANSLATE_NOOP("Products", "Раствор 1 Баллинга (CaCl2 безводный)"),
    QT_TRANSLATE_NOOP("Products", "Раствор 1 Баллинга (CaCl2+2H2O)"),
    QT_TRANSLATE_NOOP("Products", "Раствор 1 Баллинга (CaCl2+6H2O)"),
    QT_TRANSLATE_NOOP("Products", "Раствор 2 Баллинга (NaHCO3)"),
    QT_TRANSLATE_NOOP("Products", "Раствор 2 Баллинга (Na2CO3)"),
    QT_TRANSLATE_NOOP("Products", "Хлорид кальция безводный CaCl2"),
    QT_TRANSLATE_NOOP("Products", "Хлорид кальция CaCl2+2H2O"),
    QT_TRANSLATE_NOOP("Products", "Сода пищевая NaHCO3"),
    QT_TRANSLATE_NOOP("Products", "Сода стиральная Na2CO3"),
    QT_TRANSLATE_NOOP("Products", "Хлорид магния MgCl2+6H2O"),
    QT_TRANSLATE_NOOP("Products", "Сульфат магния MgSO4+7H2O"),
};

struct ParameterKey {
    DosedParameter parameter;
    const char* key;
};
// Serves both directions: Reader looks the key up to get the parameter, ParameterName writes it
// back. Changing a key here makes files already saved with the old one unreadable.
const ParameterKey kParameterKeys[] = {
    {DosedParameter::Calcium, "Ca"},
    {DosedParameter::Kh, "KH"},
    {DosedParameter::Magnesium, "Mg"},
};

// The number as written in the file, in extended precision: the shortest
// decimal text of the double JSON reads, read again as a long double, so
// that 0.8365 is the 0.8365L of the computations.
long double Extended(double value) {
    // QString::number writes a point whatever the locale, hence the "." given to ParseDecimal. A
    // text it does not take leaves the double as it is.
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return ParseDecimal(text.toStdString(), ".").value_or(value);
}

// One product of the file; throws the problem's text.
class Reader {
public:
    // All or nothing: a fault in the third product also discards the two read before it, as the
    // exception leaves with the local list.
    std::vector<Product> read(const QJsonArray& list) {
        std::vector<Product> products;
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Set before the first check, since fail() puts it in front of every message. Counted
            // from 1 for the user: index 0 is "препарат 1".
            place_ = ProblemText(QT_TRANSLATE_NOOP("Products", "препарат %1")).arg(i + 1);
            if (!list[i].isObject()) {
                fail(ProblemText(QT_TRANSLATE_NOOP("Products", "не объект")));
            }
            products.push_back(product(list[i].toObject()));
            // Compares the newcomer with those before it; `j + 1 < size` leaves out the newcomer
            // itself. Ids must differ because the page finds a product by its id and takes the
            // first match.
            for (std::size_t j = 0; j + 1 < products.size(); ++j) {
                if (products[j].id == products.back().id) {
                    fail(ProblemText(QT_TRANSLATE_NOOP("Products", "повторяет id «%1»"))
                             .arg(products.back().id));
                }
            }
        }
        return products;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        // The thrown type must stay QString, which is what ProductsFromJson catches. The
        // two-argument arg() fills both places in one pass, so a "%1" that came from the file's
        // own text is not taken for a place.
        throw QStringLiteral("%1: %2").arg(place_, what);
    }

    QString text(const QJsonObject& object, const char* key) const {
        const QJsonValue value = object.value(QLatin1String(key));
        // A missing key gives an undefined value, which is no string, so it fails here too.
        // Trimming only serves the test for blank text: the value is returned with its spaces.
        if (!value.isString() || value.toString().trimmed().isEmpty()) {
            fail(ProblemText(QT_TRANSLATE_NOOP("Products", "нет текста «%1»"))
                     .arg(QLatin1String(key)));
        }
        return value.toString();
    }

    long double positive(const QJsonObject& object, const char* key) const {
        const QJsonValue value = object.value(QLatin1String(key));
        // Accepts numbers above 0 and up to 1e9 inclusive. A missing key or a number in quotes is
        // not a double and fails the same way.
        if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() <= 0 ||
            value.toDouble() > 1e9) {
            fail(ProblemText(QT_TRANSLATE_NOOP("Products", "«%1» не положительное число"))
                     .arg(QLatin1String(key)));
        }
        return Extended(value.toDouble());
    }

    Product product(const QJsonObject& object) const {
        Product product;
        product.id = text(object, "id");
        product.name = text(object, "name");
        const QString form = text(object, "form");
        if (form != u"ml" && form != u"g") {
            fail(ProblemText(QT_TRANSLATE_NOOP("Products", "форма «%1» не ml и не g")).arg(form));
        }
        product.powder = form == u"g";
        const QJsonValue effects = object.value(QLatin1String("effects"));
        // Only the number of effects is limited here. A parameter listed twice passes, and the
        // page's calculate() refuses to dose by such a product until the user mends it.
        if (!effects.isArray() || effects.toArray().isEmpty() ||
            effects.toArray().size() > kMostProductEffects) {
            fail(ProblemText(QT_TRANSLATE_NOOP("Products", "не 1-%1 действия"))
                     .arg(kMostProductEffects));
        }
        for (const QJsonValue& value : effects.toArray()) {
            if (!value.isObject()) {
                fail(ProblemText(QT_TRANSLATE_NOOP("Products", "действие не объект")));
            }
            const QJsonObject effectObject = value.toObject();
            ProductEffect effect;
            const QString parameter = text(effectObject, "parameter");
            bool known = false;
            for (const ParameterKey& key : kParameterKeys) {
                if (parameter == QLatin1String(key.key)) {
                    effect.parameter = key.parameter;
                    known = true;
                }
            }
            if (!known) {
                fail(ProblemText(QT_TRANSLATE_NOOP("Products", "параметр «%1» не Ca, KH или Mg"))
                         .arg(parameter));
            }
            effect.dose = positive(effectObject, "dose");
            effect.rise = positive(effectObject, "rise");
            effect.volume = positive(effectObject, "volume");
            product.effects.push_back(effect);
        }
        return product;
    }

    QString place_;
};

// With an empty `path` no file is read or written. `file` means something only once `read` is
// true, so it is reached through ReadStore.
struct UserStore {
    QString path;
    bool read = false;
    ProductsFile file;
};

UserStore& Store() {
    static UserStore store;
    return store;
}

UserStore& ReadStore() {
    UserStore& store = Store();
    if (!store.read) {
        // Set whatever the outcome: a failed read is not tried again at each request, and its
        // problem stays until ReadUserProductsAgain.
        store.read = true;
        store.file = store.path.isEmpty() ? ProductsFile{} : ReadProductsFile(store.path);
    }
    return store;
}

}  // namespace

// Both the key in the file and the name the page shows, so it is not translated. A parameter
// outside the table gives an empty text.
QString ParameterName(DosedParameter parameter) {
    for (const ParameterKey& key : kParameterKeys) {
        if (key.parameter == parameter) {
            return QString::fromLatin1(key.key);
        }
    }
    return {};
}

QString ParameterUnit(DosedParameter parameter) {
    return parameter == DosedParameter::Kh ? QStringLiteral("°dKH") : QStringLiteral("ppm");
}

ProductsFile ProductsFromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull()) {
        return {{},
                ProblemText(QT_TRANSLATE_NOOP("Products", "это не JSON (%1)"))
                    .arg(error.errorString())};
    }
    if (!document.isObject()) {
        return {{}, ProblemText(QT_TRANSLATE_NOOP("Products", "в нем нет объекта JSON"))};
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    // JSON numbers arrive as doubles, so a whole number is checked for by hand: 1 passes, 1.5 and
    // 0 do not.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1) {
        return {{},
                ProblemText(QT_TRANSLATE_NOOP("Products", "нет номера формата (formatVersion)"))};
    }
    // Checked before the list, so that a file of a later format is reported as such and not as a
    // damaged one.
    if (version.toDouble() > kProductsFormatVersion) {
        return {{},
                ProblemText(
                    QT_TRANSLATE_NOOP("Products",
                                      "он записан более поздней версией программы (формат %1, эта "
                                      "версия читает формат %2)"))
                    .arg(version.toDouble())
                    .arg(kProductsFormatVersion)};
    }
    const QJsonValue list = root.value(QLatin1String("products"));
    if (!list.isArray()) {
        return {{}, ProblemText(QT_TRANSLATE_NOOP("Products", "нет списка препаратов (products)"))};
    }
    try {
        return {Reader().read(list.toArray()), {}};
    } catch (const QString& problem) {
        return {{}, problem};
    }
}

// JSON holds doubles, so the long doubles are narrowed: 0.8365L becomes the nearest double, is
// written as 0.8365, and Extended brings it back to 0.8365L on reading.
QByteArray ProductsToJson(const std::vector<Product>& products) {
    QJsonArray list;
    for (const Product& product : products) {
        QJsonArray effects;
        for (const ProductEffect& effect : product.effects) {
            effects.append(QJsonObject{{"parameter", ParameterName(effect.parameter)},
                                       {"dose", static_cast<double>(effect.dose)},
                                       {"rise", static_cast<double>(effect.rise)},
                                       {"volume", static_cast<double>(effect.volume)}});
        }
        list.append(QJsonObject{{"id", product.id},
                                {"name", product.name},
                                {"form", product.powder ? "g" : "ml"},
                                {"effects", effects}});
    }
    return QJsonDocument(QJsonObject{{"formatVersion", kProductsFormatVersion}, {"products", list}})
        .toJson(QJsonDocument::Indented);
}

ProductsFile ReadProductsFile(const QString& path) {
    const QFileInfo info(path);
    // A missing file is no problem, just an empty list. exists() follows links, so a link to
    // nothing is let through to the next check and reported instead of passing for an absent file.
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    // Only a regular file is opened: a FIFO would block the program.
    if (!info.isFile()) {
        return {{}, ProblemText(QT_TRANSLATE_NOOP("Products", "это не обычный файл"))};
    }
    if (info.size() > kMostProductsFileSize) {
        return {{}, ProblemText(QT_TRANSLATE_NOOP("Products", "он больше 1 МБ"))};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                ProblemText(QT_TRANSLATE_NOOP("Products", "он не читается (%1)"))
                    .arg(file.errorString())};
    }
    // The file may have grown since its size was asked. One byte beyond the limit is enough to
    // tell a file that is too large from one that just fits.
    const QByteArray json = file.read(kMostProductsFileSize + 1);
    if (json.size() > kMostProductsFileSize) {
        return {{}, ProblemText(QT_TRANSLATE_NOOP("Products", "он больше 1 МБ"))};
    }
    return ProductsFromJson(json);
}

// A product is built-in when its id is in the built-in list; its name is then the key of the
// translation. The user's names are shown as typed.
QString ShownName(const Product& product) {
    for (const Product& builtIn : BuiltInProducts()) {
        if (builtIn.id == product.id) {
            return QCoreApplication::translate("Products", product.name.toUtf8().constData());
        }
    }
    return product.name;
}

// Read once, at the first call, and unchanged afterwards, so pointers to its products stay valid
// while the program runs. The list is empty if the resource does not open.
const std::vector<Product>& BuiltInProducts() {
    static const std::vector<Product> products = [] {
        QFile resource(QStringLiteral(":/products/products.json"));
        if (!resource.open(QIODevice::ReadOnly)) {
            return std::vector<Product>{};
        }
        const ProductsFile read = ProductsFromJson(resource.readAll());
        Q_ASSERT_X(read.problem.isEmpty(), "BuiltInProducts", qPrintable(read.problem));
        return read.products;
    }();
    return products;
}

// Replaces the whole store, so the products and the problem of the former path go too. The new
// file is read at the next request, not here.
void SetUserProductsFile(const QString& path) {
    Store() = UserStore{path, false, {}};
}

QString UserProductsFile() {
    return Store().path;
}

// The reference is to the store's own list, whose content a new reading or a save replaces.
// Pointers to its products do not outlive that, and a caller comparing before and after needs a
// copy, as editProducts makes.
const std::vector<Product>& UserProducts() {
    return ReadStore().file.products;
}

QString UserProductsProblem() {
    return ReadStore().file.problem;
}

void ReadUserProductsAgain() {
    Store().read = false;
    ReadStore();
}

// Returns an empty text on success, else the reason.
QString SaveUserProducts(const std::vector<Product>& products) {
    UserStore& store = ReadStore();
    // A file that could not be read is never overwritten: its content may still be mended by hand.
    if (!store.file.problem.isEmpty()) {
        return store.file.problem;
    }
    if (!store.path.isEmpty()) {
        QDir().mkpath(QFileInfo(store.path).absolutePath());
        // QSaveFile writes beside the file and replaces it only in commit(), so a failure at any
        // of the three steps leaves the old file whole. A folder that mkpath could not make shows
        // up as a failed open.
        QSaveFile file(store.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(ProductsToJson(products)) < 0 ||
            !file.commit()) {
            return file.errorString();
        }
    }
    // Reached only after the commit, so a failed save leaves the list in memory as it was.
    store.file.products = products;
    return {};
}

// A random UUID, so no list has to be searched for a clash.
QString NewProductId() {
    return QStringLiteral("user-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
