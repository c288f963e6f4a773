/*
 * Adds the four chemistry pages to a tab widget, whose tabs follow the order of the calls. The
 * pages are created without a parent; addTab gives them to the tab widget, which then deletes
 * them.
 */
#include "chemistry_section.h"

#include <QTabWidget>

#include "balling_page.h"
#include "buffer_page.h"
#include "calcium_page.h"
#include "nutrients_page.h"

void BuildChemistrySection(QTabWidget* pages) {
    pages->addTab(new CalciumPage, QStringLiteral("Добавки кальция"));
    pages->addTab(new BallingPage, QStringLiteral("Баллинг-метод"));
    pages->addTab(new BufferPage, QStringLiteral("Буфер (KH)"));
    pages->addTab(new NutrientsPage, QStringLiteral("Удобрения/микроэлементы"));
}
