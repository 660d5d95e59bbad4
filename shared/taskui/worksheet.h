// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet on A4: the pupil's page (header, parameters, chart, table of values, the five
// statements and an answer box) and the teacher's page (the answer key with each reason).
//
// Laid out in the page's units, 1/96 inch, on whatever paged device the painter is on (a PDF, a
// printer): the painter is scaled from the device's resolution, and every text is measured on
// that painter, so what is measured is what is drawn. Black and grey on white; the chart's
// curves differ by line, not only by colour (worksheet_figure.h). A task without statements (a
// flat run) gives the pupil's page alone, with the reason where the statements would stand.
#pragma once

#include "chart_run.h"
#include "task.h"
#include "worksheet_figure.h"
#include "worksheet_rows.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QCPPainter;
class QPagedPaintDevice;
class QRectF;

namespace pop {

// What a worksheet shows, gathered from a window's latest build.
struct Worksheet {
    QString program;              // the window's title
    QString date;                 // the day it is printed, as written on it
    ChartRun run;                 // the model and its parameters, as the captions write them
    Task task;                    // its statements, or none with the reason in task.shortage
    QString heading;              // the exam's instruction above the statements
    TaskRun samples;              // the build's samples
    double duration = 0;          // the run's duration (the table's last multiple of the step)
    int species = 1;              // 1 or 2
    std::array<QString, 2> names; // the species as the table heads them
    std::vector<WorksheetReading> readings; // a data set's, in the cells' units
    QString dataTitle;                      // the data set's title; empty when none is shown
    FigureData figure;
};

// The page's units per inch.
inline constexpr double kWorksheetUnitsPerInch = 96;

// Sets the device's page as the worksheet's: A4 portrait with margins of 15 mm.
void SetWorksheetPage(QPagedPaintDevice* device);

// The steps of kWorksheetSteps whose table fits on the pupil's page.
std::vector<std::int32_t> WorksheetStepsThatFit(const Worksheet& sheet);

// Paints the sheet on `device` (A4, its margins the printable area) through `painter`, begun
// on it; the teacher's page follows on a new page when the task has statements. `step` is the
// table's; 0 leaves the table out with a sentence saying it would not fit. False when the
// device refuses a new page.
bool PaintWorksheet(QCPPainter* painter, QPagedPaintDevice* device, const Worksheet& sheet,
                    std::int32_t step);

} // namespace pop
