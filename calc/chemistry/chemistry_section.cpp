#include "chemistry_section.h"

#include <QTabWidget>

#include "ui/page_builder.h"

#include "calcium_page.h"

void BuildChemistrySection(QTabWidget* pages) {
    pages->addTab(new CalciumPage, QStringLiteral("Добавки кальция"));
    pages->addTab(MakePage("TabSheet1"), QStringLiteral("Баллинг-метод"));
    pages->addTab(MakePage("TabSheet8"), QStringLiteral("Буфер (KH)"));
    pages->addTab(MakePage("TabSheet5"), QStringLiteral("Удобрения/микроэлементы"));
}
