#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "calc/chemistry/product_dose.h"

// The store of the products the «Препараты» page doses: those that come
// with the program (a JSON resource) and the user's own, kept in a JSON file
// of their own beside the settings file. The layer that knows where that
// file is hands its path over at start-up (SetUserProductsFile).

struct Product {
    QString id;  // stable: the remembered inputs keep the chosen product by it
    QString name;
    bool powder = false;  // dosed in grams; a liquid in millilitres
    std::vector<ProductEffect> effects;

    bool operator==(const Product&) const = default;
};

// The layout of the products files; a file of a later one is not read.
inline constexpr int kProductsFormatVersion = 1;
// The effects a product may have.
inline constexpr int kMostProductEffects = 3;
// A larger file is not read: nobody keeps that many products.
inline constexpr qint64 kMostProductsFileSize = 1 << 20;

// The parameter's name and unit as the page and the products window write them.
QString ParameterName(DosedParameter parameter);  // "Ca", "KH", "Mg"
QString ParameterUnit(DosedParameter parameter);  // "ppm", "°dKH"

// The name the page shows: a built-in product's in the interface's language,
// the user's own as written.
QString ShownName(const Product& product);

// The products that come with the program, in the order the page lists them.
const std::vector<Product>& BuiltInProducts();

// What a products file holds, or why it could not be read (`problem`, empty
// when it was read or there is none).
struct ProductsFile {
    std::vector<Product> products;
    QString problem;
};
// Reads the products of a JSON text strictly: a text that is not JSON, of a
// later format or with any value of the wrong type or out of range gives a
// problem and no products.
ProductsFile ProductsFromJson(const QByteArray& json);
QByteArray ProductsToJson(const std::vector<Product>& products);
// Reads a products file: only a regular readable file of at most
// kMostProductsFileSize bytes is opened; a missing one holds no products.
ProductsFile ReadProductsFile(const QString& path);

// Where the user's products are kept; empty for none (the program runs
// without its settings file): the products the user adds then last for the
// run. The file is read at the first use of what follows.
void SetUserProductsFile(const QString& path);
QString UserProductsFile();
// The user's products, and why the file could not be read. A file that could
// not be read is never written in that run.
const std::vector<Product>& UserProducts();
QString UserProductsProblem();
// Reads the user's products file again, as it is now (mended, or changed by
// another program, while this one runs); UserProducts and
// UserProductsProblem then tell what it holds.
void ReadUserProductsAgain();
// Replaces the user's products and writes the file at once (QSaveFile);
// the error text when the file could not be written (the products stay as
// they were), empty when done.
QString SaveUserProducts(const std::vector<Product>& products);
// A new product's id, made once and kept with it.
QString NewProductId();
