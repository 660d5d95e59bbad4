// SPDX-License-Identifier: GPL-3.0-or-later
// Window scaling: records the 100 % geometry and fonts once, then applies a factor to them.
#include "window_scale.h"

#include "form_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLayout>
#include <QProxyStyle>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pop {

namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// The application's style with the check and radio indicators, which the style draws at a fixed
// size of its own, grown by the window's factor.
class ScaledIndicatorStyle : public QProxyStyle {
public:
    // A fresh instance of the application's style underneath, owned by the proxy.
    explicit ScaledIndicatorStyle(double factor)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return static_cast<int>(std::lround(base * factor_));
        default:
            return base;
        }
    }

private:
    double factor_;
};

bool PlacedByLayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(widget) >= 0;
}

} // namespace

WindowScale::WindowScale(QWidget* window, std::function<void()> relayout)
    : QObject(window), window_(window), relayout_(std::move(relayout)) {}

int WindowScale::Scaled(int pixels) const {
    return Round(pixels * factor_);
}

QFont WindowScale::ScaledFont(const QFont& font) const {
    QFont scaled = font;
    // Rounded down: text a pixel taller than the proportion would outgrow its scaled label.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor_))));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor_);
    return scaled;
}

QSize WindowScale::ScaledSize(const QSize& size) const {
    auto scale = [this](int length) {
        return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Round(length * factor_);
    };
    return QSize(scale(size.width()), scale(size.height()));
}

QRect WindowScale::ScaledRect(const QRect& rect) const {
    // Edges rather than sizes, so that neighbours that touched at 100 % still touch.
    const int left = Round(rect.left() * factor_);
    const int top = Round(rect.top() * factor_);
    const int right = Round((rect.left() + rect.width()) * factor_);
    const int bottom = Round((rect.top() + rect.height()) * factor_);
    return QRect(left, top, right - left, bottom - top);
}

void WindowScale::Record() {
    bases_.clear();
    windowFont_ = window_->font();
    windowMinimum_ = window_->minimumSize();
    const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->window() != window_)
            continue; // menus and other windows keep their own size
        bases_.push_back(Base{widget, widget->geometry(), widget->minimumSize(),
                              widget->maximumSize(), widget->testAttribute(Qt::WA_SetFont),
                              widget->font(), !PlacedByLayout(widget)});
    }
}

void WindowScale::SetFactor(double factor) {
    factor = std::clamp(factor, kSmallest, kLargest);
    if (window_ == nullptr || factor == factor_)
        return;
    if (bases_.empty())
        Record(); // at 100 %: what every length is scaled from
    const double previous = factor_;
    factor_ = factor;
    const QSize size = window_->size(); // before a larger minimum stretches it

    window_->setFont(ScaledFont(windowFont_));
    for (const Base& base : bases_) {
        QWidget* widget = base.widget;
        if (widget == nullptr)
            continue;
        if (base.ownFont)
            widget->setFont(ScaledFont(base.font));
        widget->setMinimumSize(ScaledSize(base.minimum));
        widget->setMaximumSize(ScaledSize(base.maximum));
        if (base.placed)
            widget->setGeometry(ScaledRect(base.geometry));
    }
    for (TImage* image : window_->findChildren<TImage*>())
        image->SetDrawScale(factor_);
    // At 100 % the buttons go back to the application's style itself.
    QStyle* previousStyle = indicatorStyle_;
    indicatorStyle_ = factor_ == kSmallest ? nullptr : new ScaledIndicatorStyle(factor_);
    if (indicatorStyle_ != nullptr)
        indicatorStyle_->setParent(this);
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(button) != nullptr ||
            qobject_cast<QCheckBox*>(button) != nullptr)
            button->setStyle(indicatorStyle_);
    delete previousStyle;

    window_->setMinimumSize(ScaledSize(windowMinimum_));
    window_->resize(Round(size.width() * factor_ / previous),
                    Round(size.height() * factor_ / previous));
    if (relayout_)
        relayout_();
    // The window docks its parts in its resize handler: run it even when the size was kept.
    QResizeEvent resize(window_->size(), window_->size());
    QCoreApplication::sendEvent(window_, &resize);
    if (factor_ == kSmallest)
        bases_.clear(); // back at 100 %: the next step measures afresh
    emit factorChanged(factor_);
}

} // namespace pop
