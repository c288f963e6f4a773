#pragma once

#include <xcb/xcb.h>

#include <sys/types.h>
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A virtual X server of the test program's own (Xvfb) with the openbox window
// manager on it. Both are started before the application exists and stopped,
// by their process ids, after it is gone; neither holds the test's standard
// output or error (ctest waits for whoever holds them), and both die with
// the test program.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { stop(); }

    // Starts Xvfb on a display number it picks itself (-displayfd: no race
    // with other test programs), with a screen of ScreenSize(), then openbox,
    // and waits until openbox manages the screen. Sets DISPLAY. Returns an
    // explanation on failure.
    QString start();
    // The size of the screen: PELAGRUM_TEST_SCREEN ("1024x600"), or
    // 1280 × 1024 unless told.
    static QSize ScreenSize();
    // Stops openbox, then Xvfb.
    void stop();

    QByteArray display() const { return display_; }

private:
    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
    QByteArray display_;
    QTemporaryDir openboxHome_;
};

// The test's own connection to the X server: another client beside the
// program, as a user's desktop tools are. It reads what the window manager
// and the program published, sends input through the XTEST extension, and
// asks the window manager for what a task bar or pager would.
class XDesktop {
public:
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool connected() const { return connection_ != nullptr; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(const char* name);
    QString atomName(xcb_atom_t atom);
    // The raw value of a window property (empty when it is not set) and its
    // element format (8, 16 or 32).
    QByteArray property(xcb_window_t window, const char* name, int* format = nullptr);
    // A property of 32-bit elements (CARDINAL, WINDOW, ATOM).
    QList<quint32> property32(xcb_window_t window, const char* name);

    // Whether a window manager announces itself on the root window.
    bool windowManagerRunning();
    // The name the window manager gives itself (_NET_WM_NAME).
    QString windowManagerName();
    // The window manager's frame around a client window, in root coordinates
    // (the client itself when it has no frame).
    QRect frameGeometry(xcb_window_t client);
    // WM_STATE: 1 normal, 3 iconic, 0 not managed.
    quint32 wmState(xcb_window_t client);
    // The window the window manager calls active.
    xcb_window_t activeWindow();
    // The managed top-level windows.
    QList<quint32> clientList();

    // Asks the window manager to activate a window as a task bar does when
    // its button is clicked (a minimised window is restored).
    void activate(xcb_window_t window);
    // A left or right click at a point of the screen, as the mouse gives it.
    void click(QPoint global, int button = 1);
    // Moves the pointer there.
    void movePointer(QPoint global);

    // A plain window of another program (this client), mapped and managed by
    // the window manager.
    xcb_window_t createOtherWindow(const QRect& geometry);
    // A task bar along the screen's bottom edge, `height` pixels high: a dock
    // window whose strut the window manager takes off the screen's free area.
    xcb_window_t createBottomPanel(int height);
    void destroyWindow(xcb_window_t window);

    void flush();

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};
