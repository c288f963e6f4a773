#pragma once

#include <QString>
#include <optional>

#include "calc/chemistry/product_dose.h"

class QWidget;

// The «Препараты» page (made by FillProductDosePage, sections.h), and what
// it offers the rest of the program beside its fields: the journal's
// transfer asks which parameter it doses and puts a daily consumption in.
// Each function looks for the page at or below `window` (the page, or the
// main window that holds it).

// The parameter the page doses; nothing when there is no page.
std::optional<DosedParameter> ProductDoseParameter(const QWidget* window);

// Puts `daily` into the page as the daily consumption to replace, the mode
// that replaces a consumption chosen. A value beyond the field's limits is
// not put (the page would dose for another consumption without a word):
// the field's texts of it and of its largest value say why.
struct DailyConsumptionPut {
    enum class Outcome { Put, NoPage, BeyondField };
    Outcome outcome = Outcome::NoPage;
    QString value;  // `daily` as the field writes it
    QString limit;  // the field's largest value as it writes it
};
DailyConsumptionPut PutDailyConsumption(QWidget* window, long double daily);
