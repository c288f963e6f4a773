#include "misc_section.h"

#include <QLabel>
#include <QTabWidget>

#include "ui/page_builder.h"

void BuildMiscSection(QTabWidget* pages) {
    QWidget* electricity = MakePage("TabSheet10");
    auto* priceLabel = new QLabel(QStringLiteral("Цена электроэнергии ($/кВт·ч):"), electricity);
    priceLabel->setObjectName(QStringLiteral("Label26"));
    pages->addTab(electricity, QStringLiteral("Потребление электроэнергии"));
    pages->addTab(MakePage("TabSheet11"), QStringLiteral("Мощность нагревателя"));
}
