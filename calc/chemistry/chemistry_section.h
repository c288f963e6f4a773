#pragma once

class QTabWidget;

// Adds the pages of the Chemistry section to its page control.
void BuildChemistrySection(QTabWidget* pages);
