#pragma once

#include <QTabWidget>
#include <QTest>

#include "gui_test_support.h"
#include "pages/sections.h"
#include "ui/numeric_field.h"
#include "ui/panel_button.h"
#include "ui/spin_button.h"

// The Aquarium section's pages alone (SectionTest).
class TankPageTest : public SectionTest {
protected:
    explicit TankPageTest(const char* page) : SectionTest(Aquarium, page) {}
    QTabWidget* aquarium() const { return pageControl(); }
    // A click on the lower arrow of a field.
    static void SpinDown(NumericField* field) {
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier,
                          QPoint(arrows->width() / 2, arrows->height() - 2));
    }
};
