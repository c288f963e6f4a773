#pragma once

#include <QTabWidget>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/numeric_field.h"
#include "ui/spin_button.h"

// Brings a page of the Aquarium section to the front and shows the section in
// the section area, so that leaving a field normalises it as for a user.
class TankPageTest : public MainWindowTest {
protected:
    QTabWidget* aquarium() const { return window()->pageControl(TMainForm::Aquarium); }

    void showPage(const char* name) {
        aquarium()->setCurrentWidget(Find<QWidget>(window(), name));
        // Where the section switching leaves the section it brings in.
        aquarium()->setGeometry(window()->sectionArea());
        aquarium()->show();
    }

    // A click on the lower arrow of a field.
    static void SpinDown(NumericField* field) {
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier,
                          QPoint(arrows->width() / 2, arrows->height() - 2));
    }
};
