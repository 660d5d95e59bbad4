// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's experiment data: the overlay on the chart wired to the window's model and cells.
#pragma once

namespace pop {
class ExperimentOverlay;
namespace growth {

class TForm1;

// Adds the experiment data commands to the window's chart; the chart owns what this makes.
// Offers the growth data sets for every model; the fit fits the checked model to the shown set,
// puts the values into the cells and builds; after every build the caption gives R².
ExperimentOverlay* AttachExperimentData(TForm1* form);

} // namespace growth
} // namespace pop
