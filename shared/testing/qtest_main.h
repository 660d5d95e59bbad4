// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of the window tests: the program's own application object, offscreen.
#pragma once

#include "application.h"

#include <QByteArray>
#include <QTest>

// Like QTEST_MAIN, but with a TApplication, so the tests see the real event guard, the main-form
// rule and the error box (through its hook).
#define POP_QTEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                      \
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));                            \
        }                                                                                          \
        pop::TApplication app(argc, argv);                                                         \
        TestObject testObject;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&testObject, argc, argv);                                              \
    }
