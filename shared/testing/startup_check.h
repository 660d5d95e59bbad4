// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up test of a whole program, run over each program with its own values.
#pragma once

#include "application.h"

#include <QString>

#include <functional>

class QWidget;

namespace pop::testing {

// What a program shows once started.
struct StartupExpectations {
    QString title;             // the application's title
    QString caption;           // the main window's caption, exactly
    bool enabledBeneathSplash; // whether the main window takes input while the splash is up
    // Builds with Enter in a cell of the main window and returns the points drawn.
    std::function<int(QWidget* mainForm)> buildWithEnter;
    int points; // what that build draws with the initial cells
    // The program's desktop entry: its StartupWMClass must be the windows' WM_CLASS.
    QString desktopEntry;
};

// Starts the program with `values` through RunProgram and checks it from inside the message
// loop: the main window beneath the stay-on-top splash, the splash's timer fired by hand (no
// wall-clock race), a build with Enter, F1 opening the help window, and closing the main window
// ending the loop. Failures
// go to stderr; returns the process exit status (0 when every check passed).
int RunStartupCheck(int argc, char** argv, ProgramValues values,
                    const StartupExpectations& expected);

} // namespace pop::testing
