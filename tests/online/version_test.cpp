#include <QPushButton>
#include <QTest>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online/new_version_form.h"
#include "online_test_support.h"
#include "ui/shadow_label.h"

namespace {

using VersionCheck = ContentSiteTest;

// The first line is compared as text, not by order: 1.2.9 is older than 1.3.1 and is still
// announced, as is 1.3.1 with a trailing blank.
TEST_F(VersionCheck, AnyOtherNonEmptyFirstLineAnnouncesANewVersion) {
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        bool shown;
    };
    const Case cases[] = {
        {"the same version", 200, "1.3.1", false},
        {"the same version, then more lines", 200, "1.3.1\r\n2.0.0\r\n", false},
        {"an older version", 200, "1.2.9", true},
        {"a trailing blank", 200, "1.3.1 ", true},
        {"any other text", 200, "<html>error</html>", true},
        {"an empty file", 200, "", false},
        {"an empty first line", 200, "\r\n9.9.9", false},
        {"not found", 404, "9.9.9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_.route("/pelagrum/pelagrum.ver", {c.status, c.body});
        showAndActivate();
        EXPECT_EQ(versionWindowShown(), c.shown);
        // The check belongs to the first activation, so the windows must go before the next case
        // starts them again.
        ShutdownApplication();
    }
}

TEST_F(VersionCheck, TheWindowAndItsButton) {
    startWindows();
    EXPECT_EQ(NewVersionForm->windowTitle(), "Пелагрум");
    EXPECT_EQ(NewVersionForm->size(), QSize(434, 85));
    EXPECT_EQ(Find<ShadowLabel>(NewVersionForm, "RxLabel1")->text(),
              "Доступна новая версия порграммы!");
    auto* download = Find<QPushButton>(NewVersionForm, "BitBtn1");
    EXPECT_EQ(download->text(), "Скачать");
    EXPECT_EQ(download->geometry(), QRect(352, 48, 75, 25));

    StandInBrowser browser;
    // Noted inside the callback, because the window is closed again before the expectations below
    // run.
    bool stillOpen = false;
    AnswerModal([] { NewVersionForm->exec(); },
                [&](QWidget* dialog) {
                    ASSERT_EQ(dialog, NewVersionForm);
                    QTest::keyClick(NewVersionForm, Qt::Key_Escape);
                    EXPECT_TRUE(NewVersionForm->isVisible()) << "Esc does nothing";
                    Click(download);
                    Click(download);
                    // The browser runs as its own process, so both starts must be on record before
                    // they are compared.
                    browser.waitForStarts(2);
                    stillOpen = NewVersionForm->isVisible();
                    NewVersionForm->close();
                });
    EXPECT_TRUE(stillOpen) << "the button keeps the window open";
    const QString address = server_.baseUrl() + "/pelagrum/Pelagrum.exe";
    EXPECT_EQ(browser.starts(), QList<QStringList>({StandInBrowser::startOf(address),
                                                    StandInBrowser::startOf(address)}));
}

}  // namespace
