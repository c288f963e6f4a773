// "Грунт": the volume and the mass of a substrate layer.
#include "calc/tank/substrate.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// Field, List and Result are unscoped, so their enumerators share one scope and no name can serve
// twice: the layer's thickness is Layer, the computed amount Volume.
enum Field { Length, Depth, Layer, Density };
enum List { Substrate };
enum Result { Volume, Mass };

const PageDescription kSubstratePage = {
    .items =
        {
            NumericSpec{"SandRxSpinEdit1", QT_TRANSLATE_NOOP("Pages", "Длина аквариума (см.):"),
                        kInteger, 100, 0, 1000, 5},
            NumericSpec{"SandRxSpinEdit2", QT_TRANSLATE_NOOP("Pages", "Глубина аквариума (см.):"),
                        kInteger, 50, 0, 1000, 5},
            NumericSpec{"SandRxSpinEdit3", QT_TRANSLATE_NOOP("Pages", "Толщина слоя грунта (см.):"),
                        kInteger, 5, 0, 1000, 1},
            ChoiceListSpec{
                "SandComboBox1",
                QT_TRANSLATE_NOOP("Pages", "Грунт:"),
                {{"custom", QT_TRANSLATE_NOOP("Pages", "Произвольный"), int(SubstrateKind::Custom)},
                 {"aragonite-sand",
                  QT_TRANSLATE_NOOP("Pages", "Песок арагонитовый (Carib Sea): 1.66 (кг./л.)"),
                  int(SubstrateKind::AragoniteSand)},
                 {"quartz-sand", QT_TRANSLATE_NOOP("Pages", "Песок кварцевый: 1.4 (кг./л.)"),
                  int(SubstrateKind::QuartzSand)},
                 {"marble-chips", QT_TRANSLATE_NOOP("Pages", "Мраморная крошка: 2.7 (кг./л.)"),
                  int(SubstrateKind::MarbleChips)}}},
            // Field settings are extended values: the step is 0.1 to full precision.
            NumericSpec{"SandRxSpinEdit4",
                        QT_TRANSLATE_NOOP("Pages", "Плотность сухого грунта (кг./л.):"), kFloat,
                        2.0, 0, 100, 0.1L, 2, "SandLabel1"},
            ButtonSpec{"BitBtn18"},
            PageResultSpec{"SandEdit1", QT_TRANSLATE_NOOP("Pages", "Объем грунта (л.):"), {2}},
            PageResultSpec{"SandEdit2", QT_TRANSLATE_NOOP("Pages", "Масса грунта (кг.):"), {2}},
        },
    .enums =
        {
            .fields = {{Length, "SandRxSpinEdit1"},
                       {Depth, "SandRxSpinEdit2"},
                       {Layer, "SandRxSpinEdit3"},
                       {Density, "SandRxSpinEdit4"}},
            .lists = {{Substrate, "SandComboBox1"}},
            .results = {{Volume, "SandEdit1"}, {Mass, "SandEdit2"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The three sizes are in centimetres and the result is shown in litres: a layer of 100
            // by 50 by 5 cm is 25 000 cubic centimetres, or 25 l.
            const double volume =
                SubstrateVolume(in.number(Length), in.number(Depth), in.number(Layer));
            // The mass below is computed from the local value, not from the text shown here, so
            // the two decimals of this result do not round the mass.
            out.write(Volume, volume);
            // The density is whatever the field holds, whichever substrate is chosen.
            out.write(Mass, SubstrateMass(in.number(Density), volume));
            return Outcome::Done;
        },
    // A preset substrate sets its density and locks the field.
    .follow =
        [](PageControls& page) {
            // The choice comes back as the enum value kept as an int with the list item. The
            // item's key, such as "quartz-sand", plays no part here.
            const auto kind = page.choice<SubstrateKind>(Substrate);
            // Both states are set by the one comparison, so going from a preset back to Custom
            // unlocks the field again.
            page.setFieldEnabled(Density, kind == SubstrateKind::Custom);
            // This asks whether there is a preset, not whether it is nonzero; with none, the field
            // keeps the number it had. The list's texts quote densities too, such as 1.4 for
            // quartz sand, so a preset and its text have to change together.
            if (const auto density = PresetDensity(kind)) {
                page.setFieldValue(Density, *density);
            }
        },
    // Wide enough for the longest substrate of the list.
    .columnWidth = 310,
};

}  // namespace

void FillSubstratePage(QWidget* page) {
    BuildCalculatorPage(page, kSubstratePage);
}
