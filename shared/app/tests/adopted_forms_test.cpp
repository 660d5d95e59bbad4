// SPDX-License-Identifier: GPL-3.0-or-later
// The application object destroys the windows it adopted, the last adopted first.
#include "application.h"

#include <QByteArray>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

struct Destruction {
    int window;
    bool applicationWhole; // the TApplication still there when the window went
};

std::vector<Destruction> g_destroyed;

// A window that notes when it goes. A later window may use an earlier one (the help window is
// connected to the main window) up to its own end, so the order matters.
class NotingWindow : public QWidget {
public:
    explicit NotingWindow(int number) : number_(number) {}
    ~NotingWindow() override {
        g_destroyed.push_back({number_, pop::TApplication::instance() != nullptr});
    }

private:
    int number_;
};

} // namespace

// The application object ends inside the test, so the test has its own main.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    {
        pop::TApplication app(argc, argv);
        for (int number = 1; number <= 3; ++number)
            app.AdoptForm(new NotingWindow(number));
        auto* twice = new NotingWindow(4);
        app.AdoptForm(twice);
        app.AdoptForm(twice);       // adopted once, destroyed once
        delete new NotingWindow(5); // never adopted: gone before
        g_destroyed.clear();
    }
    const bool inOrder = g_destroyed.size() == 4 && g_destroyed[0].window == 4 &&
                         g_destroyed[1].window == 3 && g_destroyed[2].window == 2 &&
                         g_destroyed[3].window == 1;
    bool whole = true;
    for (const Destruction& d : g_destroyed)
        whole = whole && d.applicationWhole;
    if (!inOrder)
        std::fputs("FAIL: the adopted windows go once each, the last adopted first\n", stderr);
    if (!whole)
        std::fputs("FAIL: the windows go while the application object is whole\n", stderr);
    if (inOrder && whole)
        std::puts("PASS: adopted windows");
    return inOrder && whole ? 0 : 1;
}
