// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces both main windows are built from: keyboard preview, the picture control, window set-up.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace pop {

// Keyboard preview: the handler sees every key press meant for any widget of `form` (the focused
// control, whichever it is) before that widget does, once per key press, auto-repeat included.
// The key is not consumed: the focused control still receives it. A disabled form sees nothing,
// as it receives no keys.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(QKeyEvent* event)>;
    KeyPreview(QWidget* form, Handler handler);
    ~KeyPreview() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsFirstDelivery(const QObject* watched, const QEvent* event) const;

    QPointer<QWidget> form_;
    Handler handler_;
};

// A picture control: a JPEG drawn unscaled from its top-left corner; sized to its picture when
// asked. An empty control draws nothing.
// Screen readers see a Graphic named by its accessibleName() (set by the window, e.g. the
// equation it shows). A picture without a name is called "Рисунок"; an empty control without a
// name is reported invisible, so it never shows up as an unnamed item.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // Decodes through the JPEG layer; a twice-as-large "<name>@2x.jpg" beside it, if any, is
    // drawn instead wherever one picture pixel covers more than one screen pixel.
    void LoadPicture(const QString& jpegPath, bool autoSize);
    const QImage& Picture() const;
    // The window's scale: the picture is drawn that many times larger (1 at start).
    void SetDrawScale(double scale);
    double DrawScale() const { return drawScale_; }

signals:
    // A left-button press and release, both on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage& SharpPicture();

    QImage picture_;
    QString sharpPath_;   // the @2x picture not yet looked for, or empty
    QImage sharpPicture_; // the @2x picture, or none
    double drawScale_ = 1.0;
    bool pressed_ = false;
};

// A group box whose caption sits on its etched frame line, as the classic desktop draws it; Qt's
// own styles put the caption above the frame, over the first row of the box's controls.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The main windows' font: "MS Sans Serif" 8 pt, a bitmap face of 11 pixels at 96 dpi that exists
// only on the classic desktop; Liberation Sans (Arial's metrics) at the same pixel height keeps the
// labels inside the windows' pixel layout, whatever the screen's dpi.
QFont FormFont();

// A row caption as a screen reader says it: without the padding, the final colon and any gap
// before it.
QString SpokenCaption(const QString& caption);

// Makes a top-level widget read as a window (not an anonymous filler) for screen readers.
void ExposeAsWindow(QWidget* form);

// Sets a window's caption exactly as given (no application name appended) and its icon from
// "<prefix>-16.png" ... "<prefix>-256.png" resources.
void SetFormCaptionAndIcon(QWidget* form, const QString& caption, const QString& iconPrefix);

// The icon made of every "<prefix>-<size>.png" that exists (16 to 256 pixels).
QIcon IconFromPrefix(const QString& iconPrefix);

} // namespace pop
