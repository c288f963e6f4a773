/*
 * Keeps the tables of sections and calculator pages and turns a section into a tab widget, in two
 * stages. MakeSectionPages adds one empty named page per table entry and the list button, then
 * brings the designed page to the front; FillSectionPages later runs the entries' fill functions
 * on those widgets. What joins the stages is position: tab i, menu choice i and section.pages[i]
 * are the same page, so tabs must stay in table order. The tables hold source texts, which are
 * translated only when KeepText or KeepTabText shows them.
 */
#include "sections.h"

#include <QActionGroup>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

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
    {"AmmoniaOxygenPage", QT_TRANSLATE_NOOP("Pages", "Аммиак и кислород"), &FillAmmoniaOxygenPage},
};

const PageEntry kAquariumPages[] = {
    {"TabSheet6", QT_TRANSLATE_NOOP("Pages", "Объем аквариума"), &FillTankVolumePage},
    {"TabSheet3", QT_TRANSLATE_NOOP("Pages", "Толщина стекол"), &FillGlassThicknessPage},
    {"TabSheet4", QT_TRANSLATE_NOOP("Pages", "Грунт"), &FillSubstratePage},
    {"TabSheet9", QT_TRANSLATE_NOOP("Pages", "Подмены воды"), &FillWaterChangePage},
    {"TankShapesPage", QT_TRANSLATE_NOOP("Pages", "Другие формы"), &FillTankShapesPage},
};

// The order here is the tab order, and designedPage in kSections is an index into it, so putting a
// page in front of the designed one means raising that index too.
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

// The last number of each entry counts from zero: 1 in Miscellaneous brings FillHeaterPage's tab
// to the front, not FillElectricityPage's. The ids count from one, so id 3 stands at index 2.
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

// A button at the right end of the tab bar whose menu lists the section's
// pages by their captions, the page in front checked: with more tabs than
// the bar shows at once, every page is one choice away. A choice makes the
// page current as a click on its tab does.
void AddPageList(QTabWidget* pages, const SectionEntry& section) {
    auto* button = new QToolButton(pages);
    // The names derive from the page control's, so that must be set already: ChemPageControl gives
    // ChemPageControlListButton and ChemPageControlListMenu.
    button->setObjectName(pages->objectName() + QStringLiteral("ListButton"));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    // The arrow says what the button does; Qt's second, smaller arrow for a
    // button with a menu would repeat it.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    KeepText(button, QStringLiteral("toolTip"),
             PageText(QT_TRANSLATE_NOOP("Pages", "Все страницы раздела")),
             [button](const QString& text) {
                 button->setToolTip(text);
                 // The button shows an arrow and no text, so assistive tools get its name from
                 // here.
                 button->setAccessibleName(text);
             });
    auto* menu = new QMenu(button);
    menu->setObjectName(pages->objectName() + QStringLiteral("ListMenu"));
    // An action group is exclusive by default: checking one choice unchecks the one before.
    auto* choices = new QActionGroup(menu);
    for (int i = 0; i < static_cast<int>(section.pages.size()); ++i) {
        QAction* choice = menu->addAction(QString());
        KeepText(choice, PageText(section.pages[i].caption));
        choice->setCheckable(true);
        choice->setEnabled(section.pages[i].fill != nullptr);
        choices->addAction(choice);
        // triggered comes from the user's choice and not from setChecked, so the check mark set by
        // checkCurrent does not switch pages again.
        QObject::connect(choice, &QAction::triggered, pages,
                         [pages, i] { pages->setCurrentIndex(i); });
    }
    const auto checkCurrent = [choices](int index) {
        // The index is -1 when the tab widget has no current page.
        if (index >= 0 && index < choices->actions().size()) {
            choices->actions()[index]->setChecked(true);
        }
    };
    QObject::connect(pages, &QTabWidget::currentChanged, menu, checkCurrent);
    // The tabs exist already, so the page now in front has sent its signal before the connection
    // was made; its choice is checked by hand.
    checkCurrent(pages->currentIndex());
    // setMenu does not take ownership; the menu is deleted with the button, its parent.
    button->setMenu(menu);
    pages->setCornerWidget(button, Qt::TopRightCorner);
}

}  // namespace

std::span<const SectionEntry> Sections() {
    // The span points into static tables, so it and the entries stay valid for the whole run.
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
    AddPageList(pages, section);
    // Comes after AddPageList so that currentChanged moves the check mark as well: from 0 to 1 for
    // Conversion, while for Chemistry the index stays 0 and no signal is sent.
    pages->setCurrentIndex(section.designedPage);
    return pages;
}

void FillSectionPages(QTabWidget* pages, const SectionEntry& section, int first,
                      const std::function<void(QWidget* page)>& filled) {
    // With five pages and first = 3, pages 3 and 4 are filled; a first past the end fills none.
    // Nothing records which pages are done, so the caller must not pass the same page twice.
    for (int i = first; i < static_cast<int>(section.pages.size()); ++i) {
        if (section.pages[i].fill) {
            section.pages[i].fill(pages->widget(i));
            if (filled) {
                filled(pages->widget(i));
            }
        }
    }
}
