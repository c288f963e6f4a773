#include <QAction>
#include <QPushButton>
#include <QTest>

#include "app/about_form.h"
#include "app/application.h"
#include "app/main_form.h"
#include "desktop_test.h"
#include "online/new_version_form.h"
#include "ui/click_area.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

namespace {

class Links : public DesktopTest {
protected:
    QString site() const { return server_.baseUrl(); }
    // Waits until the banner rests at its place showing `text`.
    void waitForBanner(const QString& text, int home) {
        ShadowLabel* banner = MainForm->bannerLabel();
        // The text alone is not enough: a label that is still sliding could move away from under
        // the click that follows.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return banner->text() == text && banner->x() == home; }, 15000))
            << "the banner did not show " << text.toStdString();
    }
};

// xdg-open finds a browser installed the usual way: its desktop entry
// declares the schemes and the desktop database lists it; no defaults.
TEST_F(Links, AHeaderLinkReachesABrowserKnownFromTheDesktopDatabaseOnly) {
    StandInBrowser browser(root());
    browser.registerInDesktopDatabase();
    startProgram();
    click(Find<ClickArea>(MainForm, "Image2"));  // "Главная"
    EXPECT_EQ(browser.waitForStarts(1), QList<QStringList>({{"--new-window", site()}}));
}

TEST_F(Links, AHeaderLinkReachesTheBrowserNamedInMimeAppsList) {
    StandInBrowser browser(root());
    browser.registerInMimeAppsList();
    startProgram();
    click(Find<ClickArea>(MainForm, "Image4"));  // "Каталоги"
    EXPECT_EQ(browser.waitForStarts(1),
              QList<QStringList>({{"--new-window", site() + "/catalog/"}}));
}

TEST_F(Links, HeaderAreasTheAboutCreditLineAndTheBannerOpenTheirAddresses) {
    server_.serveNews(Cp1251("Новость"));
    // The space, the quotes and the & must reach the browser unchanged and within one argument.
    server_.serveLinks("http://example.org/news item?a=1&b='2'");
    StandInBrowser browser(root());
    browser.registerInDesktopDatabase();
    initProgram();
    // Read before the program is shown, while the banner has not yet begun to slide.
    const int bannerHome = MainForm->bannerLabel()->x();
    showProgram();
    const std::pair<const char*, QString> areas[] = {
        {"Image9", site()},
        {"Image11", site()},
        {"Image2", site()},
        {"Image4", site() + "/catalog/"},
        {"Image5", site() + "/articles/"},
        {"Image3", site() + "/forum"},
        {"Image10", site() + "/forum/index.php?/gallery/"},
        {"Image6", site() + "/articles/index.php?SECTION_ID=150"},
        {"Image7", site() + "/about/"},
        {"Image8", site() + "/sponsors/"},
    };
    // Grows with each click and is compared in full: after the third area it holds three starts.
    // The loop stops at the first mismatch, since the later comparisons would fail along with it.
    QList<QStringList> expected;
    for (const auto& [name, address] : areas) {
        click(Find<ClickArea>(MainForm, name));
        expected.append(QStringList({"--new-window", address}));
        ASSERT_EQ(browser.waitForStarts(expected.size()), expected) << name;
    }

    // Set up before the action is triggered, because the dialog is modal and the lambda has to run
    // while it is open. It extends `expected` by reference, so the banner check below counts this
    // start too. An ASSERT in here leaves only the lambda, not the test.
    DialogAnswerer about(AboutForm, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutForm));
        click(Find<ShadowLabel>(AboutForm, "RxLabel1"));
        expected.append(QStringList({"--new-window", site()}));
        EXPECT_EQ(browser.waitForStarts(expected.size()), expected) << "the credit line";
    });
    Find<QAction>(MainForm, "N3")->trigger();

    waitForBanner("Новость", bannerHome);
    click(MainForm->bannerLabel());
    expected.append(QStringList({"--new-window", "http://example.org/news item?a=1&b='2'"}));
    EXPECT_EQ(browser.waitForStarts(expected.size()), expected) << "the banner";
}

TEST_F(Links, TheDownloadButtonOfTheNewVersionWindowOpensTheProgramsAddress) {
    // Takes the place of the default 1.3.1, so that the program offers a download.
    server_.serveVersion("1.4.0");
    StandInBrowser browser(root());
    browser.registerInMimeAppsList();
    initProgram();
    // The window opens during the first activation.
    DialogAnswerer download(NewVersionForm, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(NewVersionForm));
        click(Find<QPushButton>(NewVersionForm, "BitBtn1"));  // "Скачать"
        EXPECT_EQ(browser.waitForStarts(1),
                  QList<QStringList>({{"--new-window", site() + "/pelagrum/Pelagrum.exe"}}));
        EXPECT_TRUE(NewVersionForm->isVisible()) << "the button keeps the window open";
    });
    showProgram();
}

// Links from the news list open only when they are web addresses.
TEST_F(Links, BannerLinksThatAreNoWebAddressesOpenNothing) {
    // News and links pair up by position: a gets a file address, b a word that looks like an
    // option, c an empty line, d a path after a blank, and e the one web address.
    server_.serveNews("a\r\nb\r\nc\r\nd\r\ne");
    server_.serveLinks(
        "file:///etc/passwd\r\n-new-instance\r\n\r\n /tmp/x\r\nhttps://example.org/ok");
    StandInBrowser browser(root());
    browser.registerInDesktopDatabase();
    initProgram();
    const int bannerHome = MainForm->bannerLabel()->x();
    showProgram();
    // Each section click brings the next pair.
    const int sections[] = {TMainForm::Aquarium, TMainForm::Miscellaneous, TMainForm::Conversion,
                            TMainForm::Chemistry};
    // Five items need only four section changes, so none follows e. The program starts in
    // Chemistry and each entry differs from the one before it, so each click really changes the
    // section.
    for (int i = 0; i < 5; ++i) {
        waitForBanner(QString(QChar(u'a' + i)), bannerHome);
        click(MainForm->bannerLabel());
        if (i < 4) {
            showSection(sections[i]);
        }
    }
    // The list holds every start so far, so an earlier item that had opened something would stand
    // in front of this one.
    EXPECT_EQ(browser.waitForStarts(1),
              QList<QStringList>({{"--new-window", "https://example.org/ok"}}));
}

}  // namespace
