// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of popgrowth as a whole program: Form1 usable beneath the splash, closing it ends all.
#include "GrowthUn.h"

#include "mask_edit.h"
#include "tchart.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

// The program entry owns the application object, so this test has its own main: it starts the
// program with popgrowth's values, looks at the windows from inside the message loop, builds
// with Enter while the splash is still up and then closes Form1, which must end the loop.
int main(int argc, char** argv) {
    int failures = 0;
    bool checked = false;
    auto expect = [&failures](bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "FAIL: %s\n", what);
            ++failures;
        }
    };

    pop::ProgramValues values = pop::growth::GrowthProgramValues();
    const auto createMainForm = values.createMainForm;
    values.createMainForm = [&]() -> QWidget* {
        QWidget* form = createMainForm();
        // Should closing Form1 fail to end the loop, end it here and report.
        QTimer::singleShot(20000, [&] {
            expect(false, "closing Form1 ends the program");
            QCoreApplication::exit(3);
        });
        // Runs once the message loop is up; the splash is still shown (it stays for 5 s).
        QTimer::singleShot(100, form, [&, form] {
            checked = true;
            auto* growthForm = qobject_cast<pop::growth::TForm1*>(form);
            expect(growthForm != nullptr, "the main window is popgrowth's TForm1");
            expect(form->isVisible(), "Form1 is shown");
            expect(form->isEnabled(), "Form1 takes input beneath the splash");
            expect(form->windowTitle() == QString::fromUtf8("Моделирование роста популяций"),
                   "Form1's caption is exactly its own");
            expect(pop::TApplication::instance()->MainForm() == form, "Form1 is the main form");
            expect(pop::TApplication::instance()->Title() == QString::fromUtf8("Рост популяций"),
                   "the application title");
            QWidget* splash = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && (window->windowFlags() & Qt::WindowStaysOnTopHint)) {
                    splash = window;
                }
            }
            expect(splash != nullptr, "the stay-on-top splash is still up");
            // Left out of the first frame, the help documents are in their pages once Form1
            // has been drawn.
            const QTextEdit* instructions = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QStringLiteral("FormAbout")) {
                    instructions = window->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                }
            }
            // (waited for: they are loaded once the new window has settled)
            expect(instructions != nullptr &&
                       QTest::qWaitFor([&] { return !instructions->document()->isEmpty(); }),
                   "the help documents are loaded after the first frame");
            if (growthForm) {
                growthForm->MEN02->setFocus(Qt::TabFocusReason);
                QTest::keyClick(growthForm->MEN02, Qt::Key_Return);
                expect(growthForm->Series1->Count() == 1001, "Enter builds beneath the splash");
            }
            form->close();
        });
        return form;
    };

    const int result = pop::RunProgram(argc, argv, values);
    expect(result == 0, "the program returns 0");
    expect(checked, "the checks ran inside the message loop");
    if (failures == 0) {
        std::puts("PASS: popgrowth start-up");
    }
    return failures == 0 ? 0 : 1;
}
