/*
 * Tests the rules behind the online features without any window: taking a browser's path from a
 * command line, quoting an argument, choosing which links may be opened, building a content
 * address and splitting a content file into lines. Most tests run a table of inputs with their
 * exact results. Outside Windows, a last test also opens a link through a script that takes the
 * place of xdg-open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "online/browser.h"
#include "online/browser_rule.h"
#include "online/content_text.h"

namespace {

TEST(BrowserPathFromCommand, WindowsCommandLines) {
    struct Case {
        const wchar_t* command;
        const wchar_t* path;
    };
    // The path ends at the first ".exe", found in any case of letters, and the ending comes out in
    // lower case: IEXPLORE.EXE becomes IEXPLORE.exe, while the rest keeps its case. What follows
    // is dropped, including a closing quote.
    const Case cases[] = {
        {LR"("C:\Program Files\Mozilla Firefox\firefox.exe" -osint -url "%1")",
         LR"(C:\Program Files\Mozilla Firefox\firefox.exe)"},
        {LR"("C:\Program Files\Internet Explorer\IEXPLORE.EXE" %1)",
         LR"(C:\Program Files\Internet Explorer\IEXPLORE.exe)"},
        {LR"(C:\Browsers\Opera.Exe "%1")", LR"(C:\Browsers\Opera.exe)"},
        {LR"(C:\PROGRA~1\browser.exe)", LR"(C:\PROGRA~1\browser.exe)"},
        // The first ".exe" may lie in the arguments of another program.
        {LR"("C:\tools\launch.cmd" C:\apps\real.exe %1)",
         LR"(C:\tools\launch.cmd" C:\apps\real.exe)"},
        // No ".exe" anywhere, or nothing at all: the fallback.
        {LR"("C:\tools\launch.cmd" %1)", L"iexplore.exe"},
        {L"", L"iexplore.exe"},
        // Only one leading quote is removed.
        {LR"(""C:\x.exe")", LR"("C:\x.exe)"},
        {L".exe", L".exe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrowserPathFromCommand(c.command), c.path)
            << QString::fromWCharArray(c.command).toStdString();
    }
}

TEST(QuoteWindowsArgument, SurvivesTheCommandLineParser) {
    struct Case {
        const wchar_t* argument;
        const wchar_t* quoted;
    };
    const Case cases[] = {
        {L"http://h/a", L"\"http://h/a\""},
        {L"http://h/a b", L"\"http://h/a b\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"a\\b", L"\"a\\b\""},
        {L"end\\", L"\"end\\\\\""},
        {L"", L"\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuoteWindowsArgument(c.argument), c.quoted)
            << QString::fromWCharArray(c.argument).toStdString();
    }
}

TEST(IsOpenableWebLink, OnlyWebAddressesWithAHost) {
    // The scheme is matched in any case of letters, and blanks after the host are allowed.
    for (const wchar_t* link : {L"http://example.org/news?id=1", L"HTTPS://Example.org",
                                L"http://h/a b c", L"hTtP://x"}) {
        EXPECT_TRUE(IsOpenableWebLink(link)) << QString::fromWCharArray(link).toStdString();
    }
    // The host must follow the two slashes at once, so a third slash or a blank there is refused.
    // A leading blank is not trimmed away but makes the link fail.
    for (const wchar_t* link : {L"", L"http://", L"https://", L"http:///etc/passwd",
                                L"http:// host", L"file:///etc/passwd", L"C:\\Windows\\notepad.exe",
                                L"-new-instance", L" http://example.org", L"javascript:alert(1)",
                                L"ftp://example.org", L"http:/example.org", L"/usr/bin/x"}) {
        EXPECT_FALSE(IsOpenableWebLink(link)) << QString::fromWCharArray(link).toStdString();
    }
}

TEST(ContentAddress, BackslashesOfThePathBecomeSlashes) {
    EXPECT_EQ(ContentAddress("http://pelagrum.example", "\\pelagrum\\pelagrum.ver"),
              "http://pelagrum.example/pelagrum/pelagrum.ver");
    // Replacement stops at the first question mark or hash. Here \a\b becomes /a/b, while the
    // backslashes in the query and the fragment stay.
    EXPECT_EQ(ContentAddress("http://h", "\\a\\b?x=\\y#\\z"), "http://h/a/b?x=\\y#\\z");
    // The hash comes first here, so the question mark behind it belongs to the fragment and the
    // backslashes on both sides of it stay.
    EXPECT_EQ(ContentAddress("http://h", "\\a#\\b?\\c"), "http://h/a#\\b?\\c");
}

TEST(ContentLines, SplitsAtCrLfOnly) {
    struct Case {
        QByteArray body;
        QStringList lines;
    };
    // The number of lines is the number of CR LF pairs plus one, which is why an empty body gives
    // one empty line. A carriage return or line feed on its own stays within its line.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"", {""}},
        {"a\rb\nc", {"a\rb\nc"}},
        {"\r\n", {"", ""}},
        {"\r\n2.0", {"", "2.0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentLines(c.body), c.lines) << c.body.toStdString();
    }
}

TEST(ContentLines, DecodesWindows1251AndCutsLongLines) {
    // Qt builds without ICU have no windows-1251 decoder; the content would
    // then be unreadable.
    ASSERT_TRUE(ContentDecoderAvailable()) << "no decoder for the content files in this Qt build";
    // "Новости" and "ёЁ№" in Windows-1251.
    const QByteArray body = "\xCD\xEE\xE2\xEE\xF1\xF2\xE8\r\n\xB8\xA8\xB9";
    EXPECT_EQ(ContentLines(body), QStringList({"Новости", "ёЁ№"}));

    // The limit applies to each line and not to the body: 5000 characters are cut to 4096, and the
    // line after it, exactly 4096 long, arrives whole.
    const QByteArray longLine(5000, 'x');
    const QStringList lines = ContentLines(longLine + "\r\n" + QByteArray(4096, 'y'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(4096, u'x'));
    EXPECT_EQ(lines[1], QString(4096, u'y'));
}

#ifndef _WIN32
// Links go to xdg-open, found on the PATH, with the address unchanged as its
// one argument and no shell between; without xdg-open nothing opens. (How
// xdg-open finds the browser is tested under a real X server.)
TEST(OpenUrl, XdgOpenGetsTheAddressAsItsOneArgument) {
    QTemporaryDir bin;
    QTemporaryDir empty;
    const QString opener = bin.path() + "/xdg-open";
    const QString received = bin.path() + "/received";
    {
        // The inner block closes the file before the script is started; Linux refuses to run a
        // file that is still open for writing.
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments go to a temporary file that is then renamed, so "received" is complete as
        // soon as it exists. mv and dirname are called by full path because PATH will hold just
        // the script's folder.
        script.write(
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
            "/bin/mv \"$0.tmp\" \"$(/usr/bin/dirname \"$0\")/received\"\n");
    }
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");

    qputenv("PATH", QFile::encodeName(bin.path()));
    EXPECT_EQ(GetDefaultBrowserPath(), opener);
    // A shell in between would act on the semicolon, backquotes, bar, dollar sign and asterisk.
    const QString link = "http://example.org/a b/\"q\" & 'x' $HOME;`id`|y *";
    OpenUrlInBrowser(link);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(received); }, 10000));
    QFile file(received);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The script writes one line for each argument, so a link split at its blanks would give
    // several lines.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), link + "\n");

    // The folder is empty, so no xdg-open can be found on the PATH.
    qputenv("PATH", QFile::encodeName(empty.path()));
    EXPECT_EQ(GetDefaultBrowserPath(), "");
    OpenUrlInBrowser(link);  // returns at once, starts nothing
    qputenv("PATH", path);
}
#endif

}  // namespace
