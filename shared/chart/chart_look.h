// SPDX-License-Identifier: GPL-3.0-or-later
// The look of a window's views on the screen (its scale, the contrast view, the legend) and the
// paper look a report gives one of them while it draws.
#pragma once

#include "plot_view.h"

#include <vector>

namespace pop {

// Every change of the screen's look is applied to all views at once, so that the time chart and
// the view in its place always agree.
class ChartLook {
public:
    // The time chart first, then the views that take its place.
    void addView(PlotView* view);
    // The view on the screen: the last one added that is not hidden (the time chart otherwise).
    PlotView* shownView() const;

    const PlotLook& screen() const { return screen_; }
    void setScale(double scale);
    void setContrast(bool on);
    void setLegend(bool on);
    // The screen's look again, on every view (after a build, say).
    void apply();

    // Paper's look on one view for as long as it lives; then the screen's again.
    class Paper {
    public:
        Paper(ChartLook& look, PlotView* view, const PlotLook& paper);
        ~Paper();
        Paper(const Paper&) = delete;
        Paper& operator=(const Paper&) = delete;

    private:
        ChartLook& look_;
        PlotView* view_;
    };

private:
    std::vector<PlotView*> views_;
    PlotLook screen_;
};

} // namespace pop
