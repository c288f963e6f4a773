// "Другие формы": the water volume of tanks that are not rectangular.
#include "calc/tank/tank_shapes.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// What SizeA means depends on the shape: a diameter, a radius, a side or a length. SizeB is the
// depth at the side walls and SizeC the bulge of the front.
enum Field { SizeA, SizeB, SizeC, Height, Gap };
enum Group { Shape };
enum Result { Volume };

const PageDescription kTankShapesPage = {
    .items =
        {
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Форма:"),
                {{"ShapeCylinderRadio", QT_TRANSLATE_NOOP("Pages", "Цилиндр"),
                  int(TankShape::Cylinder), true},
                 {"ShapeCornerRadio", QT_TRANSLATE_NOOP("Pages", "Угловой (четверть круга)"),
                  int(TankShape::Corner)},
                 {"ShapeHexagonRadio", QT_TRANSLATE_NOOP("Pages", "Шестигранный"),
                  int(TankShape::Hexagon)},
                 {"ShapeBowFrontRadio", QT_TRANSLATE_NOOP("Pages", "С выпуклой передней стенкой"),
                  int(TankShape::BowFront)}}},
            NumericSpec{"ShapeSizeAEdit", QT_TRANSLATE_NOOP("Pages", "Диаметр (см.):"), kFloat,
                        50.0L, 0, 1000, 1, 1},
            NumericSpec{"ShapeSizeBEdit",
                        QT_TRANSLATE_NOOP("Pages", "Глубина у боковых стенок (см.):"), kFloat,
                        40.0L, 0, 1000, 1, 1},
            NumericSpec{"ShapeSizeCEdit",
                        QT_TRANSLATE_NOOP("Pages", "Выпуклость передней стенки (см.):"), kFloat,
                        10.0L, 0, 1000, 1, 1},
            NumericSpec{"ShapeHeightEdit", QT_TRANSLATE_NOOP("Pages", "Высота (см.):"), kFloat,
                        50.0L, 0, 1000, 1, 1},
            NumericSpec{"ShapeGapEdit", QT_TRANSLATE_NOOP("Pages", "Не доливается до верха (см.):"),
                        kFloat, 2.0L, 0, 1000, 0.5L, 1},
            NextColumn{},
            ButtonSpec{"ShapeCalculateButton"},
            PageResultSpec{
                "ShapeVolumeResult", QT_TRANSLATE_NOOP("Pages", "Объем воды (л.):"), {2}},
        },
    .enums =
        {
            .fields = {{SizeA, "ShapeSizeAEdit"},
                       {SizeB, "ShapeSizeBEdit"},
                       {SizeC, "ShapeSizeCEdit"},
                       {Height, "ShapeHeightEdit"},
                       {Gap, "ShapeGapEdit"}},
            .groups = {{Shape, "ShapeCylinderRadio"}},
            .results = {{Volume, "ShapeVolumeResult"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // All five sizes are passed for every shape, SizeB and SizeC too while follow keeps
            // their fields disabled. They are all plain numbers, so the compiler would not notice
            // two of them swapped: the order has to be kept by hand.
            const auto volume =
                TankShapeVolume(in.option<TankShape>(Shape), in.number(SizeA), in.number(SizeB),
                                in.number(SizeC), in.number(Height), in.number(Gap));
            // An empty result is the refusal, and no volume is written then. A volume of 0 is
            // still a value and passes this test.
            if (!volume) {
                return Outcome::Refused;  // the bulge would overhang the side walls
            }
            out.write(Volume, *volume);
            return Outcome::Done;
        },
    // The first size is what the shape is measured by; only the bow front has
    // the other two.
    .follow =
        [](PageControls& page) {
            const auto shape = page.option<TankShape>(Shape);
            // The switch below has no default, so this start value is what a shape outside its
            // four cases would show; without it the pointer would be uninitialised there.
            // QT_TRANSLATE_NOOP only marks a text for translation and yields the literal itself,
            // so the pointer stays valid after the switch.
            const char* label = QT_TRANSLATE_NOOP("Pages", "Диаметр (см.):");
            // A shape added to TankShape needs a case of its own here, or SizeA would carry the
            // cylinder's label.
            switch (shape) {
                case TankShape::Cylinder:
                    label = QT_TRANSLATE_NOOP("Pages", "Диаметр (см.):");
                    break;
                case TankShape::Corner:
                    label = QT_TRANSLATE_NOOP("Pages", "Радиус (см.):");
                    break;
                case TankShape::Hexagon:
                    label = QT_TRANSLATE_NOOP("Pages", "Сторона (см.):");
                    break;
                case TankShape::BowFront:
                    label = QT_TRANSLATE_NOOP("Pages", "Длина (см.):");
                    break;
            }
            // The label is handed over as the untranslated source text.
            page.setFieldLabel(SizeA, label);
            // Each run sets both fields for the shape at hand: choosing the bow front enables
            // them, and choosing another shape disables them again.
            page.setFieldEnabled(SizeB, shape == TankShape::BowFront);
            page.setFieldEnabled(SizeC, shape == TankShape::BowFront);
        },
    .margins = {8, 4, 8, 4},
    .compact = true,
};

}  // namespace

void FillTankShapesPage(QWidget* page) {
    BuildCalculatorPage(page, kTankShapesPage);
}
