// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system tests' hand on the X server: XTest keys, a round trip through the event
// queue, the window manager's resize, the server's pixels.
#include "x11_desktop.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <vector>

// After Qt's headers: Xlib defines macros (KeyPress, None, Bool) that Qt uses as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace pop::testing::x11 {

namespace {

Display* XDisplay() {
    auto* native = qGuiApp != nullptr
                       ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                       : nullptr;
    return native != nullptr ? native->display() : nullptr;
}

Atom AtomOf(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

KeySym KeySymOf(Qt::Key key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XK_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return XK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape:
        return XK_Escape;
    case Qt::Key_Return:
        return XK_Return;
    case Qt::Key_Enter:
        return XK_KP_Enter;
    case Qt::Key_Space:
        return XK_space;
    case Qt::Key_Tab:
        return XK_Tab;
    case Qt::Key_Equal:
        return XK_equal;
    case Qt::Key_Minus:
        return XK_minus;
    default:
        qFatal("x11::PressKey: no key symbol for Qt key 0x%x", unsigned(key));
    }
}

// Sees the marker that Settle sends itself through the X server: X delivers a client's events in
// the order the server made them, so everything before the marker has arrived when it does.
class MarkerWatch : public QAbstractNativeEventFilter {
public:
    MarkerWatch(Window window, long serial) : window_(window), serial_(serial) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->window == window_ && client->data.data32[0] == std::uint32_t(serial_)) {
            seen = true;
            return true;
        }
        return false;
    }

    bool seen = false;

private:
    Window window_;
    long serial_;
};

} // namespace

bool HasWindowManager() {
    Display* display = XDisplay();
    if (display == nullptr)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display),
                           AtomOf(display, "_NET_SUPPORTING_WM_CHECK"), 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success &&
        type == XA_WINDOW && items == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Display* display = XDisplay();
    if (display == nullptr)
        qFatal("x11::PressKey: not on an X server");
    std::vector<KeyCode> held;
    if (modifiers.testFlag(Qt::ControlModifier))
        held.push_back(XKeysymToKeycode(display, XK_Control_L));
    if (modifiers.testFlag(Qt::ShiftModifier))
        held.push_back(XKeysymToKeycode(display, XK_Shift_L));
    if (modifiers.testFlag(Qt::AltModifier))
        held.push_back(XKeysymToKeycode(display, XK_Alt_L));
    const KeyCode code = XKeysymToKeycode(display, KeySymOf(key));
    if (code == 0)
        qFatal("x11::PressKey: the server's keyboard has no key for Qt key 0x%x", unsigned(key));
    for (const KeyCode modifier : held)
        XTestFakeKeyEvent(display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        XTestFakeKeyEvent(display, *modifier, False, CurrentTime);
    XFlush(display);
}

bool Settle() {
    Display* display = XDisplay();
    if (display == nullptr)
        return false;
    // An unmapped window of the program's own, to address the marker to.
    static const Window marker =
        XCreateSimpleWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, 0);
    static long serial = 0;
    // The server has taken in every request (the fake keys among them) before the marker.
    XSync(display, False);
    MarkerWatch watch(marker, ++serial);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = marker;
    event.xclient.message_type = AtomOf(display, "POP_TEST_SETTLE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = serial;
    XSendEvent(display, marker, False, NoEventMask, &event);
    XFlush(display);
    const bool arrived = QTest::qWaitFor([&watch] { return watch.seen; }, 10000);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    // What the events before the marker posted (paints, deferred work) is handled too.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    XSync(display, False);
    return arrived;
}

bool SettleSize(QWidget* window) {
    Display* display = XDisplay();
    if (display == nullptr || window == nullptr)
        return false;
    QElapsedTimer clock;
    clock.start();
    QSize previous;
    while (clock.elapsed() < 10000) {
        if (!Settle())
            return false;
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(display, static_cast<Window>(window->winId()), &root, &x, &y, &width, &height,
                     &border, &depth);
        const QSize onServer(static_cast<int>(width), static_cast<int>(height));
        if (onServer == window->size() && onServer == previous)
            return true;
        previous = onServer;
        QTest::qWait(20);
    }
    return false;
}

void ResizeByWindowManager(QWidget* window, QSize size) {
    Display* display = XDisplay();
    if (display == nullptr || window == nullptr)
        return;
    // _NET_MOVERESIZE_WINDOW: north-west gravity, width and height given, from a pager (a
    // request on the user's behalf, which the window manager carries out as its own).
    constexpr long kNorthWest = 1;
    constexpr long kWidthGiven = 1L << 10;
    constexpr long kHeightGiven = 1L << 11;
    constexpr long kFromPager = 2L << 12;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->winId());
    event.xclient.message_type = AtomOf(display, "_NET_MOVERESIZE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = kNorthWest | kWidthGiven | kHeightGiven | kFromPager;
    event.xclient.data.l[3] = size.width();
    event.xclient.data.l[4] = size.height();
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

QRect FrameOnServer(QWidget* window) {
    Display* display = XDisplay();
    if (display == nullptr || window == nullptr)
        return {};
    const auto id = static_cast<Window>(window->winId());
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, id, &root, &x, &y, &width, &height, &border, &depth);
    Window child = 0;
    XTranslateCoordinates(display, id, root, 0, 0, &x, &y, &child);
    long extents[4] = {0, 0, 0, 0}; // left, right, top, bottom
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, AtomOf(display, "_NET_FRAME_EXTENTS"), 0, 4, False,
                           XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && items == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        for (int i = 0; i < 4; ++i)
            extents[i] = values[i];
    }
    if (data != nullptr)
        XFree(data);
    return QRect(x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]),
                 static_cast<int>(width + extents[0] + extents[1]),
                 static_cast<int>(height + extents[2] + extents[3]));
}

QImage OnScreen(QWidget* window) {
    if (window == nullptr || window->screen() == nullptr)
        return {};
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int BlackPixels(const QImage& image, const QRect& area) {
    int black = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            black += (image.pixel(x, y) & 0xffffff) == 0;
    }
    return black;
}

} // namespace pop::testing::x11
