// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's lesson commands: the window's parts a lesson reaches.
#pragma once

namespace pop {

class ChartTools;
class ExperimentOverlay;
class LessonCommands;
class WindowScale;
namespace growth {
class TForm1;
}

// Adds the lesson commands to the window's chart; the window owns what this makes. Call it
// once the chart's tools and the experiment data are attached.
LessonCommands* AttachLessons(growth::TForm1* form, ChartTools* tools, WindowScale* scale,
                              ExperimentOverlay* overlay);

} // namespace pop
