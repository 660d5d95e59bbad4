// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's lesson commands: the window's parts a lesson reaches.
#pragma once

namespace pop {

class ChartTools;
class ExperimentOverlay;
class LessonCommands;
class WindowScale;
namespace interaction {
class TForm1;
}

// Adds the lesson commands to the window's chart and phase plane; the window owns what this
// makes. Call it once the chart's tools and the experiment data are attached.
LessonCommands* AttachLessons(interaction::TForm1* form, ChartTools* tools, WindowScale* scale,
                              ExperimentOverlay* overlay);

} // namespace pop
