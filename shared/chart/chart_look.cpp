// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's look on every view, and paper's for a while on one.
#include "chart_look.h"

#include <QWidget>

namespace pop {

void ChartLook::addView(PlotView* view) {
    views_.push_back(view);
    view->applyLook(screen_);
}

PlotView* ChartLook::shownView() const {
    for (auto view = views_.rbegin(); view != views_.rend(); ++view)
        if (!(*view)->viewWidget()->isHidden())
            return *view;
    return views_.empty() ? nullptr : views_.front();
}

void ChartLook::setScale(double scale) {
    screen_.scale = scale;
    apply();
}

void ChartLook::setContrast(bool on) {
    screen_.contrast = on;
    apply();
}

void ChartLook::setLegend(bool on) {
    screen_.legend = on;
    apply();
}

void ChartLook::apply() {
    for (PlotView* view : views_)
        view->applyLook(screen_);
}

ChartLook::Paper::Paper(ChartLook& look, PlotView* view, const PlotLook& paper)
    : look_(look), view_(view) {
    view_->applyLook(paper);
    view_->prepareDrawing();
}

ChartLook::Paper::~Paper() {
    view_->applyLook(look_.screen_);
}

} // namespace pop
