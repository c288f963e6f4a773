#pragma once

class QTabWidget;

// Adds the pages of the Conversion section to its page control.
void BuildConvertSection(QTabWidget* pages);
