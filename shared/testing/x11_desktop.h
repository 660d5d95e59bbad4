// SPDX-License-Identifier: GPL-3.0-or-later
// The X server and window manager of the window-system tests: keys on the server's keyboard, the
// window manager's hand on a window's size, the pixels the server shows.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

namespace pop::testing::x11 {

// True on an X server whose window manager has named itself (what x11_session.sh gives a test);
// a test that needs one skips without it.
[[nodiscard]] bool HasWindowManager();

// Presses and releases `key` on the X server's keyboard (XTest), with `modifiers` held down: the
// key goes to whichever window the window manager has given the keyboard, as a user's does.
// Returns at once; see Settle.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Returns once the program has handled every event the X server had for it when called (the key
// presses before it, a window manager's resize, the paints they led to); false after 10 s.
[[nodiscard]] bool Settle();

// Settles until the window's size is the one the X server holds, twice running: the window
// manager answers a program's own resize in its own time, and may answer an earlier one first.
[[nodiscard]] bool SettleSize(QWidget* window);

// Asks the window manager to give `window` this size, as a drag of its border does: the program
// learns it from the window manager, not from its own resize.
void ResizeByWindowManager(QWidget* window, QSize size);

// Where the X server shows the window with the frame its window manager put around it
// (_NET_FRAME_EXTENTS), in root-window pixels, once settled; what the user sees of its place.
[[nodiscard]] QRect FrameOnServer(QWidget* window);

// The window's pixels as the X server holds them (what the user sees), once settled.
[[nodiscard]] QImage OnScreen(QWidget* window);

// How many pixels of `area` are pure black: what a window shows where nothing was painted.
[[nodiscard]] int BlackPixels(const QImage& image, const QRect& area);

} // namespace pop::testing::x11
