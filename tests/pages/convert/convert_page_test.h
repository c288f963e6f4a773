#pragma once

#include <QTabWidget>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/panel_button.h"

// The Conversion section's pages alone (SectionTest).
class ConvertPageTest : public SectionTest {
protected:
    explicit ConvertPageTest(const char* page) : SectionTest(TMainForm::Conversion, page) {}
    QTabWidget* conversion() const { return pageControl(); }
};
