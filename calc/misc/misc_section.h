#pragma once

class QTabWidget;

// Adds the pages of the Miscellaneous section to its page control.
void BuildMiscSection(QTabWidget* pages);
