#include "sections.h"

#include <QTabWidget>

#include "ui/fonts.h"
#include "ui/interface_text.h"

namespace {

const PageEntry kChemistryPages[] = {
    {"TabSheet2", QT_TRANSLATE_NOOP("Pages", "Добавки кальция"), &FillCalciumPage},
    {"TabSheet1", QT_TRANSLATE_NOOP("Pages", "Баллинг-метод"), &FillBallingPage},
    {"TabSheet8", QT_TRANSLATE_NOOP("Pages", "Буфер (KH)"), &FillBufferPage},
    {"TabSheet5", QT_TRANSLATE_NOOP("Pages", "Удобрения/микроэлементы"), &FillNutrientsPage},
    {"MagnesiumPage", QT_TRANSLATE_NOOP("Pages", "Магний"), &FillMagnesiumPage},
    {"ConsumptionPage", QT_TRANSLATE_NOOP("Pages", "Расход (Баллинг)"), &FillConsumptionPage},
    {"CarbonatePage", QT_TRANSLATE_NOOP("Pages", "Карбонатная система"), &FillCarbonatePage},
    {"ProductDosePage", QT_TRANSLATE_NOOP("Pages", "Препараты"), &FillProductDosePage},
};

const PageEntry kAquariumPages[] = {
    {"TabSheet6", QT_TRANSLATE_NOOP("Pages", "Объем аквариума"), &FillTankVolumePage},
    {"TabSheet3", QT_TRANSLATE_NOOP("Pages", "Толщина стекол"), &FillGlassThicknessPage},
    {"TabSheet4", QT_TRANSLATE_NOOP("Pages", "Грунт"), &FillSubstratePage},
    {"TabSheet9", QT_TRANSLATE_NOOP("Pages", "Подмены воды"), &FillWaterChangePage},
    {"TankShapesPage", QT_TRANSLATE_NOOP("Pages", "Другие формы"), &FillTankShapesPage},
};

const PageEntry kMiscellaneousPages[] = {
    {"TabSheet10", QT_TRANSLATE_NOOP("Pages", "Потребление электроэнергии"), &FillElectricityPage},
    {"TabSheet11", QT_TRANSLATE_NOOP("Pages", "Мощность нагревателя"), &FillHeaterPage},
};

const PageEntry kConversionPages[] = {
    {"TabSheet13", QT_TRANSLATE_NOOP("Pages", "Общие"), &FillConvertersPage},
    {"TabSheet14", QT_TRANSLATE_NOOP("Pages", "Соленость"), &FillSalinityPage},
    {"ConductivityPage", QT_TRANSLATE_NOOP("Pages", "Электропроводность"), &FillConductivityPage},
    {"GravityPage", QT_TRANSLATE_NOOP("Pages", "Удельный вес"), &FillGravityPage},
};

const SectionEntry kSections[] = {
    {1, "Chemistry", "ChemButtonPanel", QT_TRANSLATE_NOOP("Pages", "Химия"), 9, "ChemPageControl",
     kChemistryPages, 0},
    {2, "Aquarium", "AquaButtonPanel", QT_TRANSLATE_NOOP("Pages", "Аквариум"), 203,
     "AquariumPageControl", kAquariumPages, 0},
    {3, "Miscellaneous", "DifferentButtonPanel", QT_TRANSLATE_NOOP("Pages", "Разное"), 398,
     "DifferentPageControl", kMiscellaneousPages, 1},
    {4, "Conversion", "ConvertButtonPanel", QT_TRANSLATE_NOOP("Pages", "Конвертация"), 593,
     "ConvertPageControl", kConversionPages, 1},
};

}  // namespace

std::span<const SectionEntry> Sections() {
    return kSections;
}

QTabWidget* MakeSectionPages(const SectionEntry& section, QWidget* parent) {
    auto* pages = new QTabWidget(parent);
    pages->setObjectName(QString::fromLatin1(section.pageControl));
    pages->setFont(SansSerifFont(11));
    // Tabs wider than the section scroll under arrows and keep their
    // captions whole; while they fit, the bar has no arrows.
    pages->setUsesScrollButtons(true);
    pages->setElideMode(Qt::ElideNone);
    for (const PageEntry& entry : section.pages) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(entry.name));
        page->setEnabled(entry.fill != nullptr);
        KeepTabText(pages, pages->addTab(page, QString()), PageText(entry.caption));
    }
    pages->setCurrentIndex(section.designedPage);
    return pages;
}

void FillSectionPages(QTabWidget* pages, const SectionEntry& section, int first,
                      const std::function<void(QWidget* page)>& filled) {
    for (int i = first; i < static_cast<int>(section.pages.size()); ++i) {
        if (section.pages[i].fill) {
            section.pages[i].fill(pages->widget(i));
            if (filled) {
                filled(pages->widget(i));
            }
        }
    }
}
