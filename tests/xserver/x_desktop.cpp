/*
 * Brings up a private Xvfb display with openbox on it, and talks to that display over a separate
 * xcb connection. XServer::start() spawns Xvfb, reads the display number from a pipe, exports it
 * as DISPLAY, spawns openbox and then uses a short-lived XDesktop to wait until windows are really
 * managed. XDesktop connects through DISPLAY, so it has to be built after that point. Its queries
 * mostly rest on property() and property32(), while its actions end in flush(), which waits for
 * the X server but not for the window manager.
 */
#include "x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifndef PELAGRUM_XVFB
// Spawn uses execve, which does not search PATH, so this has to be a full path; the build may
// define another.
#define PELAGRUM_XVFB "/usr/bin/Xvfb"
#endif
#ifndef PELAGRUM_OPENBOX
#define PELAGRUM_OPENBOX "/usr/bin/openbox"
#endif

namespace {

// Starts a program with /dev/null as its standard input, output and error,
// without any other open file of the test program but `keepFd`, and with
// SIGKILL due to it when the test program ends. Written with fork and execve
// because posix_spawn cannot ask for that signal, and QProcess needs the
// application that does not exist yet. The test program has no other thread
// here, so the child may prepare itself between fork and exec.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            int keepFd = -1) {
    // The pointers refer to the caller's strings, which outlive the call. Both arrays are built
    // before the fork, so the child allocates nothing for them.
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) {
        // The parent gets the child's process id, or -1 when fork failed; Running and Stop both
        // accept -1 as "no process".
        return pid;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, the death signal would not come any more. The
    // child has then been given another parent, which shows as a different id.
    if (getppid() != parent) {
        _exit(127);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const long maxFd = sysconf(_SC_OPEN_MAX);
    // The descriptor opened for /dev/null is closed here as well, its duplicates on 0 to 2 stay.
    // The bound of 65536 keeps the loop short where the limit on open files is huge.
    for (int fd = STDERR_FILENO + 1; fd < maxFd && fd < 65536; ++fd) {
        if (fd != keepFd) {
            close(fd);
        }
    }
    if (keepFd >= 0) {
        fcntl(keepFd, F_SETFD, 0);  // open across exec
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached when execve failed. _exit skips the exit handlers and stdio buffers copied from the
    // test program, which would otherwise run or be written twice.
    _exit(127);
}

// Whether the child is still running (reaps it when it is not).
bool Running(pid_t pid) {
    int status = 0;
    // waitpid returns 0 for a living child, its id when it has just ended, and -1 once it was
    // reaped, so repeated calls after the end still give false. The test for pid > 0 matters
    // because waitpid(-1) would reap any child.
    return pid > 0 && waitpid(pid, &status, WNOHANG) == 0;
}

void Stop(pid_t& pid) {
    // kill() with -1 would signal every process the user may signal, and with 0 the whole process
    // group. This also makes a second Stop harmless, since the first one leaves -1 behind.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    int status = 0;
    // Xvfb and openbox end at once on SIGTERM; a stuck one is killed.
    QDeadlineTimer deadline(10000);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        pollfd none{};
        // Polling no descriptors is just a sleep of 10 ms between two checks.
        poll(&none, 0, 10);
    }
    pid = -1;
}

// Builds one "NAME=value" entry, for example "DISPLAY=:99". The list given to Spawn is the child's
// whole environment; nothing is inherited beside it.
std::string Environment(const char* name, const QByteArray& value) {
    return std::string(name) + '=' + value.toStdString();
}

}  // namespace

QSize XServer::ScreenSize() {
    const QList<QByteArray> size = qgetenv("PELAGRUM_TEST_SCREEN").split('x');
    // "1024x600" gives 1024 by 600. An unset variable or "1024" has no two parts and gives an
    // invalid size, and "ax600" gives a width of 0; these end in the default below.
    const QSize asked = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    return asked.isValid() && !asked.isEmpty() ? asked : QSize(1280, 1024);
}

QString XServer::start() {
    int pipeFds[2];
    // Close-on-exec keeps both ends out of other programs; Spawn clears the flag in the child for
    // the write end, which Xvfb needs.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return QStringLiteral("no pipe for -displayfd");
    }
    const QSize screen = ScreenSize();
    const std::string depth =
        std::to_string(screen.width()) + 'x' + std::to_string(screen.height()) + "x24";
    // With -noreset the server keeps its state when its last client disconnects, so connections
    // may come and go.
    xvfb_ = Spawn({PELAGRUM_XVFB, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", depth,
                   "-nolisten", "tcp", "-noreset"},
                  {Environment("PATH", qgetenv("PATH"))}, pipeFds[1]);
    // With the parent's copy closed, Xvfb holds the write end alone. If it exits early, read()
    // below reports the end of the pipe at once instead of the loop waiting out its 30 seconds.
    close(pipeFds[1]);

    // Xvfb writes its display number once it accepts connections.
    QByteArray number;
    QDeadlineTimer deadline(30000);
    // The number may arrive in pieces, so the newline is what marks it as complete: "9" and then
    // "9\n" make 99, and the display becomes ":99".
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (poll(&readable, 1, int(qMin<qint64>(deadline.remainingTime(), 1000))) > 0) {
            char buffer[16];
            const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, got);
        }
    }
    close(pipeFds[0]);
    if (!number.endsWith('\n')) {
        return QStringLiteral("Xvfb did not report a display");
    }
    display_ = ':' + number.trimmed();
    // XDesktop below and the application created later both find the server through this variable.
    qputenv("DISPLAY", display_);

    // openbox with the system's configuration and theme, and a home of its
    // own, so that nothing of the user's desktop applies.
    openbox_ = Spawn({PELAGRUM_OPENBOX, "--sm-disable"},
                     {Environment("DISPLAY", display_), Environment("PATH", qgetenv("PATH")),
                      Environment("HOME", QFile::encodeName(openboxHome_.path())),
                      "XDG_CONFIG_DIRS=/etc/xdg", "XDG_DATA_DIRS=/usr/local/share:/usr/share"});

    XDesktop desktop;
    if (!desktop.connected()) {
        return QStringLiteral("no connection to Xvfb on ") + QString::fromLatin1(display_);
    }
    // The wait also ends when openbox exits, to fail early rather than after 30 seconds. A true
    // result therefore does not tell which of the two happened, and Running is asked again.
    const bool announced = QTest::qWaitFor(
        [&] { return !Running(openbox_) || desktop.windowManagerRunning(); }, 30000);
    if (!announced || !Running(openbox_)) {
        return QStringLiteral("openbox did not start on ") + QString::fromLatin1(display_);
    }
    // openbox announces itself before it has finished starting, and a window
    // mapped meanwhile may stay unmanaged (and unmapped) for good: a probe
    // window is mapped, again if need be, until openbox manages one.
    QDeadlineTimer ready(30000);
    bool managing = false;
    while (!managing && !ready.hasExpired() && Running(openbox_)) {
        const xcb_window_t probe = desktop.createOtherWindow(QRect(0, 0, 8, 8));
        // Each probe gets 2 seconds to reach WM_STATE 1 (normal) and is destroyed either way, so
        // none is left on the screen for the tests.
        managing = QTest::qWaitFor([&] { return desktop.wmState(probe) == 1; }, 2000);
        desktop.destroyWindow(probe);
    }
    if (!managing) {
        return QStringLiteral("openbox does not manage windows on ") +
               QString::fromLatin1(display_);
    }
    return QString();
}

void XServer::stop() {
    // openbox goes first because it is a client of Xvfb and would lose its connection if the
    // server ended before it.
    Stop(openbox_);
    Stop(xvfb_);
}

XDesktop::XDesktop() {
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    // xcb_connect returns an object even when it fails, and that object still has to be released
    // with xcb_disconnect. The null pointer left afterwards is what connected() tests; the other
    // methods need a live connection.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // DISPLAY may name a screen, as in ":99.1"; xcb_connect stored its number, and the iterator is
    // advanced to it to find the root window.
    for (int i = 0; i < screen; ++i) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
}

XDesktop::~XDesktop() {
    if (connection_) {
        xcb_disconnect(connection_);
    }
}

void XDesktop::flush() {
    // A round trip: the server has handled everything sent before.
    free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

xcb_atom_t XDesktop::atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString XDesktop::atomName(xcb_atom_t atom) {
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&free)> reply(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr), &free);
    if (!reply) {
        return QString();
    }
    // The name in the reply has no terminating zero, so its length is passed along.
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

QByteArray XDesktop::property(xcb_window_t window, const char* name, int* format) {
    // Reads without deleting and accepts any type. The length counts 32-bit units, so 0x4000000
    // allows 256 MiB and the value comes in one reply. A property that is not set yields a reply
    // with format 0 and no bytes; a window that no longer exists yields no reply, and the caller
    // sees the same result.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, atom(name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 0x4000000),
                               nullptr),
        &free);
    if (format) {
        *format = reply ? reply->format : 0;
    }
    if (!reply) {
        return QByteArray();
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<quint32> XDesktop::property32(xcb_window_t window, const char* name) {
    int format = 0;
    const QByteArray value = property(window, name, &format);
    QList<quint32> elements;
    if (format != 32) {
        return elements;
    }
    // xcb packs 32-bit elements into 4 bytes each, so 8 bytes give two elements. memcpy avoids
    // assuming that the byte array is aligned.
    for (qsizetype i = 0; i + 4 <= value.size(); i += 4) {
        quint32 element;
        memcpy(&element, value.constData() + i, 4);
        elements.append(element);
    }
    return elements;
}

bool XDesktop::windowManagerRunning() {
    const QList<quint32> check = property32(root_, "_NET_SUPPORTING_WM_CHECK");
    // The root property can outlast the window manager that set it. Reading the name from the
    // window it points to fails once that window is gone, so a leftover does not count as running.
    return !check.isEmpty() && !windowManagerName().isEmpty();
}

QString XDesktop::windowManagerName() {
    const QList<quint32> check = property32(root_, "_NET_SUPPORTING_WM_CHECK");
    return check.isEmpty() ? QString() : QString::fromUtf8(property(check.front(), "_NET_WM_NAME"));
}

QRect XDesktop::frameGeometry(xcb_window_t client) {
    xcb_window_t window = client;
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr), &free);
        // Climbs until the parent is the root: the window reached is the frame, or the client
        // itself if nothing was put around it. Its position is then relative to the root.
        if (!tree || tree->parent == root_ || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        window = tree->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &free);
    if (!geometry) {
        return QRect();
    }
    // X gives the size without the border but the position of the border's outer corner, so a
    // width of 200 with a border of 1 covers 202 pixels.
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

quint32 XDesktop::wmState(xcb_window_t client) {
    const QList<quint32> state = property32(client, "WM_STATE");
    return state.isEmpty() ? 0 : state.front();
}

xcb_window_t XDesktop::activeWindow() {
    const QList<quint32> active = property32(root_, "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : xcb_window_t(active.front());
}

QList<quint32> XDesktop::clientList() {
    return property32(root_, "_NET_CLIENT_LIST");
}

void XDesktop::activate(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;  // the request comes from a pager or task bar
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The event goes to the root window with these masks because the window manager selects them
    // there; message.window names the window meant. On return the server has passed the request
    // on, but the window manager may not have acted yet, so callers should wait for
    // activeWindow().
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    flush();
}

void XDesktop::movePointer(QPoint global) {
    // The detail 0 makes the motion absolute: the coordinates are a point on the root window, not
    // an offset.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                        int16_t(global.x()), int16_t(global.y()), 0);
    flush();
}

void XDesktop::click(QPoint global, int button) {
    // The pointer moves first because the button events carry no position of their own and happen
    // wherever it stands. X numbers the left button 1 and the right one 3.
    movePointer(global);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, uint8_t(button), XCB_CURRENT_TIME, root_, 0,
                        0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, uint8_t(button), XCB_CURRENT_TIME, root_,
                        0, 0, 0);
    flush();
}

xcb_window_t XDesktop::createOtherWindow(const QRect& geometry) {
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, int16_t(geometry.x()),
                      int16_t(geometry.y()), uint16_t(geometry.width()),
                      uint16_t(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    // The properties are set before the window is mapped, so that the window manager finds them
    // when it takes the window over. The window belongs to this connection and disappears when the
    // XDesktop is destroyed.
    const char name[] = "Another program";
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof name - 1, name);
    const char windowClass[] = "another\0Another";
    // WM_CLASS is two strings, each ended by a zero, so the full sizeof of 16 bytes is sent; the
    // plain name above leaves its zero out.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, sizeof windowClass, windowClass);
    // WM_HINTS with the input hint: it takes the keyboard when activated.
    const uint32_t hints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_map_window(connection_, window);
    flush();
    return window;
}

xcb_window_t XDesktop::createBottomPanel(int height) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const int width = screen->width_in_pixels;
    // On a screen 1024 pixels high, a panel of 40 starts at y = 984.
    const int top = screen->height_in_pixels - height;
    const xcb_window_t window = xcb_generate_id(connection_);
    const uint32_t values[] = {screen->black_pixel};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, int16_t(top),
                      uint16_t(width), uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the edges' extents along them.
    const uint32_t strut[12] = {0, 0, 0, uint32_t(height),   0, 0, 0, 0,
                                0, 0, 0, uint32_t(width - 1)};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    // The older property holds just the four widths, which are the first four elements of the same
    // array.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_map_window(connection_, window);
    flush();
    return window;
}

void XDesktop::destroyWindow(xcb_window_t window) {
    xcb_destroy_window(connection_, window);
    flush();
}
