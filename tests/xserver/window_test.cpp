/*
 * Checks the program's windows as the window manager and the X server see them: outer geometry,
 * allowed actions, the section slide, minimising and restoring, class, title and icons. Helper
 * functions turn raw window properties into lists and images, and two event filters record what a
 * widget goes through while a test acts. A recorder has to be attached before the action it
 * watches, and waits come before checks because the window manager answers later. One test starts
 * the program as a separate process and can observe its window only through the X server.
 */
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMoveEvent>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <vector>

#include "app/about_form.h"
#include "app/application.h"
#include "app/main_form.h"
#include "desktop_test.h"
#include "online/new_version_form.h"
#include "ui/shadow_label.h"

#ifndef PELAGRUM_PROGRAM
// Used when the build defines no path; QProcess looks a bare name up in PATH.
#define PELAGRUM_PROGRAM "pelagrum"
#endif
#ifndef PELAGRUM_ICONS
// A relative path, resolved against the working directory. It has to be a string literal, since
// IsProgramIcon() joins it to the file name at compile time.
#define PELAGRUM_ICONS "packaging/icons"
#endif

namespace {

using Window = DesktopTest;

// The positions a widget is moved to, in order.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QPoint> positions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) {
            positions.push_back(static_cast<QMoveEvent*>(event)->pos());
        }
        // Returning false lets the event go on to the widget, so recording does not disturb the
        // move.
        return false;
    }
};

// The show events a widget gets: whether each came from the window system.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<bool> spontaneous;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            spontaneous.push_back(event->spontaneous());
        }
        return false;
    }
};

// The two parts of WM_CLASS: instance and class.
QStringList WindowClass(XDesktop& x, xcb_window_t window) {
    QByteArray value = x.property(window, "WM_CLASS");
    // The property is two strings, each ended by a NUL: "pelagrum\0pelagrum\0". If the last NUL
    // stayed, split() would add an empty third part.
    if (value.endsWith('\0')) {
        value.chop(1);
    }
    QStringList parts;
    for (const QByteArray& part : value.split('\0')) {
        parts << QString::fromLatin1(part);
    }
    return parts;
}

// The icons of _NET_WM_ICON, by size.
QMap<int, QImage> WindowIcons(XDesktop& x, xcb_window_t window) {
    // The property is a run of icons, each a width, a height and then width × height ARGB values
    // row by row. A 16 × 16 icon takes 2 + 256 = 258 values, so an icon after it starts at index
    // 258.
    const QList<quint32> data = x.property32(window, "_NET_WM_ICON");
    QMap<int, QImage> icons;
    for (qsizetype i = 0; i + 2 <= data.size();) {
        const int width = int(data[i]);
        const int height = int(data[i + 1]);
        i += 2;
        // Stops at a size that is not positive or reaches past the data, and keeps the icons read
        // so far. The product is formed in qsizetype so that large sizes do not overflow an int.
        if (width <= 0 || height <= 0 || i + qsizetype(width) * height > data.size()) {
            break;
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int xx = 0; xx < width; ++xx) {
                image.setPixel(xx, y, data[i + y * width + xx]);
            }
        }
        i += qsizetype(width) * height;
        // The width alone is the key, so a second icon of the same width would replace the first.
        icons.insert(width, image);
    }
    return icons;
}

// Whether a window icon shows the program's drawn icon of that size: the
// same coverage everywhere and the same colour where it is opaque.
bool IsProgramIcon(const QImage& shown, int size) {
    const QImage drawn = QImage(QStringLiteral(PELAGRUM_ICONS "/pelagrum-%1.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != shown.size()) {
        return false;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = shown.pixel(x, y);
            // A pixel of alpha 128 may differ in colour but not in alpha; a pixel of alpha 255
            // must match exactly.
            if (qAlpha(a) != qAlpha(b) || (qAlpha(a) == 255 && a != b)) {
                return false;
            }
        }
    }
    return true;
}

// Compared with the whole set of sizes found, so an additional size fails the test just as a
// missing one does.
const QSet<int> kIconSizes = {16, 24, 32, 48, 64};

TEST_F(Window, OuterGeometryIs800By600At100With100WithTheRealFrameAndNoMaximise) {
    startProgram();
    EXPECT_EQ(x_.windowManagerName(), "Openbox");
    const xcb_window_t window = xWindow(MainForm);
    // The order is left, right, top, bottom. With extents of 1, 1, 20 and 5, for example, the
    // client area would lie at 101, 120 and measure 798 × 575.
    const QList<quint32> extents = x_.property32(window, "_NET_FRAME_EXTENTS");
    ASSERT_EQ(extents.size(), 4);
    EXPECT_GT(extents[2], 0u) << "a title bar";
    EXPECT_EQ(x_.frameGeometry(window), QRect(100, 100, 800, 600)) << "the window manager's frame";
    EXPECT_EQ(MainForm->frameGeometry(), QRect(100, 100, 800, 600));
    EXPECT_EQ(MainForm->geometry(),
              QRect(100 + int(extents[0]), 100 + int(extents[2]),
                    800 - int(extents[0] + extents[1]), 600 - int(extents[2] + extents[3])));

    QStringList actions;
    for (quint32 atom : x_.property32(window, "_NET_WM_ALLOWED_ACTIONS")) {
        actions << x_.atomName(atom);
    }
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MINIMIZE")) << actions.join(' ').toStdString();
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE"}) {
        EXPECT_FALSE(actions.contains(refused)) << refused;
    }
}

// The slide goes down to the window's outer height and comes in from its
// outer width (the worked example of an 800 x 600 window): the real frame's
// size, not the client area's.
TEST_F(Window, TheSectionSlideTakesItsWidthAndHeightFromTheFrame) {
    startProgram();
    // The positions below are worked out for 800 × 600, so another size ends the test here.
    ASSERT_EQ(x_.frameGeometry(xWindow(MainForm)).size(), QSize(800, 600));
    const int pageTop = MainForm->sectionArea().top();
    // Attached after the start, so that only the slide is recorded; Chemistry is the section open
    // at that point.
    MoveRecorder leaving(MainForm->pageControl(TMainForm::Chemistry));
    MoveRecorder arriving(MainForm->pageControl(TMainForm::Aquarium));
    showSection(TMainForm::Aquarium);

    std::vector<QPoint> down;
    // Each step is about four fifths of the one before: 81, 64, 52, 41 and so on. 596 still falls
    // short of the outer height of 600, so one more step follows and the slide ends at 607.
    for (int top : {247, 328, 392, 444, 485, 518, 544, 565, 582, 596, 607}) {
        down.emplace_back(0, top);
    }
    EXPECT_EQ(leaving.positions, down);
    // The page starts at the outer width and closes in by 165, 132, 106 and so on; after 4 it is
    // put exactly at its resting place.
    std::vector<QPoint> in = {{800, pageTop}};
    for (int left : {635, 503, 397, 313, 245, 191, 148, 113, 85, 63, 45, 31, 20, 11, 4}) {
        in.emplace_back(left, pageTop);
    }
    in.push_back(MainForm->sectionArea().topLeft());
    EXPECT_EQ(arriving.positions, in);
}

// The show handler blanks the banner on a real show only: a restore from
// minimised, which the window system reports as a spontaneous show, keeps it.
TEST_F(Window, ARestoreFromMinimisedKeepsTheBannerText) {
    server_.serveNews(Cp1251("Свежая новость"));
    server_.serveLinks("http://example.org/news");
    initProgram();
    // Attached between creating and showing the window, so that the very first show event is
    // caught.
    ShowRecorder shows(MainForm);
    ShadowLabel* banner = MainForm->bannerLabel();
    const int home = banner->x();
    showProgram();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return banner->text() == "Свежая новость" && banner->x() == home; }, 10000));
    EXPECT_EQ(shows.spontaneous, std::vector<bool>({false})) << "show() gives one show event";

    // The final text cannot tell whether the banner was blanked and filled again on the way, so
    // every change from here on is kept.
    QStringList texts;
    QObject::connect(banner, &ShadowLabel::textChanged, [&](const QString& t) { texts << t; });
    const xcb_window_t window = xWindow(MainForm);
    MainForm->showMinimized();
    // Minimised once the window manager has iconified the window and the
    // program has seen it go, as before a user clicks the task bar.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // WM_STATE 3 is iconic, and 1 in the wait below is normal. The conditions are waited
            // for together, because the window manager's state and the program's view of it change
            // at different moments.
            return x_.wmState(window) == 3 && MainForm->isMinimized() &&
                   !MainForm->windowHandle()->isExposed();
        },
        10000))
        << "not minimised";
    // The restore has to come from outside: a show() called by the program itself would not give a
    // spontaneous show event.
    x_.activate(window);  // the task bar button
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return x_.wmState(window) == 1 && !MainForm->isMinimized() &&
                   MainForm->isActiveWindow();
        },
        10000))
        << "not restored";
    // Without a second show event the loop below would check nothing. It starts at 1 because entry
    // 0 is the program's own show().
    ASSERT_GT(shows.spontaneous.size(), 1u) << "the restore showed the window again";
    for (std::size_t i = 1; i < shows.spontaneous.size(); ++i) {
        EXPECT_TRUE(shows.spontaneous[i]) << "show event " << i << " came from the window system";
    }
    EXPECT_EQ(banner->text(), "Свежая новость");
    EXPECT_FALSE(texts.contains(QString())) << "blanked in between";
}

TEST_F(Window, EveryWindowShowsTheProgramsIconAndItsClassIsPelagrum) {
    startProgram();
    const xcb_window_t window = xWindow(MainForm);
    // value(1) gives an empty string when there is no second part, so the check then fails instead
    // of reading out of range.
    EXPECT_EQ(WindowClass(x_, window).value(1), "pelagrum");
    // The desktop entry's name, which Wayland takes as the app id.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "example.pelagrum.Pelagrum");
    const QMap<int, QImage> icons = WindowIcons(x_, window);
    EXPECT_EQ(QSet<int>(icons.keyBegin(), icons.keyEnd()), kIconSizes);
    // Here 24 and 32 are checked only for being present; the 32 pixel image is compared in the
    // test that starts the program itself.
    for (int size : {16, 48, 64}) {
        EXPECT_TRUE(IsProgramIcon(icons.value(size), size)) << size << " px";
    }

    // The new-version window: the icon and the application title as caption.
    NewVersionForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(NewVersionForm));
    const xcb_window_t offer = xWindow(NewVersionForm);
    // The window manager sets WM_STATE once it manages the window, so the properties are read only
    // after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return x_.wmState(offer) == 1; }));
    EXPECT_EQ(QString::fromUtf8(x_.property(offer, "_NET_WM_NAME")), "Пелагрум");
    EXPECT_TRUE(IsProgramIcon(WindowIcons(x_, offer).value(48), 48));
    NewVersionForm->close();

    QImage aboutIcon;
    // The icon is copied out while the dialog is open, because the answerer closes it afterwards.
    // If the dialog never comes, aboutIcon stays a null image.
    DialogAnswerer about(AboutForm, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutForm));
        aboutIcon = WindowIcons(x_, xWindow(AboutForm)).value(48);
    });
    Find<QAction>(MainForm, "N3")->trigger();
    EXPECT_TRUE(IsProgramIcon(aboutIcon, 48)) << "the About window";
}

// The program itself, started as the desktop entry starts it.
TEST_F(Window, TheProgramsWindowIsOfClassPelagrumWithItsIcon) {
    QProcess program;
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(PELAGRUM_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    xcb_window_t window = XCB_WINDOW_NONE;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (quint32 client : x_.clientList()) {
                // The process id picks the program's window out of all the clients; value(0) gives
                // 0 for a window without the property. The geometry belongs to the condition
                // because a window can be listed before it has reached its place.
                if (x_.property32(client, "_NET_WM_PID").value(0) == quint32(program.processId()) &&
                    x_.frameGeometry(client) == QRect(100, 100, 800, 600)) {
                    window = client;
                    return true;
                }
            }
            return false;
        },
        30000);
    if (shown) {
        EXPECT_EQ(WindowClass(x_, window), QStringList({"pelagrum", "pelagrum"}));
        EXPECT_EQ(QString::fromUtf8(x_.property(window, "_NET_WM_NAME")), "Pelagrum");
        EXPECT_TRUE(IsProgramIcon(WindowIcons(x_, window).value(32), 32));
    }
    // Reached whether or not the window came. The assertion on `shown` stands after it, so that a
    // failure does not skip ending the process.
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(shown) << "the program's window did not come to 100, 100 at 800 x 600";
}

}  // namespace
