/*
 * Builds the page that turns a tank's length, height, pane material and construction into a glass
 * thickness. The constructor creates the inputs and wires them; a click on the button reads them
 * at that moment, asks RecommendedGlassThickness and writes the number out. The change handlers
 * only clear the result, so a figure on screen belongs to the inputs beside it until the next
 * click.
 */
#include "glass_thickness_page.h"

#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "glass_thickness.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

GlassThicknessPage::GlassThicknessPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet3"));
    PageColumn column(this);
    // The length may go past what the tables cover: 250 cm falls in the 2500 mm band, beyond the
    // last band of either construction, and the answer is then 0.
    length_ = column.addField(
        {"GlassThicknessRxSpinEdit1", "Длина аквариума (см.):", kInteger, 100, 10, 2500, 5});
    // One decimal place is set, but an integer field writes none.
    height_ = column.addField(
        {"GlassThicknessRxSpinEdit2", "Высота аквариума (см.):", kInteger, 50, 10, 110, 5, 1});
    const auto materials =
        column.addOptions(QStringLiteral("Материал"),
                          {{"GlassThicknessRadioButton1", "Силикат (Стекло)", true},
                           {"GlassThicknessRadioButton2", "Акрил (Оргстекло)", false, false}});
    silicate_ = materials[0];
    acrylic_ = materials[1];
    const auto constructions = column.addOptions(
        QStringLiteral("Конструктив"), {{"GlassThicknessRadioButton3", "Отбортовки, стяжки", true},
                                        {"GlassThicknessRadioButton4", "Без отбортовок и стяжек"}});
    braced_ = constructions[0];
    unbraced_ = constructions[1];
    QPushButton* calculate = column.addButton("BitBtn17");
    result_ = column.addResult({"GlassThicknessEdit1", "Рекомендуемая толщина (мм.):"});
    result_->setEnabled(false);

    // Connected after result_ is assigned, because the handlers use it, and after the fields have
    // their starting values.
    connect(length_, &QLineEdit::textChanged, this,
            &GlassThicknessPage::GlassThicknessRxSpinEdit1Change);
    connect(height_, &QLineEdit::textChanged, this,
            &GlassThicknessPage::GlassThicknessRxSpinEdit2Change);
    // An option's handler runs when it becomes selected.
    const std::pair<QRadioButton*, void (GlassThicknessPage::*)()> options[] = {
        {silicate_, &GlassThicknessPage::GlassThicknessRadioButton1Click},
        {acrylic_, &GlassThicknessPage::GlassThicknessRadioButton2Click},
        {braced_, &GlassThicknessPage::GlassThicknessRadioButton3Click},
        {unbraced_, &GlassThicknessPage::GlassThicknessRadioButton4Click},
    };
    for (const auto& [option, click] : options) {
        // toggled fires for the option being switched off as well as for the one switched on; the
        // test keeps one handler call per switch.
        connect(option, &QRadioButton::toggled, this, [this, handler = click](bool selected) {
            if (selected) {
                (this->*handler)();
            }
        });
    }
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn17Click(); }); });
}

// With 100 by 50 cm, silicate glass and braces, the length rounds to the 1000 mm band and the
// height to the 500 mm band, which gives 8. Where no thickness is recommended, as for acrylic, the
// field shows a plain "0" and not an empty text.
void GlassThicknessPage::BitBtn17Click() {
    const PaneMaterial material =
        silicate_->isChecked() ? PaneMaterial::SilicateGlass : PaneMaterial::Acrylic;
    const TankConstruction construction =
        braced_->isChecked() ? TankConstruction::RimsAndBraces : TankConstruction::Unbraced;
    const long double length = length_->value();
    const long double height = height_->value();
    const int thickness = RecommendedGlassThickness(length, height, material, construction);
    result_->setText(QString::number(thickness));
}

void GlassThicknessPage::GlassThicknessRxSpinEdit1Change() {
    result_->clear();
}
void GlassThicknessPage::GlassThicknessRxSpinEdit2Change() {
    result_->clear();
}
void GlassThicknessPage::GlassThicknessRadioButton1Click() {
    result_->clear();
}
void GlassThicknessPage::GlassThicknessRadioButton2Click() {
    result_->clear();
}
void GlassThicknessPage::GlassThicknessRadioButton3Click() {
    result_->clear();
}
void GlassThicknessPage::GlassThicknessRadioButton4Click() {
    result_->clear();
}
