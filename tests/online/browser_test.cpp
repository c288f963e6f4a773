#include <QAction>
#include <QTest>

#include "app/about_form.h"
#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online/browser.h"
#include "online_test_support.h"
#include "ui/click_area.h"
#include "ui/shadow_label.h"

namespace {

TEST(Browser, TheRegisteredBrowserGetsTheLinkAsOneArgument) {
    StandInBrowser browser;
    EXPECT_EQ(GetDefaultBrowserPath(), browser.program());
    // Blanks, quotes, an ampersand and $HOME would be split or expanded by a shell on the way; the
    // recorded argument must equal the link to the letter.
    const QString link = "http://example.org/a b/\"quoted\" & 'x' $HOME";
    OpenUrlInBrowser(link);
    EXPECT_EQ(browser.waitForStarts(1), QList<QStringList>({{"--new-window", link}}));
}

TEST(Browser, WithoutARegisteredBrowserTheFallbackIsNamed) {
    StandInBrowser browser;
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list");
    EXPECT_EQ(GetDefaultBrowserPath(), "iexplore.exe");
    OpenUrlInBrowser("http://example.org");  // nothing to start; no message, no crash
}

class Links : public ContentSiteTest {};

TEST_F(Links, HeaderAreasAboutLineAndBannerOpenTheirAddresses) {
    serveNews("Новость");
    serveLinks("http://example.org/news item");
    showAndActivate();
    StandInBrowser browser;
    const QString base = server_.baseUrl();
    const std::pair<const char*, QString> areas[] = {
        {"Image9", base},
        {"Image11", base},
        {"Image2", base},
        {"Image4", base + "/catalog/"},
        {"Image5", base + "/articles/"},
        {"Image3", base + "/forum"},
        {"Image10", base + "/forum/index.php?/gallery/"},
        {"Image6", base + "/articles/index.php?SECTION_ID=150"},
        {"Image7", base + "/about/"},
        {"Image8", base + "/sponsors/"},
    };
    QList<QStringList> expected;
    for (const auto& [name, address] : areas) {
        Click(Find<ClickArea>(MainForm, name));
        expected.append(QStringList({"--new-window", address}));
        // The whole list is compared after each click, so a missing or doubled start is reported
        // with the area that caused it.
        ASSERT_EQ(browser.waitForStarts(expected.size()), expected) << name;
    }

    // exec does not return until the window closes, so the click and the close are queued before
    // it.
    QTimer::singleShot(0, [] {
        Click(Find<ShadowLabel>(AboutForm, "RxLabel1"));
        AboutForm->close();
    });
    AboutForm->exec();
    expected.append(QStringList({"--new-window", base}));
    EXPECT_EQ(browser.waitForStarts(expected.size()), expected);

    Click(MainForm->bannerLabel());
    expected.append(QStringList({"--new-window", "http://example.org/news item"}));
    EXPECT_EQ(browser.waitForStarts(expected.size()), expected);
}

TEST_F(Links, BannerLinksThatAreNoWebAddressesOpenNothing) {
    serveNews("a\r\nb\r\nc\r\nd\r\ne");
    serveLinks("file:///etc/passwd\r\n-new-instance\r\n\r\n /tmp/x\r\nhttps://example.org/ok");
    showAndActivate();
    StandInBrowser browser;
    // Activation has already shown pair 1. The loop therefore clicks pairs 2 to 5, and the call
    // after it wraps round to pair 1, the file address. Each of the five links is clicked once,
    // and just the https one may start the browser.
    for (int i = 0; i < 4; ++i) {
        MainForm->ShowNextBanner();
        MainForm->RxBannerLabelClick();
    }
    MainForm->ShowNextBanner();
    MainForm->RxBannerLabelClick();
    EXPECT_EQ(browser.waitForStarts(1),
              QList<QStringList>({{"--new-window", "https://example.org/ok"}}));
    // A refused link gives no signal to wait for, so a late start is given 300 ms to show itself.
    QTest::qWait(300);
    EXPECT_EQ(browser.starts().size(), 1) << "the refused links started nothing";
}

}  // namespace
