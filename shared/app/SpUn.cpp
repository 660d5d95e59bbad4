// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: built first, it shows itself, then builds the main form beneath it.
#include "SpUn.h"

#include "application.h"
#include "form_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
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
    setAccessibleName(QStringLiteral("Заставка"));
    setAccessibleDescription(QStringLiteral("Щелчок по рисунку закрывает заставку"));
    // The picture covers the whole window: nothing else is painted.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);

    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->move(0, 0);
    image1_->resize(kWidth, kHeight);
    image1_->LoadPicture(picture, true);
    // The window sizes itself to its content.
    setFixedSize(image1_->size());
    image1_->installEventFilter(this);
    connect(image1_, &TImage::clicked, this, [this] { RunHandler([this] { Timer1Timer(); }); });

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimerInterval);
    connect(timer1_, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
    timer1_->start(); // counts from the building of the window, not from the message loop

    // Windows shown while the splash is up (the help window, an error box) go beneath it.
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
    // window manager nothing does, and the keyboard would reach no window at all.
    const bool heldActivation = isActiveWindow() || QApplication::activeWindow() == nullptr;
    hide();
    timer1_->stop();
    dismissed_ = true;
    qApp->removeEventFilter(this);
    if (form1_ != nullptr) {
        form1_->setEnabled(true);
        if (heldActivation && form1_->isVisible()) {
            form1_->activateWindow();
        }
    }
}

bool TFormSp::eventFilter(QObject* watched, QEvent* event) {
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
    if (event->type() == QEvent::Show && !dismissed_ && isVisible() && watched != this &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        // Stay above every other window of the program until the dismissal, a modal help
        // window included: raise again once the new window is on the screen.
        QTimer::singleShot(0, this, [this] {
            if (!dismissed_ && isVisible()) {
                raise();
            }
        });
    }
    return false;
}

} // namespace pop
