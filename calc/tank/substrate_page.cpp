/*
 * Builds the page that computes the volume and mass of a substrate layer. The button handler
 * derives the volume from the three dimensions, then the mass from that volume and the density
 * field. Choosing a substrate does not enter the calculation directly: it only writes its density
 * into the field and locks or unlocks it. The change handlers empty both results, since the mass
 * depends on the volume too.
 */
#include "substrate_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "substrate.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// The constructor picks the fields by position, so these rows must stay in the order length,
// depth, layer.
const NumericSpec kDimensions[] = {
    {"SandRxSpinEdit1", "Длина аквариума (см.):", kInteger, 100, 0, 1000, 5},
    {"SandRxSpinEdit2", "Глубина аквариума (см.):", kInteger, 50, 0, 1000, 5},
    {"SandRxSpinEdit3", "Толщина слоя грунта (см.):", kInteger, 5, 0, 1000, 1},
};

// In the order of SubstrateKind.
const char* const kSubstrates[] = {
    "Произвольный",
    "Песок арагонитовый (Carib Sea): 1.66 (кг./л.)",
    "Песок кварцевый: 1.4 (кг./л.)",
    "Мраморная крошка: 2.7 (кг./л.)",
};

}  // namespace

SubstratePage::SubstratePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet4"));
    PageColumn column(this);
    NumericField* dimensions[std::size(kDimensions)];
    for (std::size_t i = 0; i < std::size(kDimensions); ++i) {
        dimensions[i] = column.addField(kDimensions[i]);
    }
    length_ = dimensions[0];
    depth_ = dimensions[1];
    layer_ = dimensions[2];

    substrate_ = new QComboBox(column.column());
    substrate_->setObjectName(QStringLiteral("SandComboBox1"));
    substrate_->setEditable(false);
    // Adding the first item to an empty list makes it current, so the page starts on the custom
    // substrate without SandComboBox1Change having run.
    for (const char* item : kSubstrates) {
        substrate_->addItem(QString::fromUtf8(item));
    }
    column.addWidget(MakeFieldLabel(QStringLiteral("Грунт:"), substrate_, column.column()));
    column.addWidget(substrate_);
    column.layout()->addSpacing(4);

    // Field settings are extended values: the step is 0.1 to full precision.
    density_ = column.addField({"SandRxSpinEdit4", "Плотность сухого грунта (кг./л.):", kFloat, 2.0,
                                0, 100, 0.1L, 2, "SandLabel1"});
    QPushButton* calculate = column.addButton("BitBtn18");
    volume_ = column.addResult({"SandEdit1", "Объем грунта (л.):"});
    mass_ = column.addResult({"SandEdit2", "Масса грунта (кг.):"});

    connect(length_, &QLineEdit::textChanged, this, &SubstratePage::SandRxSpinEdit1Change);
    connect(depth_, &QLineEdit::textChanged, this, &SubstratePage::SandRxSpinEdit2Change);
    connect(layer_, &QLineEdit::textChanged, this, &SubstratePage::SandRxSpinEdit3Change);
    connect(density_, &QLineEdit::textChanged, this, &SubstratePage::SandRxSpinEdit4Change);
    // Only the user's choices: every choice, even of the item already shown.
    connect(substrate_, &QComboBox::activated, this, &SubstratePage::SandComboBox1Change);
    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn18Click(); }); });
}

// A layer of 100 by 50 by 5 cm has 25 litres; at a density of 2 kg/l it weighs 50 kg. The mass
// uses the unrounded volume, not the two-decimal text shown.
void SubstratePage::BitBtn18Click() {
    const long double length = length_->value();
    const long double depth = depth_->value();
    const long double layer = layer_->value();
    const double volume = SubstrateVolume(length, depth, layer);
    volume_->setText(FormatFixedText(volume, 8, 2));
    // The density is whatever the field holds, whichever substrate is chosen.
    const double mass = SubstrateMass(density_->value(), volume);
    mass_->setText(FormatFixedText(mass, 8, 2));
}

void SubstratePage::SandComboBox1Change() {
    // The list index is cast straight to the enum, so a substrate added to one must be added to
    // the other at the same position.
    const auto kind = static_cast<SubstrateKind>(substrate_->currentIndex());
    density_->setEnabled(kind == SubstrateKind::Custom);
    // The custom kind has no density, so the field keeps its last number: after quartz sand it
    // still holds 1.4, now open to editing.
    if (const auto density = PresetDensity(kind)) {
        density_->setValue(*density);
    }
    // Cleared here as well because textChanged stays silent when the density text does not change,
    // as on a switch to the custom kind.
    volume_->clear();
    mass_->clear();
}

void SubstratePage::SandRxSpinEdit1Change() {
    volume_->clear();
    mass_->clear();
}
void SubstratePage::SandRxSpinEdit2Change() {
    volume_->clear();
    mass_->clear();
}
void SubstratePage::SandRxSpinEdit3Change() {
    volume_->clear();
    mass_->clear();
}
void SubstratePage::SandRxSpinEdit4Change() {
    volume_->clear();
    mass_->clear();
}
