// SPDX-License-Identifier: GPL-3.0-or-later
// The application layer: title, main-form rule, the standard error box, the program entry.
#pragma once

#include "active_focus_keeper.h"

#include <QApplication>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace pop {

struct AboutConfig;
class TFormAbout;
class TFormSp;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override; // destroys the adopted windows, the last adopted first

    static TApplication* instance();

    void SetTitle(const QString& title); // taskbar text and caption of the error box
    const QString& Title() const;

    // The main-form rule: the first main window whose creation completes; closing it ends the
    // program, closing or hiding any other window never does.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const;

    // The program's windows are owned by the application object and destroyed with it.
    void AdoptForm(QWidget* form);

    // The message loop; returns when the main form has been closed.
    int Run();

    // The standard error box: stop icon, one OK button, caption = Title(), text = ErrorBoxText.
    // Once it closes, the window that was active is active again, with its focus where it was.
    void ShowException(const std::exception& error);

    // The box a window shows for a failure it explains itself (a build its values cannot give):
    // no icon, one OK button, caption and text as given, modal to `owner`; once it closes, the
    // window is active again with its focus where it was.
    void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text);

    // The one test seam of both boxes: a recorder replaces them (owner: the failure box's
    // window, or the window active under the error box); an empty function restores the boxes.
    using BoxHook =
        std::function<void(QWidget* owner, const QString& caption, const QString& text)>;
    void SetBoxHook(BoxHook hook);
    // The same seam for tests that need no owner.
    using ErrorBoxHook = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorBoxHook(ErrorBoxHook hook);

    // Every event goes through here: an exception a handler did not catch ends that handler and
    // is shown in the error box; the program then goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // True while `event` is being delivered to the object it was sent to, before Qt hands an
    // ignored key press on to the parents (what keyboard preview needs to see each key once).
    bool IsFirstKeyReceiver(const QObject* watched, const QEvent* event) const;

signals:
    // The main form was closed: the message loop is told to end.
    void mainFormClosed();

private:
    QString title_;
    bool running_ = false;
    QPointer<QWidget> mainForm_;
    std::vector<QPointer<QWidget>> forms_;
    BoxHook boxHook_;
};

// How the framework ends a handler that threw: shown in the error box, the program goes on.
// Safe to call without a TApplication (the message then goes to the Qt log).
void HandleException(const std::exception& error) noexcept;
void HandleUnknownException() noexcept;

// Runs an event handler under the framework's guard, so that nothing it throws crosses Qt code.
template <class Handler> void RunHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        HandleUnknownException();
    }
}

// The translation context of ProgramValues::title.
inline constexpr char kProgramTitleContext[] = "pop::ProgramValues";

// What differs between the two programs at start-up.
struct ProgramValues {
    // The application title in the source language, marked for the translation tools with
    // QT_TRANSLATE_NOOP("pop::ProgramValues", ...): the start-up shows its translation.
    QString title;
    QString splashPicture;   // resource path of the 600 x 400 JPEG
    QString applicationIcon; // resource path prefix of the application icon
    // Builds and returns the main window (not yet shown); called inside the splash creation.
    std::function<QWidget*()> createMainForm;
    // Builds the hidden help window; called after the splash window is complete. The main
    // window's signal helpRequested() (F1, "Помощь") is then connected to its ShowModal().
    std::function<TFormAbout*()> createHelpWindow;
    // The ASCII program name: on X11 the class of WM_CLASS (the instance is argv[0]'s name),
    // which the desktop entry's StartupWMClass names, so the window is tied to its launcher.
    QString applicationName;
    // Opens the file named on the command line (a lesson) in the main window, once that is
    // built; a file it cannot open it reports itself.
    std::function<void(QWidget* mainForm, const QString& file)> openFile;
};

// The program's hidden help window over `config`: a document that cannot be loaded is reported
// like any handler failure (the window is still created), and the documents are loaded after the
// first frame (see StartProgram).
TFormAbout* CreateProgramHelpWindow(AboutConfig config);

// The windows of a started program, all adopted by the application object. A program with a
// main form gets its help window once the main form's first frame is shown (or when the help is
// asked for before that), so `help` is then null here.
struct StartedProgram {
    TFormSp* splash = nullptr;
    QWidget* mainForm = nullptr;
    TFormAbout* help = nullptr;
};

// The start-up on an existing application object, up to (not including) the message loop:
// title, the splash window (which builds and shows the main form), the file given opened in it
// (see ProgramValues::openFile), the hidden help window (made after the first frame, see
// StartedProgram).
// Throws what the building throws; RunProgram guards it.
StartedProgram StartProgram(TApplication& app, const ProgramValues& values,
                            const QString& file = {});

// The program entry: returns 0. The first argument, if any, is a file to open (a desktop entry's
// %f); Qt's own options and any further arguments are ignored.
int RunProgram(int argc, char** argv, const ProgramValues& values);

} // namespace pop
