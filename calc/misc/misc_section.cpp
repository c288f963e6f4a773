/*
 * Fills the tab control with two pages created without a parent, which addTab hands over to it.
 */
#include "misc_section.h"

#include <QTabWidget>

#include "electricity_page.h"
#include "heater_page.h"

void BuildMiscSection(QTabWidget* pages) {
    pages->addTab(new ElectricityPage, QStringLiteral("Потребление электроэнергии"));
    pages->addTab(new HeaterPage, QStringLiteral("Мощность нагревателя"));
}
