#pragma once

#include <QTabWidget>

#include "app/main_form.h"
#include "gui_test_support.h"

// Brings a page of the Conversion section to the front and shows the section
// where the section switching leaves it, so that the page is laid out and
// leaving a field normalises it as for a user.
class ConvertPageTest : public MainWindowTest {
protected:
    void showPage(const char* name) {
        QTabWidget* pages = window()->pageControl(TMainForm::Conversion);
        pages->setCurrentWidget(Find<QWidget>(window(), name));
        pages->setGeometry(window()->sectionArea());
        pages->show();
    }

    // The offscreen platform leaves no window active once a message box has
    // closed; typing into a field needs the main window active again.
    void Reactivate() { ShowAndActivate(window()); }
};
