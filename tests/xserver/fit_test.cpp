#include "desktop_test.h"
#include "fit_check.h"

namespace {

using Fit = DesktopTest;

// Under the window manager's frame every page of every section shows its
// controls whole.
TEST_F(Fit, EveryPageShowsItsControlsWhole) {
    startProgram();
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

}  // namespace
