#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online/content_client.h"
#include "online/new_version_form.h"
#include "online_test_support.h"

namespace {

class Download : public ContentSiteTest {
protected:
    void SetUp() override {
        ContentSiteTest::SetUp();
        startWindows();
        // Short bounds, so that the silent server costs a fraction of a second.
        MainForm->IdHTTP1->setTimeLimits(300, 1500);
    }
    QStringList download(int kind) {
        MainForm->DownloadContent(kind);
        switch (kind) {
            case TMainForm::VersionContent:
                return MainForm->ProgrammVersionMemo;
            case TMainForm::NewsContent:
                return MainForm->BannerNewsMemo;
            default:
                return MainForm->BannerLinksMemo;
        }
    }
};

TEST_F(Download, ThreeFilesInWindows1251WithCrLf) {
    serveVersion("1.4.0\r\n");
    serveNews(Cp1251("Новый раздел &статей\r\nФорум открыт"));
    serveLinks("http://example.org/a\r\nhttp://example.org/b c");
    EXPECT_EQ(download(TMainForm::VersionContent), QStringList({"1.4.0", ""}));
    EXPECT_EQ(download(TMainForm::NewsContent),
              QStringList({"Новый раздел &статей", "Форум открыт"}));
    EXPECT_EQ(download(TMainForm::LinksContent),
              QStringList({"http://example.org/a", "http://example.org/b c"}));

    ASSERT_EQ(server_.requests().size(), 3);
    const auto& request = server_.requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/pelagrum/pelagrum.ver");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.headers.value("accept"), "text/html, */*");
    EXPECT_EQ(request.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(server_.requests()[1].path, "/pelagrum/pelagrum_news.txt");
    EXPECT_EQ(server_.requests()[2].path, "/pelagrum/pelagrum_links.txt");
}

TEST_F(Download, EveryFailureLeavesTheListEmpty) {
    struct Case {
        const char* what;
        HttpTestServer::Response response;
    };
    const Case cases[] = {
        {"404", {404, "missing"}},
        {"500", {500, "broken"}},
        {"302", {302, "moved", {{"Location", "/pelagrum/other.txt"}}}},
        {"301", {301, "", {{"Location", "http://127.0.0.1:9/x"}}}},
        {"body over the cap", {200, QByteArray(ContentClient::kMaxBodyBytes + 1, 'x')}},
    };
    server_.route("/pelagrum/other.txt", {200, "redirected"});
    for (const Case& c : cases) {
        MainForm->BannerNewsMemo = QStringList({"stale"});
        serveNews(c.response.body);
        server_.route("/pelagrum/pelagrum_news.txt", c.response);
        EXPECT_EQ(download(TMainForm::NewsContent), QStringList()) << c.what;
    }
    for (const auto& request : server_.requests()) {
        EXPECT_NE(request.path, "/pelagrum/other.txt") << "a redirect is not followed";
    }
}

TEST_F(Download, BodySizesAndLineBreaks) {
    serveNews(QByteArray(ContentClient::kMaxBodyBytes, 'x'));
    EXPECT_EQ(download(TMainForm::NewsContent).value(0).size(), 4096)
        << "the largest body, its line cut";
    serveNews("");
    EXPECT_EQ(download(TMainForm::NewsContent), QStringList({""}))
        << "an empty file is one empty line";
    serveNews("a\r\nb");
    serveLinks("a\r\nb\r\n");
    EXPECT_EQ(download(TMainForm::NewsContent).size(), 2);
    EXPECT_EQ(download(TMainForm::LinksContent).size(), 3);
}

TEST_F(Download, NoServerAtAll) {
    qputenv("PELAGRUM_SITE_URL", "http://127.0.0.1:9");
    EXPECT_EQ(download(TMainForm::VersionContent), QStringList());
}

TEST_F(Download, CookiesComeBackOnLaterRequests) {
    server_.route("/pelagrum/pelagrum.ver",
                  {200, "1.3.1", {{"Set-Cookie", "session=abc; Path=/"}}});
    serveNews("n");
    download(TMainForm::VersionContent);
    download(TMainForm::NewsContent);
    ASSERT_EQ(server_.requests().size(), 2);
    EXPECT_FALSE(server_.requests()[0].headers.contains("cookie"));
    EXPECT_EQ(server_.requests()[1].headers.value("cookie"), "session=abc");
}

TEST_F(Download, ASilentServerFailsWithinTheBoundAndTheWindowKeepsTicking) {
    server_.routeSilent("/pelagrum/pelagrum_news.txt");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(download(TMainForm::NewsContent), QStringList());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GT(ticks, 3) << "timers kept ticking during the wait";
}

TEST_F(Download, ABadKindShowsItsMessageAndChangesNoList) {
    MainForm->ProgrammVersionMemo = QStringList({"v"});
    MainForm->BannerNewsMemo = QStringList({"n"});
    MainForm->BannerLinksMemo = QStringList({"l"});
    MessageBoxAnswerer answerer;
    MainForm->DownloadContent(3);
    MainForm->DownloadContent(-1);
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, "Ошибка номера формы!");
    EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
    EXPECT_EQ(MainForm->ProgrammVersionMemo, QStringList({"v"}));
    EXPECT_EQ(MainForm->BannerNewsMemo, QStringList({"n"}));
    EXPECT_EQ(MainForm->BannerLinksMemo, QStringList({"l"}));
    EXPECT_TRUE(server_.requests().isEmpty());
}

using FirstActivation = ContentSiteTest;

TEST_F(FirstActivation, ClosingTheWindowWhileADownloadWaitsEndsCleanly) {
    server_.routeSilent("/pelagrum/pelagrum_news.txt");
    serveVersion("9.9.9");
    startWindows();
    QTimer::singleShot(200, MainForm, [] { MainForm->close(); });
    QElapsedTimer clock;
    clock.start();
    MainForm->show();
    MainForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return !MainForm->FirstActivation; }, 5000));
    // The first activation went on after the close: no more downloads, no
    // version window, and no wait for the download's own bounds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !MainForm->isVisible(); }, 5000));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(NewVersionForm->isVisible());
    EXPECT_TRUE(MainForm->BannerNewsMemo.isEmpty());
    EXPECT_TRUE(MainForm->ProgrammVersionMemo.isEmpty());
    for (const auto& request : server_.requests()) {
        EXPECT_EQ(request.path, "/pelagrum/pelagrum_news.txt");
    }
}

}  // namespace
