// SPDX-License-Identifier: GPL-3.0-or-later
// The application layer: title, main-form rule, the standard error box, the program entry.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace pop {

class TFormAbout;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    static TApplication* instance();

    void SetTitle(const QString& title); // taskbar text and caption of the error box
    const QString& Title() const;

    // The main-form rule: the first main window whose creation completes; closing it ends the
    // program, closing or hiding any other window never does.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const;

    // The standard error box: stop icon, one OK button, caption = Title(), text = ErrorBoxText.
    void ShowException(const std::exception& error);

    // Tests replace the modal box by a recorder; an empty function restores the box.
    using ErrorBoxHook = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorBoxHook(ErrorBoxHook hook);

    // Every event goes through here: an exception a handler did not catch ends that handler and
    // is shown in the error box; the program then goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};

// What differs between the two programs at start-up.
struct ProgramValues {
    QString title;              // application title
    QString splashPicture;      // resource path of the 600 x 400 JPEG
    QString applicationIcon;    // resource path prefix of the application icon
    // Builds and returns the main window (not yet shown); called inside the splash creation.
    std::function<QWidget*()> createMainForm;
    // Builds the hidden help window; called after the splash window is complete.
    std::function<TFormAbout*()> createHelpWindow;
    // Connects the main window's help commands to the help window.
    std::function<void(QWidget* mainForm, TFormAbout* help)> connectHelp;
};

// The program entry: returns 0.
int RunProgram(int argc, char** argv, const ProgramValues& values);

} // namespace pop
