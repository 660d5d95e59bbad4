// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's experiment data: the overlay on the chart wired to the window's model and cells.
#pragma once

namespace pop {

class ExperimentOverlay;
namespace interaction {
class TForm1;
}

// Adds the experiment data commands to the window's chart; the chart owns what this makes.
// Offers the competition sets under competition and the predation sets under predation; the
// fit fits the checked model to the shown set, puts the values into the cells and builds; after
// every build the caption gives R² and, for competition, Gause's verdict on the built cells.
// Call it once the window's own build button is connected: its build note follows the build.
ExperimentOverlay* AttachExperimentData(interaction::TForm1* form);

} // namespace pop
