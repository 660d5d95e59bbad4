// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the application object: the event guard, the error box, the main-form rule.
#include "application.h"
#include "error_text.h"
#include "exceptions.h"
#include "form_support.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "window_scale.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

struct ErrorBox {
    QString caption;
    QString text;
};

// Records the error boxes instead of showing them.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder() {
        pop::TApplication::instance()->SetErrorBoxHook(
            [this](const QString& caption, const QString& text) {
                boxes.push_back({caption, text});
            });
    }
    ~ErrorBoxRecorder() { pop::TApplication::instance()->SetErrorBoxHook({}); }
    std::vector<ErrorBox> boxes;
};

enum class Thrown { InvalidOp, Overflow, RuntimeError, NotAnException };

[[noreturn]] void Throw(Thrown what) {
    switch (what) {
    case Thrown::InvalidOp:
        throw pop::EInvalidOp();
    case Thrown::Overflow:
        throw pop::EOverflow();
    case Thrown::RuntimeError:
        throw std::runtime_error("Failed to Load Stream");
    case Thrown::NotAnException:
        throw 42;
    }
    throw 0;
}

// A control whose mouse handler fails, as a handler of the programs may.
class ThrowingWidget : public QWidget {
public:
    explicit ThrowingWidget(Thrown what) : what_(what) {}
    int pressesSeen = 0;

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override {
        ++pressesSeen;
        Throw(what_);
    }

private:
    Thrown what_;
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        pop::TApplication::instance()->SetTitle(QStringLiteral("Взаимодействие популяций"));
    }

    void errorBoxText();
    void handlerFailureReachesErrorBoxThroughTheEventGuard_data();
    void handlerFailureReachesErrorBoxThroughTheEventGuard();
    void runHandlerShowsTheFailureAndGoesOn();
    void errorBoxIsAStopBoxWithOneOkButton();
    void errorBoxOverAnotherWindowTakesTheMainWindowsScale();
    void errorBoxBlocksEveryWindowOfTheProgram();
    void errorBoxGivesTheFocusBack_data();
    void errorBoxGivesTheFocusBack();

    void closingTheMainFormEndsTheProgramOtherWindowsDoNot();
};

void ApplicationTest::errorBoxText() {
    // The box shows the application's title and the message as the error text writes it (its
    // rules are error_text_test's).
    ErrorBoxRecorder recorder;
    const std::string message = "Ошибка переполнения";
    pop::TApplication::instance()->ShowException(std::runtime_error(message));
    QCOMPARE(recorder.boxes.size(), 1u);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Взаимодействие популяций"));
    QCOMPARE(recorder.boxes[0].text, QString::fromStdString(pop::ErrorBoxText(message)));
    // The title is neither the application's name (the ASCII WM_CLASS) nor a display name that
    // captions would carry.
    QVERIFY(QCoreApplication::applicationName() != pop::TApplication::instance()->Title());
    QVERIFY(QGuiApplication::applicationDisplayName() != pop::TApplication::instance()->Title());
}

void ApplicationTest::handlerFailureReachesErrorBoxThroughTheEventGuard_data() {
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("invalid operation") << Thrown::InvalidOp << "Invalid floating point operation.";
    QTest::newRow("overflow") << Thrown::Overflow << "Floating point overflow.";
    QTest::newRow("standard exception") << Thrown::RuntimeError << "Failed to Load Stream.";
    QTest::newRow("not an exception class") << Thrown::NotAnException << "Unknown exception.";
}

void ApplicationTest::handlerFailureReachesErrorBoxThroughTheEventGuard() {
    QFETCH(Thrown, thrown);
    QFETCH(QString, shown);
    ErrorBoxRecorder recorder;
    ThrowingWidget widget(thrown);
    widget.resize(50, 50);
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(widget.pressesSeen, 1);
    QCOMPARE(recorder.boxes.size(), 1u);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Взаимодействие популяций"));
    QCOMPARE(recorder.boxes[0].text, shown);
    // The program goes on: the next click is handled (and fails) the same way.
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(widget.pressesSeen, 2);
    QCOMPARE(recorder.boxes.size(), 2u);
}

void ApplicationTest::runHandlerShowsTheFailureAndGoesOn() {
    ErrorBoxRecorder recorder;
    bool after = false;
    pop::RunHandler([] { throw pop::EOverflow(); });
    pop::RunHandler([] { throw 1; });
    pop::RunHandler([&after] { after = true; });
    QVERIFY(after);
    QCOMPARE(recorder.boxes.size(), 2u);
    QCOMPARE(recorder.boxes[0].text, QStringLiteral("Floating point overflow."));
    QCOMPARE(recorder.boxes[1].text, QStringLiteral("Unknown exception."));
}

void ApplicationTest::errorBoxIsAStopBoxWithOneOkButton() {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
    // Inspect and close the box from inside its own modal loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modal = box->isModal();
        QTest::keyClick(box, Qt::Key_Return);
    });
    pop::TApplication::instance()->ShowException(pop::EInvalidOp());
    QCOMPARE(caption, QStringLiteral("Взаимодействие популяций"));
    QCOMPARE(text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(modal);
}

// The help window, say, has no scale of its own: a box over it grows as the main window has.
void ApplicationTest::errorBoxOverAnotherWindowTakesTheMainWindowsScale() {
    QWidget mainForm;
    mainForm.resize(200, 120);
    auto* scale = new pop::WindowScale(&mainForm);
    auto* app = pop::TApplication::instance();
    app->SetMainForm(&mainForm);
    mainForm.show();
    scale->setFactor(2.0);
    QCOMPARE(scale->factor(), 2.0);
    QWidget other;
    QVERIFY(pop::testing::ShowActive(other));
    QFont font, baseFont;
    int iconWidth = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        font = box->font();
        baseFont = QApplication::font(box);
        iconWidth = box->iconPixmap().width();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    app->ShowException(pop::EOverflow());
    app->SetMainForm(nullptr);
    QCOMPARE(icon, QMessageBox::Critical); // still the stop box
    QCOMPARE(font.pointSizeF(), 2 * baseFont.pointSizeF());
    const QStyle* style = QApplication::style();
    const int metric = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    QCOMPARE(iconWidth,
             2 * style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(metric).width());
}

void ApplicationTest::errorBoxBlocksEveryWindowOfTheProgram() {
    // Not only the window it was raised over: a click on any other window of the program is
    // refused while the box is up.
    QWidget owner;
    QPushButton other(QStringLiteral("Построить"));
    other.resize(120, 40);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(pop::testing::ShowActive(owner));
    QSignalSpy clicks(&other, &QPushButton::clicked);
    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        boxSeen = true;
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20));
        QTest::keyClick(box, Qt::Key_Return);
    });
    pop::TApplication::instance()->ShowException(pop::EOverflow());
    QVERIFY(boxSeen);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(60, 20));
    QCOMPARE(clicks.count(), 1);
}

void ApplicationTest::errorBoxGivesTheFocusBack_data() {
    QTest::addColumn<int>("activeForm");         // which of two windows is active before the box
    QTest::addColumn<bool>("focusDeletedInBox"); // the focused control goes while the box is up
    QTest::newRow("first window, its second edit") << 0 << false;
    QTest::newRow("the other window is the one given back") << 1 << false;
    QTest::newRow("focused control deleted meanwhile: the window still comes back") << 0 << true;
}

void ApplicationTest::errorBoxGivesTheFocusBack() {
    QFETCH(int, activeForm);
    QFETCH(bool, focusDeletedInBox);
    struct Form {
        QWidget window;
        QLineEdit* first = new QLineEdit(&window);
        QPointer<QLineEdit> second = new QLineEdit(&window);
        Form() {
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(first);
            layout->addWidget(second);
        }
    };
    Form forms[2];
    for (Form& form : forms) {
        form.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    }
    Form& active = forms[activeForm];
    active.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    active.second->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), active.second.data());
    // A caret inside the text, which a new visit by Tab would replace by a whole selection.
    active.second->setText(QStringLiteral("12345"));
    active.second->setCursorPosition(3);

    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        boxSeen = true;
        if (focusDeletedInBox) {
            delete active.second.data();
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    pop::TApplication::instance()->ShowException(pop::EOverflow());
    QVERIFY(boxSeen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &active.window);
    if (focusDeletedInBox) {
        QVERIFY(active.second.isNull());
        QVERIFY(QApplication::focusWidget() == nullptr ||
                QApplication::focusWidget()->window() == &active.window);
    } else {
        QTRY_COMPARE(QApplication::focusWidget(), active.second.data());
        QCOMPARE(active.second->selectedText(), QString());
        QCOMPARE(active.second->cursorPosition(), 3);
    }
}

void ApplicationTest::closingTheMainFormEndsTheProgramOtherWindowsDoNot() {
    auto* app = pop::TApplication::instance();
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    QWidget mainForm;
    QWidget other;
    app->SetMainForm(&mainForm);
    QSignalSpy closed(app, &pop::TApplication::mainFormClosed);
    mainForm.show();
    other.show();

    other.close();
    other.show();
    other.hide();
    mainForm.hide();
    QCOMPARE(closed.count(), 0);

    mainForm.show();
    mainForm.close();
    QCOMPARE(closed.count(), 1);
    app->SetMainForm(nullptr);
}

POP_QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
