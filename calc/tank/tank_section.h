#pragma once

class QTabWidget;

// Adds the pages of the Aquarium section to its page control.
void BuildTankSection(QTabWidget* pages);
