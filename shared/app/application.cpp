// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, the standard error box and the start-up sequence.
#include "application.h"

#include "AboutUn.h"
#include "SpUn.h"
#include "after_first_paint.h"
#include "box_scale.h"
#include "error_text.h"
#include "form_support.h"
#include "help_scale.h"
#include "key_preview.h"
#include "translation.h"
#include "window_memory.h"

#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace pop {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only closing the main form ends the program; the splash and help windows are ordinary
    // windows whose closing only hides them.
    setQuitOnLastWindowClosed(false);
    MenuScale::Install();
}

TApplication::~TApplication() {
    // The windows go while the application object is still whole, the last adopted first.
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
        delete form->data();
    }
    forms_.clear();
}

TApplication* TApplication::instance() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::SetTitle(const QString& title) {
    // Kept apart from the application name, which must stay the ASCII WM_CLASS; no display name
    // is set either, as the xcb and wayland backends would append it to every window caption,
    // and each caption must read exactly as its window gives it.
    title_ = title;
}

const QString& TApplication::Title() const {
    return title_;
}

void TApplication::SetMainForm(QWidget* form) {
    mainForm_ = form;
}

QWidget* TApplication::MainForm() const {
    return mainForm_.data();
}

void TApplication::AdoptForm(QWidget* form) {
    if (form != nullptr &&
        std::find(forms_.begin(), forms_.end(), QPointer<QWidget>(form)) == forms_.end()) {
        forms_.emplace_back(form);
        PrefaultBackingStoreOnResize(form);
    }
}

int TApplication::Run() {
    running_ = true;
    const int result = exec();
    running_ = false;
    return result;
}

void TApplication::SetBoxHook(BoxHook hook) {
    boxHook_ = std::move(hook);
}

void TApplication::SetErrorBoxHook(ErrorBoxHook hook) {
    if (!hook) {
        boxHook_ = nullptr;
        return;
    }
    boxHook_ = [hook = std::move(hook)](QWidget*, const QString& caption, const QString& text) {
        hook(caption, text);
    };
}

void TApplication::ShowFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    if (boxHook_) {
        boxHook_(owner, caption, text);
        return;
    }
    const ActiveFocusKeeper keeper;
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
        box.setWindowModality(Qt::WindowModal);
        ScaleBox(&box, owner);
        box.exec();
    }
    keeper.Restore();
}

void TApplication::ShowException(const std::exception& error) {
    const QString text = QString::fromStdString(ErrorBoxText(error.what()));
    if (boxHook_) {
        boxHook_(activeWindow(), title_, text);
        return;
    }
    const ActiveFocusKeeper keeper;
    {
        QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok, activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        ScaleBox(&box, activeWindow());
        box.exec();
    }
    keeper.Restore();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Key presses are tracked for the keyboard previews of the windows.
    std::optional<KeyDeliveryScope> keyDelivery;
    if (event->type() == QEvent::KeyPress) {
        keyDelivery.emplace(receiver, event);
    }

    try {
        const bool closingMainForm = event->type() == QEvent::Close && receiver == mainForm_.data();
        const bool result = QApplication::notify(receiver, event);
        if (closingMainForm && event->isAccepted()) {
            emit mainFormClosed();
            if (running_) {
                exit(0);
            }
        }
        return result;
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown exception"));
    }
    return false;
}

bool TApplication::IsFirstKeyReceiver(const QObject* watched, const QEvent* event) const {
    return KeyDeliveryScope::IsFirstReceiver(watched, event);
}

void HandleException(const std::exception& error) noexcept {
    try {
        if (auto* app = TApplication::instance()) {
            app->ShowException(error);
        } else {
            qWarning("%s", ErrorBoxText(error.what()).c_str());
        }
    } catch (...) {
        qWarning("The error box itself failed");
    }
}

void HandleUnknownException() noexcept {
    HandleException(std::runtime_error("Unknown exception"));
}

TFormAbout* CreateProgramHelpWindow(AboutConfig config) {
    config.reportCreateError = HandleException;
    config.documentsOnDemand = true;
    return new TFormAbout(config);
}

namespace {

// Opens the program's help window, making it first if the start-up has not made it yet. A
// QObject with a slot, so that a main window's helpRequested() reaches it by name.
class HelpOpener : public QObject {
    Q_OBJECT
public:
    HelpOpener(QObject* parent, TApplication& app, std::function<TFormAbout*()> create)
        : QObject(parent), app_(app), create_(std::move(create)) {}

    TFormAbout* Window() {
        if (help_ == nullptr) {
            help_ = create_();
            app_.AdoptForm(help_);
            if (help_ != nullptr)
                FollowMainFormScale(*help_, parent()); // grows with the main window
        }
        return help_;
    }

public slots:
    void Open() {
        RunHandler([this] {
            if (TFormAbout* help = Window())
                help->ShowModal();
        });
    }

private:
    TApplication& app_;
    std::function<TFormAbout*()> create_;
    QPointer<TFormAbout> help_;
};

} // namespace

StartedProgram StartProgram(TApplication& app, const ProgramValues& values, const QString& file) {
    StartedProgram started;
    // Made in main(), before any translation was installed: translated here, where it is shown.
    const QString title =
        QCoreApplication::translate(kProgramTitleContext, values.title.toUtf8().constData());
    app.SetTitle(title);
    if (!values.applicationName.isEmpty()) {
        QCoreApplication::setApplicationName(values.applicationName);
    }
    if (!values.applicationIcon.isEmpty()) {
        app.setWindowIcon(IconFromPrefix(values.applicationIcon, kFirstFrameIconSize));
    }

    // The splash window builds the main form inside its creation; being the first window to
    // complete, the main form becomes the application's main form.
    auto splash = std::make_unique<TFormSp>(values.splashPicture, [&app, &values] {
        QWidget* form = values.createMainForm ? values.createMainForm() : nullptr;
        if (form != nullptr) {
            app.AdoptForm(form);
            if (app.MainForm() == nullptr) {
                app.SetMainForm(form);
            }
        }
        return form;
    });
    // A window without a caption is named after the application on the desktop: the splash
    // goes on showing the program's title there, not the ASCII application name.
    if (splash->windowTitle().isEmpty()) {
        splash->setWindowTitle(title);
    }
    started.splash = splash.get();
    started.mainForm = splash->Form1();
    app.AdoptForm(splash.release());
    // Under the splash, before the first frame: the window comes up showing the file.
    if (values.openFile && started.mainForm != nullptr && !file.isEmpty())
        RunHandler([&] { values.openFile(started.mainForm, file); });

    if (!values.applicationIcon.isEmpty()) {
        // The large sizes of the icon every other window shows, once the main window is drawn.
        RunAfterFirstPaint(started.mainForm, [&app, prefix = values.applicationIcon] {
            app.setWindowIcon(IconFromPrefix(prefix));
        });
    }
    if (values.createHelpWindow && started.mainForm == nullptr) {
        started.help = HelpOpener(&app, app, values.createHelpWindow).Window();
    } else if (values.createHelpWindow) {
        auto* opener = new HelpOpener(started.mainForm, app, values.createHelpWindow);
        // By name: the application layer knows neither program's window class.
        QObject::connect(started.mainForm, SIGNAL(helpRequested()), opener, SLOT(Open()));
        // The first frame needs neither the help window nor its documents: the window is made
        // and its documents parsed once that frame is shown (or at once, should the help be
        // asked for before).
        RunAfterFirstPaint(started.mainForm, [opener = QPointer<HelpOpener>(opener)] {
            RunHandler([&opener] {
                if (TFormAbout* help = opener ? opener->Window() : nullptr)
                    help->LoadDocuments();
            });
        });
    }
    return started;
}

int RunProgram(int argc, char** argv, const ProgramValues& values) {
    // The command line names at most a file to open; the rest is ignored, Qt's own options too,
    // so that a file named like one is still the file.
    static char fallbackName[] = "program";
    char* programName = argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName;
    const QString file = argc > 1 && argv[1] != nullptr ? QFile::decodeName(argv[1]) : QString();
    int appArgc = 1;
    char* appArgv[] = {programName, nullptr};
    TApplication app(appArgc, appArgv);
    InstallTranslationsForLocale();
    try {
        StartProgram(app, values, file);
        // Like the framework's own loop, there is nothing to run without a main form.
        if (app.MainForm() != nullptr) {
            app.Run();
        }
    } catch (const std::exception& error) {
        app.ShowException(error);
    }
    return 0;
}

} // namespace pop

#include "application.moc"
