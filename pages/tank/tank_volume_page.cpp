// "Объем аквариума": the water volume and the outer volume of a rectangular
// glass tank.
#include <QGroupBox>
#include <QHBoxLayout>

#include "calc/tank/tank_volume.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

enum Field { Length, Depth, Height, Gap, Glass };
enum Result { OuterVolume, WaterVolume };

const PageDescription kTankVolumePage = {
    // The gap and the glass have no limits: negative values are taken as typed.
    .items =
        {
            NumericSpec{"AquaVolumeRxSpinEdit1", QT_TRANSLATE_NOOP("Pages", "Длина (см.):"),
                        kInteger, 100, 10, 1000, 5},
            NumericSpec{"AquaVolumeRxSpinEdit2", QT_TRANSLATE_NOOP("Pages", "Глубина (см.):"),
                        kInteger, 50, 10, 1000, 5},
            NumericSpec{"AquaVolumeRxSpinEdit3", QT_TRANSLATE_NOOP("Pages", "Высота (см.):"),
                        kInteger, 50, 10, 1000, 5},
            NumericSpec{"AquaVolumeRxSpinEdit4", QT_TRANSLATE_NOOP("Pages", "Недолив воды (см.):"),
                        kInteger, 6, 0, 0, 1},
            NumericSpec{"AquaVolumeRxSpinEdit5",
                        QT_TRANSLATE_NOOP("Pages", "Толщина стекла (мм.):"), kInteger, 12, 0, 0, 1},
            ButtonSpec{"BitBtn2"},
            PageResultSpec{"AquaVolumeEdit2",
                           QT_TRANSLATE_NOOP("Pages", "Объем по внешним габаритам (л.):"),
                           {2}},
            PageResultSpec{"AquaVolumeEdit1", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"), {2}},
        },
    .enums =
        {
            .fields = {{Length, "AquaVolumeRxSpinEdit1"},
                       {Depth, "AquaVolumeRxSpinEdit2"},
                       {Height, "AquaVolumeRxSpinEdit3"},
                       {Gap, "AquaVolumeRxSpinEdit4"},
                       {Glass, "AquaVolumeRxSpinEdit5"}},
            .results = {{OuterVolume, "AquaVolumeEdit2"}, {WaterVolume, "AquaVolumeEdit1"}},
        },
    // The water volume is written first.
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            const long double length = in.number(Length);
            const long double depth = in.number(Depth);
            const long double height = in.number(Height);
            out.write(WaterVolume,
                      TankWaterVolume(length, depth, height, in.number(Gap), in.number(Glass)));
            out.write(OuterVolume, TankOuterVolume(length, depth, height));
            return Outcome::Done;
        },
    // A group box takes the full height of the page at its left.
    .frame = [](QWidget* page) -> QWidget* {
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(6, 4, 6, 4);
        auto* box = new QGroupBox(page);
        KeepText(box, PageText(QT_TRANSLATE_NOOP("Pages", "Основное")));
        pageLayout->addWidget(box);
        pageLayout->addStretch(1);
        return box;
    },
    .margins = {8, 2, 8, 2},
    // Five fields, the button and two results fill the section's height.
    .compact = true,
};

}  // namespace

void FillTankVolumePage(QWidget* page) {
    BuildCalculatorPage(page, kTankVolumePage);
}
