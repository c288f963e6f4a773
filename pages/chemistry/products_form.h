#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <vector>

#include "product_store.h"

class NumericField;
class QComboBox;
class QLineEdit;
class QListWidget;

// «Мои препараты»: the user's own products, listed by name, each added,
// changed or removed here; OK hands the list back (products()), Cancel
// leaves everything as it was.
class ProductsForm : public QDialog {
    Q_OBJECT
public:
    ProductsForm(std::vector<Product> products, QWidget* parent = nullptr);

    const std::vector<Product>& products() const { return products_; }

private:
    void add();
    void change();
    // Opens the product's form for the product at `row` (-1: a new one); at
    // most one form at a time, window-modal, without an event loop of its own.
    void edit(int row, const Product& product);
    void remove();
    void showProducts(int current);
    // The names a product of `index` must not take (the built-in ones and the others').
    QStringList takenNames(int index) const;

    std::vector<Product> products_;
    QListWidget* list_;
    QPointer<QDialog> editing_;
};

// One product's form: its name, its form (ml or g) and up to three effects,
// each "dose ml (g) raises the parameter by rise in volume l". OK refuses an
// empty or taken name and a zero dose, rise or volume, saying which.
class ProductEditForm : public QDialog {
    Q_OBJECT
public:
    ProductEditForm(const Product& product, const QStringList& takenNames,
                    QWidget* parent = nullptr);

    // The product as the form holds it (its id kept).
    Product product() const;
    void accept() override;

private:
    struct EffectRow {
        QComboBox* parameter;
        NumericField* dose;
        NumericField* rise;
        NumericField* volume;
    };

    Product product_;
    QStringList takenNames_;
    QLineEdit* name_;
    QComboBox* form_;
    std::array<EffectRow, kMostProductEffects> effects_{};
};
