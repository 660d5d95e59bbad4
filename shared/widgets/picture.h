// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: the picture control, a JPEG drawn unscaled from its top-left corner.
#pragma once

#include "left_click.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace pop {

// A picture control: a JPEG drawn unscaled from its top-left corner; sized to its picture when
// asked. An empty control draws nothing. A load that fails throws and keeps the picture shown.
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
    LeftClick click_;
};

} // namespace pop
