// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's lesson commands wired to its model buttons, build and chart.
#include "growth_lesson.h"

#include "GrowthUn.h"
#include "discrete_view.h"
#include "growth_model.h"
#include "growth_views.h"
#include "lesson_commands.h"
#include "tchart.h"

#include <QPushButton>
#include <QRadioButton>

namespace pop {

LessonCommands* AttachLessons(growth::TForm1* form, ChartTools* tools, WindowScale* scale,
                              ExperimentOverlay* overlay) {
    LessonWindow window;
    window.program = LessonProgram::Growth;
    window.form = form;
    for (const GrowthKind kind : {GrowthKind::Unlimited, GrowthKind::LimitedDensityIndependent,
                                  GrowthKind::LimitedDensityDependent}) {
        window.modelButtons.push_back(form->modelButton(kind));
    }
    window.build = [form] { emit form->Button1->clicked(); };
    window.chart = form->Chart1;
    window.tools = tools;
    window.overlay = overlay;
    window.scale = scale;
    window.otherViews = {form->views()->discreteView()->chart()};
    return new LessonCommands(std::move(window));
}

} // namespace pop
