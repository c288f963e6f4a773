/*
 * Fills the given tab control with two newly made pages, the general converters first.
 */
#include "convert_section.h"

#include <QTabWidget>

#include "converters_page.h"
#include "salinity_page.h"

void BuildConvertSection(QTabWidget* pages) {
    pages->addTab(new ConvertersPage, QStringLiteral("Общие"));
    pages->addTab(new SalinityPage, QStringLiteral("Соленость"));
}
