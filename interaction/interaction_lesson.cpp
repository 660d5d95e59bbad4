// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's lesson commands wired to its model buttons, build, chart and phase plane.
#include "interaction_lesson.h"

#include "InteractUn.h"
#include "application.h"
#include "interaction_model.h"
#include "lesson_commands.h"
#include "phase_plane.h"

#include <QPushButton>
#include <QRadioButton>

namespace pop {

LessonCommands* AttachLessons(interaction::TForm1* form, ChartTools* tools, WindowScale* scale,
                              ExperimentOverlay* overlay) {
    LessonWindow window;
    window.program = LessonProgram::Interact;
    window.form = form;
    for (const InteractionKind kind :
         {InteractionKind::Competition, InteractionKind::Predation, InteractionKind::Symbiosis}) {
        window.modelButtons.push_back(form->modelButton(kind));
    }
    // What the button's click runs, even while the window is greyed beneath the splash.
    window.build = [form] { emit form->Button1->clicked(); };
    window.chart = form->Chart1;
    window.tools = tools;
    window.overlay = overlay;
    window.scale = scale;
    PhasePlane* plane = form->PhasePlane1;
    window.otherViews = {plane};
    window.planeAction = plane->toggleAction();
    window.fieldAction = plane->fieldAction();
    window.starts = [plane] { return plane->StartedAt(); };
    // A start whose run fails is told as a click's is, and the others still start.
    window.startTrajectory = [plane](QPoint start) {
        RunHandler([&] { plane->StartTrajectory(start); });
    };
    return new LessonCommands(std::move(window));
}

} // namespace pop
