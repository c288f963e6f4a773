#pragma once

#include <QTabWidget>
#include <QTest>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/panel_button.h"

// Brings the Conversion section in with its section button, as a user does,
// and waits for the slide to end; showPage then brings one of its pages to
// the front, so that the page has its real geometry and leaving a field
// normalises it as for a user.
class ConvertPageTest : public SectionTest {
protected:
    ConvertPageTest() : SectionTest(TMainForm::Conversion) {}
    void SetUp() override { SectionTest::SetUp(); }

    QTabWidget* conversion() const { return pageControl(); }

    void showPage(const char* name) {
        conversion()->setCurrentWidget(Find<QWidget>(window(), name));
    }

    // The offscreen platform leaves no window active once a message box has
    // closed; typing into a field needs the main window active again.
    void Reactivate() { ShowAndActivate(window()); }
};
