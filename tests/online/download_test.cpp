/*
 * Checks how the main window downloads its three content files: the requests it sends, the lines
 * it keeps, and what remains after a failure. The Download fixture starts the windows without
 * showing them, so that just the requests a test makes reach the server. Each download returns
 * when it is finished or has failed, while events go on, and its list can be read at once. The
 * last test goes through a real first activation instead and closes the window in the middle of
 * it.
 */
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "online/content_client.h"
#include "online/content_service.h"
#include "online/new_version_form.h"
#include "online_test_support.h"

namespace {

class Download : public ContentSiteTest {
protected:
    void SetUp() override {
        ContentSiteTest::SetUp();
        // MainForm exists only after this call, and the limits below are set on its client.
        startWindows();
        // Short bounds, so that the silent server costs a fraction of a second.
        MainForm->contentClient().setTimeLimits(300, 1500);
    }
    QStringList download(int kind) {
        MainForm->DownloadContent(kind);
        return MainForm->content().lines(kind);
    }
};

TEST_F(Download, ThreeFilesInWindows1251WithCrLf) {
    server_.serveVersion("1.4.0\r\n");
    server_.serveNews(Cp1251("Новый раздел &статей\r\nФорум открыт"));
    server_.serveLinks("http://example.org/a\r\nhttp://example.org/b c");
    // The line break at the end of the file leaves an empty second line; it is kept, not trimmed.
    EXPECT_EQ(download(TMainForm::VersionContent), QStringList({"1.4.0", ""}));
    EXPECT_EQ(download(TMainForm::NewsContent),
              QStringList({"Новый раздел &статей", "Форум открыт"}));
    EXPECT_EQ(download(TMainForm::LinksContent),
              QStringList({"http://example.org/a", "http://example.org/b c"}));

    ASSERT_EQ(server_.requests().size(), 3);
    // The server files header names in lower case, so they are looked up that way here.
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
    // The target of the 302 really exists. If the client followed the redirect, the list would
    // hold "redirected" instead of being empty.
    server_.route("/pelagrum/other.txt", {200, "redirected"});
    for (const Case& c : cases) {
        // Filling the list before each failure makes sure that an empty list afterwards was
        // cleared by the failed download and was not just left over from the start.
        server_.serveNews("stale");
        ASSERT_EQ(download(TMainForm::NewsContent), QStringList({"stale"}));
        server_.route("/pelagrum/pelagrum_news.txt", c.response);
        EXPECT_EQ(download(TMainForm::NewsContent), QStringList()) << c.what;
    }
    for (const auto& request : server_.requests()) {
        EXPECT_NE(request.path, "/pelagrum/other.txt") << "a redirect is not followed";
    }
}

TEST_F(Download, BodySizesAndLineBreaks) {
    // A body of exactly kMaxBodyBytes is accepted, while one byte more failed in the test above.
    // Reading value(0) gives an empty string if the list is empty, so a failed download shows up
    // as size 0.
    server_.serveNews(QByteArray(ContentClient::kMaxBodyBytes, 'x'));
    EXPECT_EQ(download(TMainForm::NewsContent).value(0).size(), 4096)
        << "the largest body, its line cut";
    server_.serveNews("");
    // An empty file and a failed download stay distinguishable: the first gives a list of one
    // empty line, the second a list with no lines.
    EXPECT_EQ(download(TMainForm::NewsContent), QStringList({""}))
        << "an empty file is one empty line";
    server_.serveNews("a\r\nb");
    server_.serveLinks("a\r\nb\r\n");
    EXPECT_EQ(download(TMainForm::NewsContent).size(), 2);
    EXPECT_EQ(download(TMainForm::LinksContent).size(), 3);
}

TEST_F(Download, NoServerAtAll) {
    // The address is changed after the windows have started, so the test holds only if it is read
    // at the download.
    qputenv("PELAGRUM_SITE_URL", "http://127.0.0.1:9");
    EXPECT_EQ(download(TMainForm::VersionContent), QStringList());
}

TEST_F(Download, CookiesComeBackOnLaterRequests) {
    server_.route("/pelagrum/pelagrum.ver",
                  {200, "1.3.1", {{"Set-Cookie", "session=abc; Path=/"}}});
    server_.serveNews("n");
    download(TMainForm::VersionContent);
    download(TMainForm::NewsContent);
    ASSERT_EQ(server_.requests().size(), 2);
    // The first request comes before any cookie was set. The second sends back the name and value
    // alone, without the Path attribute.
    EXPECT_FALSE(server_.requests()[0].headers.contains("cookie"));
    EXPECT_EQ(server_.requests()[1].headers.value("cookie"), "session=abc");
}

TEST_F(Download, AStalledServerFailsAtTheBound) {
    server_.routeSilent("/pelagrum/pelagrum_news.txt");
    // Nothing ever answers, so just the limits from SetUp can end this wait. The single request
    // counted below shows that the download is not tried again.
    EXPECT_EQ(download(TMainForm::NewsContent), QStringList());
    EXPECT_EQ(server_.requests().size(), 1);
}

TEST_F(Download, EventsGoOnWhileADownloadWaits) {
    // The answer comes only from a timer that fires during the wait: the
    // download gets it only if the events go on meanwhile.
    server_.routeSilent("/pelagrum/pelagrum_news.txt");
    bool fired = false;
    // The server puts the socket among the held ones before it emits this signal, so the timer's
    // answer finds it. The 20 ms stay far below the 300 ms limit.
    QObject::connect(&server_, &HttpTestServer::requestReceived, &server_, [&] {
        QTimer::singleShot(20, &server_, [&] {
            fired = true;
            server_.answerHeld({200, "answered"});
        });
    });
    EXPECT_EQ(download(TMainForm::NewsContent), QStringList({"answered"}));
    EXPECT_TRUE(fired);
}

TEST_F(Download, ABadKindShowsItsMessageAndChangesNoList) {
    server_.serveVersion("v");
    server_.serveNews("n");
    server_.serveLinks("l");
    for (int kind : {TMainForm::VersionContent, TMainForm::NewsContent, TMainForm::LinksContent}) {
        download(kind);
    }
    // The count is taken after the three good downloads, so that the last check shows that neither
    // bad kind sent a request.
    const int requests = static_cast<int>(server_.requests().size());
    MessageBoxAnswerer answerer;
    MainForm->DownloadContent(3);
    MainForm->DownloadContent(-1);
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0].text, "Ошибка номера формы!");
    EXPECT_EQ(answerer.seen()[0].title, "Пелагрум");
    EXPECT_EQ(MainForm->content().lines(TMainForm::VersionContent), QStringList({"v"}));
    EXPECT_EQ(MainForm->content().lines(TMainForm::NewsContent), QStringList({"n"}));
    EXPECT_EQ(MainForm->content().lines(TMainForm::LinksContent), QStringList({"l"}));
    EXPECT_EQ(server_.requests().size(), requests);
}

using FirstActivation = ContentSiteTest;

// This fixture is the plain ContentSiteTest, without the short limits of Download::SetUp. If the
// close did not end the waiting download, the 5 s waits would run out first.
TEST_F(FirstActivation, ClosingTheWindowWhileADownloadWaitsEndsCleanly) {
    server_.routeSilent("/pelagrum/pelagrum_news.txt");
    // Were the version still fetched after the close, this high number would be there to bring up
    // the version window that must stay hidden.
    server_.serveVersion("9.9.9");
    startWindows();
    // The window closes while the news download waits (its stall bound is
    // 15 s, three times the waits below).
    QObject::connect(&server_, &HttpTestServer::requestReceived, MainForm,
                     [] { MainForm->close(); });
    // The handler above is connected before the window is shown, because activation sends the
    // first request.
    MainForm->show();
    MainForm->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return MainForm->firstActivationDone(); }, 5000));
    // The first activation went on after the close: no more downloads, no
    // version window, and no wait for the download's own bounds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !MainForm->isVisible(); }, 5000));
    EXPECT_FALSE(NewVersionForm->isVisible());
    EXPECT_TRUE(MainForm->content().lines(TMainForm::NewsContent).isEmpty());
    EXPECT_TRUE(MainForm->content().lines(TMainForm::VersionContent).isEmpty());
    // A request for the version or the links would mean that the activation went on downloading
    // after the close.
    for (const auto& request : server_.requests()) {
        EXPECT_EQ(request.path, "/pelagrum/pelagrum_news.txt");
    }
}

}  // namespace
