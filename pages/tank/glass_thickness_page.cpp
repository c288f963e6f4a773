// "Толщина стекол": the recommended glass thickness from the tables.
#include "calc/tank/glass_thickness.h"
#include "pages/page_engine.h"
#include "pages/sections.h"

namespace {

// The maps under .enums tie each enumerator to a control's object name, so calculate asks for
// Length and gets the number of GlassThicknessRxSpinEdit1. The unnamed namespace keeps these names
// apart from the same ones in the other pages.
enum Field { Length, Height };
// A group goes by the object name of its first button: Material is tied to
// GlassThicknessRadioButton1, although the second button belongs to it too.
enum Group { Material, Construction };
enum Result { Thickness };

// Object names stand here twice, under .items and under .enums, and have to agree. They are also
// part of the settings file's keys, so a renamed control needs an entry in
// settings/key_aliases.cpp to keep what users stored.
const PageDescription kGlassThicknessPage = {
    .items =
        {
            NumericSpec{"GlassThicknessRxSpinEdit1",
                        QT_TRANSLATE_NOOP("Pages", "Длина аквариума (см.):"), kInteger, 100, 10,
                        2500, 5},
            // One decimal place is set, but an integer field writes none.
            NumericSpec{"GlassThicknessRxSpinEdit2",
                        QT_TRANSLATE_NOOP("Pages", "Высота аквариума (см.):"), kInteger, 50, 10,
                        110, 5, 1},
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Материал"),
                {{"GlassThicknessRadioButton1", QT_TRANSLATE_NOOP("Pages", "Силикат (Стекло)"),
                  int(PaneMaterial::SilicateGlass), true},
                 {"GlassThicknessRadioButton2", QT_TRANSLATE_NOOP("Pages", "Акрил (Оргстекло)"),
                  int(PaneMaterial::Acrylic), false, false}}},
            OptionGroupSpec{
                QT_TRANSLATE_NOOP("Pages", "Конструктив"),
                {{"GlassThicknessRadioButton3", QT_TRANSLATE_NOOP("Pages", "Отбортовки, стяжки"),
                  int(TankConstruction::RimsAndBraces), true},
                 {"GlassThicknessRadioButton4",
                  QT_TRANSLATE_NOOP("Pages", "Без отбортовок и стяжек"),
                  int(TankConstruction::Unbraced)}}},
            ButtonSpec{"BitBtn17"},
            PageResultSpec{.name = "GlassThicknessEdit1",
                           .label = QT_TRANSLATE_NOOP("Pages", "Рекомендуемая толщина (мм.):"),
                           .format = {.wholeNumber = true},
                           .enabled = false},
        },
    .enums =
        {
            .fields = {{Length, "GlassThicknessRxSpinEdit1"},
                       {Height, "GlassThicknessRxSpinEdit2"}},
            .groups = {{Material, "GlassThicknessRadioButton1"},
                       {Construction, "GlassThicknessRadioButton3"}},
            .results = {{Thickness, "GlassThicknessEdit1"}},
        },
    .emptying = Emptying::AnyInput,
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // Length and height go in as centimetres and the thickness is shown in millimetres, as
            // the labels say. Each option keeps its enum value as an int, and in.option gives the
            // chosen one back in its enum type: SilicateGlass and RimsAndBraces for the first
            // buttons.
            out.write(Thickness,
                      RecommendedGlassThickness(in.number(Length), in.number(Height),
                                                in.option<PaneMaterial>(Material),
                                                in.option<TankConstruction>(Construction)));
            return Outcome::Done;
        },
};

}  // namespace

void FillGlassThicknessPage(QWidget* page) {
    BuildCalculatorPage(page, kGlassThicknessPage);
}
