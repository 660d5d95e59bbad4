// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up test of a whole program, run over each program with its own values.
#include "startup_check.h"

#include "AboutUn.h"
#include "SpUn.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace pop::testing {

namespace {

// What a desktop entry says the program's windows are called on X11.
QString StartupWmClass(const QString& desktopEntry) {
    QFile entry(desktopEntry);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(no desktop entry)");
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass="))
            return QString::fromUtf8(line.mid(int(sizeof("StartupWMClass=")) - 1)).trimmed();
    }
    return QStringLiteral("(no StartupWMClass)");
}

} // namespace

int RunStartupCheck(int argc, char** argv, ProgramValues values,
                    const StartupExpectations& expected) {
    int failures = 0;
    bool checked = false;
    QPointer<TFormAbout> helpWindow;
    auto expect = [&failures](bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "FAIL: %s\n", what);
            ++failures;
        }
    };

    const auto createMainForm = values.createMainForm;
    values.createMainForm = [&]() -> QWidget* {
        QWidget* form = createMainForm();
        // The main window is built inside the splash's creation, after the splash is shown and
        // its timer started: from here on the test fires that timer by hand.
        QPointer<TFormSp> splash;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<TFormSp*>(window); candidate && window->isVisible())
                splash = candidate;
        }
        expect(splash != nullptr, "the splash is up while the main window is built");
        if (splash != nullptr) {
            expect(splash->Timer1()->isActive(), "the splash's timer runs from its creation");
            splash->Timer1()->stop();
        }
        // Runs at the first turn of the message loop.
        QTimer::singleShot(0, form, [&, form, splash] {
            checked = true;
            expect(form->isVisible(), "the main window is shown");
            expect(form->isEnabled() == expected.enabledBeneathSplash,
                   "the main window takes input beneath the splash, or not, as its program says");
            expect(form->windowTitle() == expected.caption, "the main window's caption");
            expect(TApplication::instance()->MainForm() == form, "it is the main form");
            expect(TApplication::instance()->Title() == expected.title, "the application title");
            // Left out of the first frame, the help documents are in their pages once the main
            // window has been drawn.
            const auto documentsLoaded = [] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (window->objectName() != QStringLiteral("FormAbout"))
                        continue;
                    const auto* view = window->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                    return view != nullptr && !view->document()->isEmpty();
                }
                return false;
            };
            expect(QTest::qWaitFor(documentsLoaded, 5000),
                   "the help documents are loaded after the first frame");
            if (!expected.desktopEntry.isEmpty())
                expect(QCoreApplication::applicationName() == StartupWmClass(expected.desktopEntry),
                       "WM_CLASS is the desktop entry's StartupWMClass");
            // The other half of WM_CLASS, the instance, is the name the program was started as.
            expect(QFileInfo(QCoreApplication::arguments().value(0)).fileName() ==
                       QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(),
                   "WM_CLASS's instance is the program's own name");
            expect(splash != nullptr && splash->isVisible() &&
                       splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                   "the stay-on-top splash is still up");
            if (expected.enabledBeneathSplash)
                expect(expected.buildWithEnter(form) == expected.points,
                       "Enter builds beneath the splash");
            if (splash != nullptr) {
                // The splash's tick, delivered as the loop would deliver it after 5 s.
                QMetaObject::invokeMethod(splash->Timer1(), "timeout");
                expect(splash->isHidden(), "the timer dismisses the splash");
            }
            expect(form->isEnabled(), "the main window takes input once the splash is gone");
            expect(QTest::qWaitForWindowActive(form), "the main window gets the keyboard");
            expect(expected.buildWithEnter(form) == expected.points, "Enter builds the curve");
            // F1 reaches the help window through the connection the start-up made.
            bool helpShown = false;
            QTimer::singleShot(0, form, [&helpShown, &helpWindow] {
                if (auto* help = qobject_cast<TFormAbout*>(QApplication::activeModalWidget())) {
                    helpShown = true;
                    helpWindow = help;
                    help->close();
                }
            });
            QTest::keyClick(form, Qt::Key_F1);
            expect(helpShown, "F1 opens the help window modally");
            form->close(); // must end the message loop; a hang here ends in ctest's timeout
        });
        return form;
    };

    const int result = RunProgram(argc, argv, values);
    expect(result == 0, "the program returns 0");
    expect(helpWindow.isNull(), "the help window goes with the program");
    expect(checked, "the checks ran inside the message loop");
    if (failures == 0)
        std::printf("PASS: start-up of %s\n", qPrintable(expected.title));
    return failures == 0 ? 0 : 1;
}

} // namespace pop::testing
