// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of popinteract: the application, its splash window, Form1 and the help window.
#include "InteractUn.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The desktop entry of the program, so the desktop shows its name and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.popmodels.popinteract"));
    return pop::RunProgram(argc, argv, pop::interaction::InteractionProgramValues());
}
