// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: built first, it shows itself, then builds the main form beneath it.
#include "SpUn.h"

#include "application.h"
#include "form_support.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace pop {

TFormSp::TFormSp(const QString& picture, std::function<QWidget*()> createMainForm, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      image1_(new TImage(this)), timer1_(new QTimer(this)),
      createMainForm_(std::move(createMainForm)) {
    setObjectName(QStringLiteral("FormSp"));
    ExposeAsWindow(this);
    setAccessibleName(tr("Заставка"));
    setAccessibleDescription(tr("Щелчок по рисунку, Esc, Enter или пробел закрывают заставку"));
    // The picture covers the whole window: nothing else is painted.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);

    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->move(0, 0);
    image1_->resize(kWidth, kHeight);
    image1_->LoadPicture(picture, true);
    // The window sizes itself to its content.
    setFixedSize(image1_->size());
    connect(image1_, &TImage::clicked, this, [this] { RunHandler([this] { Timer1Timer(); }); });

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimerInterval);
    // A coarse timer may fire up to 5 % early: the picture must stay its full five seconds.
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
    timer1_->start(); // counts from the building of the window, not from the message loop

    // Windows shown while the splash is up go beneath it (the help window), boxes above it; the
    // same filter sees the keys of every window and the picture's clicks (eventFilter).
    qApp->installEventFilter(this);

    // A failing creation handler is shown in the error box; the window is still built and kept.
    RunHandler([this] { FormCreate(); });
}

TFormSp::~TFormSp() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void TFormSp::FormCreate() {
    // Drawn and clickable only inside the ellipse inscribed in the window rectangle.
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));
    PlaceAtScreenCentre();
    show();
    raise();
    PaintNow();

    form1_ = createMainForm_ ? createMainForm_() : nullptr;
    if (form1_ != nullptr) {
        form1_->show(); // beneath the splash, which stays on top
        raise();
    }
}

void TFormSp::PlaceAtScreenCentre() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TFormSp::PaintNow() {
    // The message loop is not running yet: let the window system map the window, then paint it
    // at once, handling window-system events but no input. A window system that never reports
    // the window exposed costs at most half a second here.
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && clock.elapsed() < 500) {
        QThread::msleep(5);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormSp::Timer1Timer() {
    // A desktop hands the activation of a window that goes to the one beneath it; without a
    // window manager nothing does, and the keyboard would reach no window at all. Only the
    // splash's own activation is handed on: the user may have gone to another program.
    const bool heldActivation = isActiveWindow();
    hide();
    timer1_->stop();
    dismissed_ = true;
    qApp->removeEventFilter(this);
    // The boxes lifted above the splash are ordinary windows again.
    for (const QPointer<QWidget>& box : liftedBoxes_) {
        if (box != nullptr) {
            SetStaysOnTop(box, false);
        }
    }
    liftedBoxes_.clear();
    if (form1_ != nullptr) {
        form1_->setEnabled(true);
        if (heldActivation && form1_->isVisible()) {
            form1_->activateWindow();
        }
    }
    // The splash is never shown again: its window and the pixels kept for it go back to the
    // system, from the loop, once the event that dismissed it is done.
    QTimer::singleShot(0, this, [this] {
        if (isHidden()) {
            destroy();
            delete image1_; // with its decoded picture
            image1_ = nullptr;
        }
    });
}

bool TFormSp::isDismissalKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    // The keyboard's way to do what a click on the picture does.
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

void TFormSp::SetStaysOnTop(QWidget* window, bool onTop) {
    // Told to the window system directly: setWindowFlags would hide and rebuild the window.
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow* handle = window->windowHandle()) {
        handle->setFlags(window->windowFlags());
    }
}

bool TFormSp::eventFilter(QObject* watched, QEvent* event) {
    // The keys go to whichever window the window manager made active: on a desktop that is the
    // main window beneath (disabled in popinteract), or a window the user opened meanwhile, never
    // the splash. Pressed in any of them, they dismiss it; the window still gets its key (an
    // Enter that builds, an Esc that closes the help window). A shortcut's key comes as a
    // ShortcutOverride alone, any other key as that and a KeyPress: the first one dismisses.
    if (!dismissed_ && isDismissalKey(event)) {
        RunHandler([this] { Timer1Timer(); });
        return false;
    }
    if (watched == image1_) {
        // Outside its region the window gets no mouse input, whatever the window system does
        // with the mask.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint inWindow = image1_->mapTo(this, mouse->position().toPoint());
            if (!mask().isEmpty() && !mask().contains(inWindow)) {
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
    // popinteract's main form takes no input until the dismissal, not even a close request
    // (Alt+F4, the title bar's close button): the splash is gone within five seconds anyway.
    if (event->type() == QEvent::Close && watched == form1_ && !dismissed_ &&
        !form1_->isEnabled()) {
        event->ignore();
        return true;
    }
    // A box (an error box, the failure box of a build) must be read and answered: it goes
    // above the splash instead of beneath it. The Show event comes before the window system
    // shows the window, in time to set its stacking.
    auto* box = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && box != nullptr && !dismissed_ && isVisible() &&
        box->isWindow() && !box->inherits("pop::TFormAbout")) {
        SetStaysOnTop(box, true);
        liftedBoxes_.emplace_back(box);
        QTimer::singleShot(0, box, [box] {
            box->raise();
            box->activateWindow();
        });
        return false;
    }
    if (event->type() == QEvent::Show && !dismissed_ && isVisible() && watched != this &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        // Stay above every other window of the program until the dismissal, a modal help
        // window included: raise again once the new window is on the screen.
        QTimer::singleShot(0, this, [this] {
            if (!dismissed_ && isVisible()) {
                raise();
                for (const QPointer<QWidget>& lifted : liftedBoxes_) {
                    if (lifted != nullptr && lifted->isVisible()) {
                        lifted->raise(); // a box open meanwhile stays above
                    }
                }
            }
        });
    }
    return false;
}

} // namespace pop
