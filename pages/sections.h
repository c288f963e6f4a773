#pragma once

#include <functional>
#include <span>

class QTabWidget;
class QWidget;

// The four sections of the main window and their calculator pages, in the
// order of the section bar and of the tabs. A page is made empty with its
// name and filled by its fill function, at once for the first page shown,
// right after the first frame for the others. Adding a calculator means one
// line in its section's list of pages (sections.cpp) and its fill function
// here.

// The sections, numbered in the order of the section bar.
enum Section { Chemistry = 1, Aquarium = 2, Miscellaneous = 3, Conversion = 4 };

// The fill function of each page: builds the page's contents into `page`.
void FillCalciumPage(QWidget* page);
void FillBallingPage(QWidget* page);
void FillBufferPage(QWidget* page);
void FillNutrientsPage(QWidget* page);
void FillMagnesiumPage(QWidget* page);
void FillConsumptionPage(QWidget* page);
void FillCarbonatePage(QWidget* page);
void FillProductDosePage(QWidget* page);
void FillAmmoniaOxygenPage(QWidget* page);
void FillTankVolumePage(QWidget* page);
void FillGlassThicknessPage(QWidget* page);
void FillSubstratePage(QWidget* page);
void FillWaterChangePage(QWidget* page);
void FillTankShapesPage(QWidget* page);
void FillElectricityPage(QWidget* page);
void FillHeaterPage(QWidget* page);
void FillConvertersPage(QWidget* page);
void FillSalinityPage(QWidget* page);
void FillConductivityPage(QWidget* page);
void FillGravityPage(QWidget* page);

struct PageEntry {
    const char* name;        // the page's object name
    const char* caption;     // its tab caption
    void (*fill)(QWidget*);  // nullptr: a page that stays empty and disabled
};

struct SectionEntry {
    int id;                   // the section's number, 1..4 (Section)
    const char* key;          // its group in the settings file
    const char* button;       // the object name of its button in the section bar
    const char* caption;      // the button's caption
    int buttonLeft;           // the button's place in the section bar
    const char* pageControl;  // the object name of its page control
    std::span<const PageEntry> pages;
    int designedPage;  // the page in front before the first activation
};

// The sections, in the order of the section bar.
std::span<const SectionEntry> Sections();

// A page control with the section's pages, each made empty with its name and
// tab, showing its designed page. The pages get their contents from
// FillSectionPages.
QTabWidget* MakeSectionPages(const SectionEntry& section, QWidget* parent = nullptr);
// Fills the pages of such a page control, from the page at `first` on;
// `filled`, when given, gets each page right after its fill function.
void FillSectionPages(QTabWidget* pages, const SectionEntry& section, int first = 0,
                      const std::function<void(QWidget* page)>& filled = {});
