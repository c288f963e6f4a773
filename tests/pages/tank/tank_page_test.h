#pragma once

#include <QTabWidget>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/numeric_field.h"
#include "ui/panel_button.h"
#include "ui/spin_button.h"

// Brings the Aquarium section in with its section button, as a user does, and
// waits for the slide to end; showPage then brings one of its pages to the
// front, so that leaving a field normalises it as for a user.
class TankPageTest : public SectionTest {
protected:
    TankPageTest() : SectionTest(TMainForm::Aquarium) {}
    void SetUp() override { SectionTest::SetUp(); }

    QTabWidget* aquarium() const { return pageControl(); }

    void showPage(const char* name) { aquarium()->setCurrentWidget(Find<QWidget>(window(), name)); }

    // A click on the lower arrow of a field.
    static void SpinDown(NumericField* field) {
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier,
                          QPoint(arrows->width() / 2, arrows->height() - 2));
    }
};
