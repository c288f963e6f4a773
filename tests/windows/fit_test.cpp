#include <QGuiApplication>

#include "fit_check.h"
#include "gui_test_support.h"

namespace {

using WindowsFit = MainWindowTest;

// With the Windows platform (real windows, Windows' fonts and frame) every
// page of every section shows its controls whole.
TEST_F(WindowsFit, EveryPageShowsItsControlsWhole) {
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    ExpectEveryPageFits([this](int section) { showSection(section); });
}

}  // namespace
