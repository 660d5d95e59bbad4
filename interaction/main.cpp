// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry of popinteract: its title, splash picture, main window and help window.
#include "AboutUn.h"
#include "InteractUn.h"
#include "application.h"
#include "interaction_about.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The desktop entry of the program, so the desktop shows its name and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.popmodels.popinteract"));
    pop::ProgramValues values;
    values.title = QStringLiteral("Взаимодействие популяций");
    values.splashPicture = QStringLiteral(":/popinteract/splash.jpg");
    values.applicationIcon = QStringLiteral(":/icons/app");
    values.createMainForm = [] { return new pop::TForm1(); };
    values.createHelpWindow = [] {
        pop::AboutConfig config = pop::InteractionAboutConfig();
        // A document that cannot be loaded is reported like any handler failure; the window
        // is still created.
        config.reportCreateError = pop::HandleException;
        config.documentsOnDemand = true; // loaded after the first frame, see StartProgram
        return new pop::TFormAbout(config);
    };
    values.connectHelp = [](QWidget* mainForm, pop::TFormAbout* help) {
        static_cast<pop::TForm1*>(mainForm)->SetHelpCommand([help] { help->ShowModal(); });
    };
    return pop::RunProgram(argc, argv, values);
}
