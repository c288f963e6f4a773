/*
 * Builds the page that computes a rectangular tank's water volume and outer volume. The
 * constructor lays out five inputs and two results inside a group box, and the button handler
 * reads the inputs and fills both results. No input is connected to a handler, so the results
 * change only on a click.
 */
#include "tank_volume_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <iterator>

#include "tank_volume.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"

namespace {

// The gap and the glass have no limits: negative values are taken as typed.
const NumericSpec kFields[] = {
    {"AquaVolumeRxSpinEdit1", "Длина (см.):", kInteger, 100, 10, 1000, 5},
    {"AquaVolumeRxSpinEdit2", "Глубина (см.):", kInteger, 50, 10, 1000, 5},
    {"AquaVolumeRxSpinEdit3", "Высота (см.):", kInteger, 50, 10, 1000, 5},
    {"AquaVolumeRxSpinEdit4", "Недолив воды (см.):", kInteger, 6, 0, 0, 1},
    {"AquaVolumeRxSpinEdit5", "Толщина стекла (мм.):", kInteger, 12, 0, 0, 1},
};

}  // namespace

TankVolumePage::TankVolumePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet6"));
    // The group box takes the full height of the page at its left.
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(6, 4, 6, 4);
    auto* box = new QGroupBox(QStringLiteral("Основное"), this);
    pageLayout->addWidget(box);
    // The stretch takes the spare width; without it the box would spread across the page.
    pageLayout->addStretch(1);

    // The column must come first: it gives the box the layout whose margins are set next.
    PageColumn column(box);
    box->layout()->setContentsMargins(8, 2, 8, 2);
    NumericField* fields[std::size(kFields)];
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        fields[i] = column.addField(kFields[i]);
    }
    // These indexes follow the row order of kFields.
    length_ = fields[0];
    depth_ = fields[1];
    height_ = fields[2];
    gap_ = fields[3];
    glass_ = fields[4];
    QPushButton* calculate = column.addButton("BitBtn2");
    outerVolume_ = column.addResult({"AquaVolumeEdit2", "Объем по внешним габаритам (л.):"});
    waterVolume_ = column.addResult({"AquaVolumeEdit1", "Объем воды (л.):"});

    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn2Click(); }); });
}

// For 100 by 50 by 50 cm, a 6 cm gap and 12 mm glass, the inside measures 97.6 by 47.6 cm with
// 42.8 cm of water, about 198.84 litres, against 250 litres outside. Gap and glass affect only the
// water volume.
void TankVolumePage::BitBtn2Click() {
    const long double length = length_->value();
    const long double depth = depth_->value();
    const long double height = height_->value();
    const long double gap = gap_->value();
    const long double glass = glass_->value();
    waterVolume_->setText(
        FormatFixedText(TankWaterVolume(length, depth, height, gap, glass), 8, 2));
    outerVolume_->setText(FormatFixedText(TankOuterVolume(length, depth, height), 8, 2));
}
