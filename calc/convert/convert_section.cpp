#include "convert_section.h"

#include <QTabWidget>

#include "ui/page_builder.h"

void BuildConvertSection(QTabWidget* pages) {
    pages->addTab(MakePage("TabSheet13"), QStringLiteral("Общие"));
    pages->addTab(MakePage("TabSheet14"), QStringLiteral("Соленость"));
}
