// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style with the metrics it draws at a fixed size of its own grown by a factor.
#pragma once

#include <QProxyStyle>

namespace pop {

// A fresh instance of the application's style underneath (owned by the proxy), with the check
// and radio indicators, the message boxes' icons and the layouts' margins and spacing grown by
// `factor`, and in menus their margins and icon column: what a font of its own does not make
// larger.
class ScaledStyle : public QProxyStyle {
public:
    explicit ScaledStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    // The message boxes' pictures, which the style keeps only up to a size of its own, grown from
    // the size they show at 100 %.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option,
                      const QWidget* widget) const override;

private:
    double factor_;
};

} // namespace pop
