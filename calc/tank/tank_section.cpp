#include "tank_section.h"

#include <QTabWidget>

#include "ui/page_builder.h"

void BuildTankSection(QTabWidget* pages) {
    pages->addTab(MakePage("TabSheet6"), QStringLiteral("Объем аквариума"));
    pages->addTab(MakePage("TabSheet3"), QStringLiteral("Толщина стекол"));
    pages->addTab(MakePage("TabSheet4"), QStringLiteral("Грунт"));
    // Water changes: a page that was never filled; its tab stays disabled.
    const int waterChanges = pages->addTab(MakePage("TabSheet9"), QStringLiteral("Подмены воды"));
    pages->widget(waterChanges)->setEnabled(false);
}
