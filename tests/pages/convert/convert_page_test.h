/*
 * Gives the tests of single Conversion pages a common fixture: each names its page and reaches the
 * section's tabs.
 */
#pragma once

#include <QTabWidget>
#include <QTest>

#include "gui_test_support.h"
#include "pages/sections.h"
#include "ui/panel_button.h"

// The Conversion section's pages alone (SectionTest).
class ConvertPageTest : public SectionTest {
protected:
    explicit ConvertPageTest(const char* page) : SectionTest(Conversion, page) {}
    QTabWidget* conversion() const { return pageControl(); }
};
