#include "tank_section.h"

#include <QTabWidget>

#include "ui/page_builder.h"

#include "glass_thickness_page.h"
#include "substrate_page.h"
#include "tank_volume_page.h"

void BuildTankSection(QTabWidget* pages) {
    pages->addTab(new TankVolumePage, QStringLiteral("Объем аквариума"));
    pages->addTab(new GlassThicknessPage, QStringLiteral("Толщина стекол"));
    pages->addTab(new SubstratePage, QStringLiteral("Грунт"));
    // Water changes: a page that was never filled. The page is disabled, but
    // its tab still brings it to the front.
    const int waterChanges = pages->addTab(MakePage("TabSheet9"), QStringLiteral("Подмены воды"));
    pages->widget(waterChanges)->setEnabled(false);
}
