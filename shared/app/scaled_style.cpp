// SPDX-License-Identifier: GPL-3.0-or-later
// The scaled style: the fixed metrics of the application's style grown by a factor.
#include "scaled_style.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QStyleFactory>

#include <cmath>

namespace pop {

ScaledStyle::ScaledStyle(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_MessageBoxIconSize:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuScrollerHeight:
    case PM_SubMenuOverlap:
        return base < 0 ? base : static_cast<int>(std::lround(base * factor_));
    case PM_SmallIconSize: // a menu's icon column
        return base < 0 || qobject_cast<const QMenu*>(widget) == nullptr
                   ? base
                   : static_cast<int>(std::lround(base * factor_));
    default:
        return base;
    }
}

QIcon ScaledStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    switch (standardIcon) {
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion: {
        const int normal = baseStyle()->pixelMetric(PM_MessageBoxIconSize, option, widget);
        const QPixmap shown = icon.pixmap(QSize(normal, normal)); // at 100 %
        if (shown.isNull())
            return icon;
        const QSize grown = shown.size() * factor_;
        const QPixmap largest = icon.pixmap(grown);
        return QIcon(largest.size() == grown
                         ? largest
                         : largest.scaled(grown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    default:
        return icon;
    }
}

int ScaledStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption* option,
                               const QWidget* widget) const {
    const int base = QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
    return base < 0 ? base : static_cast<int>(std::lround(base * factor_));
}

} // namespace pop
