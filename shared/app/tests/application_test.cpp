// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the application object, keyboard preview, the picture control and window captions.
#include "application.h"
#include "error_text.h"
#include "exceptions.h"
#include "form_support.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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

// A form with an edit and a button, with its keyboard preview counting keys.
struct PreviewForm {
    QWidget form;
    QLineEdit* edit = new QLineEdit(&form);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &form);
    std::vector<int> seen;
    std::vector<bool> autoRepeat;
    pop::KeyPreview* preview;

    PreviewForm() {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(edit);
        layout->addWidget(button);
        preview = new pop::KeyPreview(&form, [this](QKeyEvent* event) {
            seen.push_back(event->key());
            autoRepeat.push_back(event->isAutoRepeat());
            // The key reaches the focused control after the preview.
            textWhenSeen = edit->text();
        });
        form.show();
        form.activateWindow();
        edit->setFocus();
    }
    QString textWhenSeen;
};

// Writes a JPEG of the given size: left half red, right half blue.
QString WriteJpeg(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width() / 2; ++x) {
            image.setPixelColor(x, y, Qt::red);
        }
    }
    const QString path = dir.filePath(name);
    if (!image.save(path, "JPG", 100)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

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
    void errorBoxBlocksEveryWindowOfTheProgram();
    void errorBoxGivesTheFocusBack_data();
    void errorBoxGivesTheFocusBack();

    void closingTheMainFormEndsTheProgramOtherWindowsDoNot();

    void keyPreviewSeesEachKeyOnceBeforeTheControl_data();
    void keyPreviewSeesEachKeyOnceBeforeTheControl();
    void keyPreviewSeesAutoRepeat();
    void keyPreviewIgnoresDisabledFormsAndOtherWindows();

    void pictureIsDrawnUnscaledFromTheTopLeft();
    void pictureSizesItselfOnlyWhenAsked();
    void pictureClickNeedsLeftPressAndReleaseOnIt();
    void brokenPictureFails();

    void captionIsExactAndIconHasEverySize();

private:
    QTemporaryDir dir_;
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

void ApplicationTest::keyPreviewSeesEachKeyOnceBeforeTheControl_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("editText");
    QTest::newRow("letter the edit takes") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a";
    QTest::newRow("F1 the edit ignores and Qt passes to the form")
        << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "";
    QTest::newRow("F1 with Shift")
        << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
    QTest::newRow("F1 with Ctrl and Alt")
        << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "";
    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << "";
}

void ApplicationTest::keyPreviewSeesEachKeyOnceBeforeTheControl() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, editText);
    PreviewForm form;
    QTest::keyClick(form.edit, Qt::Key(key), modifiers);
    // The modifier keys come first, each a key press of its own, as the keyboard sends them.
    QCOMPARE(std::count(form.seen.begin(), form.seen.end(), key), 1);
    QCOMPARE(form.seen.back(), key);
    const int modifierKeys = int(modifiers.testFlag(Qt::ShiftModifier)) +
                             int(modifiers.testFlag(Qt::ControlModifier)) +
                             int(modifiers.testFlag(Qt::AltModifier));
    QCOMPARE(int(form.seen.size()), 1 + modifierKeys);
    QCOMPARE(form.textWhenSeen, QString()); // seen before the edit handled it
    QCOMPARE(form.edit->text(), editText);  // and not consumed
}

void ApplicationTest::keyPreviewSeesAutoRepeat() {
    PreviewForm form;
    QTest::keyPress(form.edit, Qt::Key_B);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
    QApplication::sendEvent(form.edit, &repeat);
    QTest::keyRelease(form.edit, Qt::Key_B);
    QCOMPARE(form.seen, (std::vector<int>{Qt::Key_B, Qt::Key_B}));
    QCOMPARE(form.autoRepeat, (std::vector<bool>{false, true}));
    QCOMPARE(form.edit->text(), QStringLiteral("bb"));
}

void ApplicationTest::keyPreviewIgnoresDisabledFormsAndOtherWindows() {
    PreviewForm form;
    QWidget otherWindow;
    auto* otherEdit = new QLineEdit(&otherWindow);
    otherWindow.show();
    QTest::keyClick(otherEdit, Qt::Key_F1);
    QTest::keyClick(&otherWindow, Qt::Key_F1);
    form.form.setEnabled(false);
    QTest::keyClick(form.edit, Qt::Key_F1);
    QTest::keyClick(&form.form, Qt::Key_F1);
    QVERIFY(form.seen.empty());
    form.form.setEnabled(true);
    QTest::keyClick(&form.form, Qt::Key_F2);
    QTest::keyClick(form.button, Qt::Key_F3);
    QCOMPARE(form.seen, (std::vector<int>{Qt::Key_F2, Qt::Key_F3}));
}

void ApplicationTest::pictureIsDrawnUnscaledFromTheTopLeft() {
    pop::TImage image;
    image.resize(200, 100);
    image.LoadPicture(WriteJpeg(dir_, QStringLiteral("small.jpg"), QSize(40, 20)), false);
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    const QImage shot = image.grab().toImage();
    const auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
               qAbs(a.blue() - b.blue()) < 24;
    };
    QVERIFY(near(shot.pixelColor(2, 2), Qt::red));
    QVERIFY(near(shot.pixelColor(37, 17), Qt::blue));
    // Unscaled: outside the picture's 40 x 20 nothing of it is drawn.
    QVERIFY(!near(shot.pixelColor(100, 50), Qt::blue));
    QVERIFY(!near(shot.pixelColor(10, 50), Qt::red));
}

void ApplicationTest::pictureSizesItselfOnlyWhenAsked() {
    const QString path = WriteJpeg(dir_, QStringLiteral("sized.jpg"), QSize(165, 74));
    pop::TImage fixed;
    fixed.resize(165, 93);
    fixed.LoadPicture(path, false);
    QCOMPARE(fixed.size(), QSize(165, 93));
    pop::TImage autoSized;
    autoSized.resize(10, 10);
    autoSized.LoadPicture(path, true);
    QCOMPARE(autoSized.size(), QSize(165, 74));
}

void ApplicationTest::pictureClickNeedsLeftPressAndReleaseOnIt() {
    pop::TImage image;
    image.resize(100, 100);
    image.show();
    QSignalSpy clicks(&image, &pop::TImage::clicked);
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.count(), 0);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(150, 50)); // released off the picture
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.count(), 1);
}

void ApplicationTest::brokenPictureFails() {
    // A failing load leaves the picture shown before it.
    pop::TImage image;
    image.resize(100, 30);
    image.LoadPicture(WriteJpeg(dir_, QStringLiteral("good.jpg"), QSize(40, 20)), false);
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    QFile broken(dir_.filePath(QStringLiteral("broken.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\xff\xd8\xff\xe0 not really a picture");
    broken.close();
    QVERIFY_THROWS_EXCEPTION(pop::Exception, image.LoadPicture(broken.fileName(), true));
    QVERIFY_THROWS_EXCEPTION(pop::Exception,
                             image.LoadPicture(dir_.filePath(QStringLiteral("missing.jpg")), true));
    QCOMPARE(image.Picture().size(), QSize(40, 20));
    QCOMPARE(image.size(), QSize(100, 30)); // not resized to a picture that never came
}

void ApplicationTest::captionIsExactAndIconHasEverySize() {
    QImage png(256, 256, QImage::Format_ARGB32);
    png.fill(Qt::darkRed);
    for (const int size : {16, 32, 48, 256}) {
        QVERIFY(png.scaled(size, size).save(dir_.filePath(QStringLiteral("win-%1.png").arg(size))));
    }
    QWidget form;
    pop::SetFormCaptionAndIcon(&form, QStringLiteral("Моделирование взаимодействия популяций"),
                               dir_.filePath(QStringLiteral("win")));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Моделирование взаимодействия популяций"));
    QCOMPARE(form.windowHandle()->title(),
             QStringLiteral("Моделирование взаимодействия популяций"));
    // The title is neither the application's name (the ASCII WM_CLASS) nor a display name that
    // captions would carry.
    QVERIFY(QCoreApplication::applicationName() != pop::TApplication::instance()->Title());
    QVERIFY(QGuiApplication::applicationDisplayName() != pop::TApplication::instance()->Title());
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 256}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
}

POP_QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
