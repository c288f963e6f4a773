#include "sections.h"

#include <QTabWidget>

#include "ui/fonts.h"

namespace {

const PageEntry kChemistryPages[] = {
    {"TabSheet2", "Добавки кальция", &FillCalciumPage},
    {"TabSheet1", "Баллинг-метод", &FillBallingPage},
    {"TabSheet8", "Буфер (KH)", &FillBufferPage},
    {"TabSheet5", "Удобрения/микроэлементы", &FillNutrientsPage},
    {"MagnesiumPage", "Магний", &FillMagnesiumPage},
    {"ConsumptionPage", "Расход (Баллинг)", &FillConsumptionPage},
    {"CarbonatePage", "Карбонатная система", &FillCarbonatePage},
    {"ProductDosePage", "Препараты", &FillProductDosePage},
};

const PageEntry kAquariumPages[] = {
    {"TabSheet6", "Объем аквариума", &FillTankVolumePage},
    {"TabSheet3", "Толщина стекол", &FillGlassThicknessPage},
    {"TabSheet4", "Грунт", &FillSubstratePage},
    {"TabSheet9", "Подмены воды", &FillWaterChangePage},
    {"TankShapesPage", "Другие формы", &FillTankShapesPage},
};

const PageEntry kMiscellaneousPages[] = {
    {"TabSheet10", "Потребление электроэнергии", &FillElectricityPage},
    {"TabSheet11", "Мощность нагревателя", &FillHeaterPage},
};

const PageEntry kConversionPages[] = {
    {"TabSheet13", "Общие", &FillConvertersPage},
    {"TabSheet14", "Соленость", &FillSalinityPage},
    {"ConductivityPage", "Электропроводность", &FillConductivityPage},
    {"GravityPage", "Удельный вес", &FillGravityPage},
};

const SectionEntry kSections[] = {
    {1, "Chemistry", "ChemButtonPanel", "Химия", 9, "ChemPageControl", kChemistryPages, 0},
    {2, "Aquarium", "AquaButtonPanel", "Аквариум", 203, "AquariumPageControl", kAquariumPages, 0},
    {3, "Miscellaneous", "DifferentButtonPanel", "Разное", 398, "DifferentPageControl",
     kMiscellaneousPages, 1},
    {4, "Conversion", "ConvertButtonPanel", "Конвертация", 593, "ConvertPageControl",
     kConversionPages, 1},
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
        pages->addTab(page, QString::fromUtf8(entry.caption));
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
