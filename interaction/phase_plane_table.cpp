// SPDX-License-Identifier: GPL-3.0-or-later
// What the phase plane gives the report: its data table and its legend.
#include "phase_plane.h"
#include "phase_plane_parts.h"

#include "caption_band.h"
#include "chart_text.h"
#include "platform_colours.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace pop {

namespace {

// Writes the plane's data as separated text and builds the legend shown in the canvas' caption
// band. Both work from the equilibria and trajectories the plane holds and change neither; they
// rely on the build's own trajectory being at index 0 and the clicked ones following it. The
// legend lists only what the plane has at the moment, so it has to be built again after a change.
constexpr int kLegendRank = 30; // as the time chart's legend

QString Sample(double value) {
    return QString::fromStdString(FormatSampleNumber(value));
}

} // namespace

// Collects whole rows first and joins them at the end; the last row gets its rowEnd too, so more
// text can follow directly.
QString PhasePlane::dataTable(char separator, const QString& rowEnd) const {
    const QString cell(QLatin1Char{separator});
    QStringList rows;
    rows << tr("Равновесия");
    rows << QStringList{QStringLiteral("N1"), QStringLiteral("N2"), tr("Тип")}.join(cell);
    for (const Equilibrium& e : equilibria_.points) {
        rows << QStringList{Sample(e.N1), Sample(e.N2), plane::EquilibriumTypeName(e.type)}.join(
            cell);
    }
    if (equilibria_.continuum) {
        rows << tr("Целая линия равновесий: вырожденный случай");
    }
    rows << QString();
    // The trajectories side by side, three columns each, under a heading with their start; a
    // shorter one (a run that failed) leaves its cells empty.
    QStringList headings;
    // Two empty cells follow each heading, so both header rows have three cells for each
    // trajectory and stay in line with the samples.
    QStringList columns;
    std::size_t longest = 0;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const Path& path = paths_[i];
        const QString start =
            tr("начало N1 = %1, N2 = %2").arg(Sample(path.startN1), Sample(path.startN2));
        headings << (i == 0 ? tr("Траектория 1 (построение), %1").arg(start)
                            : tr("Траектория %1 (щелчок), %2").arg(i + 1).arg(start))
                 << QString() << QString();
        columns << QStringLiteral("t") << QStringLiteral("N1") << QStringLiteral("N2");
        longest = std::max(longest, path.samples.size());
    }
    if (!paths_.empty()) {
        rows << headings.join(cell) << columns.join(cell);
    }
    for (std::size_t k = 0; k < longest; ++k) {
        QStringList row;
        for (const Path& path : paths_) {
            if (k < path.samples.size()) {
                const TrajectorySample& s = path.samples[k];
                row << Sample(s.t) << Sample(s.N1) << Sample(s.N2);
            } else {
                // The blanks keep the later trajectories in their own columns: with 3 and 5
                // samples, the fourth and fifth rows begin with three empty cells.
                row << QString() << QString() << QString();
            }
        }
        rows << row.join(cell);
    }
    return rows.join(rowEnd) + rowEnd;
}

void PhasePlane::updateLegend() {
    CaptionBand* band = CaptionBand::of(canvas_);
    // Without a build or with the legend switched off, the earlier box must go, or it would stay
    // with its old rows.
    if (!look_.legendShown() || !built_) {
        band->removeBox(this);
        return;
    }
    CaptionBox box;
    box.flowing = true;
    const auto line = [&](const QString& text, QPen pen) {
        CaptionRow row{text, {}};
        row.sample.line = pen;
        box.rows.push_back(std::move(row));
    };
    for (const int species : {1, 2}) {
        // A species whose isocline is not drawn gets no row.
        if (std::find(isoclineSpecies_.begin(), isoclineSpecies_.end(), species) !=
            isoclineSpecies_.end()) {
            line(tr("Изоклина вида %1").arg(species),
                 QPen(species == 1 ? clBlue : clRed, lineWidth(2), Qt::DashLine));
        }
    }
    line(tr("Траектория построения"), QPen(plane::kTrajectory, lineWidth(2)));
    // The first path is the build's, so a clicked one exists only from the second on.
    if (paths_.size() > 1) {
        line(tr("Траектории из щелчков"), QPen(plane::kClickedTrajectory, lineWidth(1)));
    }
    const double size = 9 * look_.markerFactor() / look_.scale; // the band scales it again
    const auto mark = [&](const QString& text, SampleMarker marker, const QPen& pen,
                          const QBrush& brush, double markerSize) {
        CaptionRow row{text, {}};
        row.sample.marker = marker;
        row.sample.markerPen = pen;
        row.sample.markerBrush = brush;
        row.sample.markerSize = markerSize;
        box.rows.push_back(std::move(row));
    };
    mark(tr("Начало"), SampleMarker::Square, QPen(plane::kTrajectory, lineWidth(1.5)),
         plane::kTrajectory, 7 * look_.markerFactor() / look_.scale);
    // A set, so that several equilibria of one type give a single row.
    std::set<EquilibriumType> types;
    for (const Equilibrium& e : equilibria_.points) {
        types.insert(e.type);
    }
    const QPen pen(Qt::black, lineWidth(1.5));
    // The sum is nonzero when either type is there: nodes and foci share a marker and therefore a
    // row. The same holds for the unstable pair below.
    if (types.count(EquilibriumType::StableNode) + types.count(EquilibriumType::StableFocus)) {
        mark(tr("Устойчивое равновесие"), SampleMarker::Disc, pen, Qt::black, size);
    }
    if (types.count(EquilibriumType::UnstableNode) + types.count(EquilibriumType::UnstableFocus)) {
        mark(tr("Неустойчивое равновесие"), SampleMarker::Circle, pen, Qt::white, size);
    }
    if (types.count(EquilibriumType::Centre)) {
        mark(tr("Центр"), SampleMarker::Circle, pen, Qt::white, size);
    }
    if (types.count(EquilibriumType::Saddle)) {
        // DrawEquilibrium widens its 1.5 pen by 4 / 3 for a cross, which gives this same 2.
        mark(tr("Седло"), SampleMarker::Cross, QPen(Qt::black, lineWidth(2)), Qt::NoBrush, size);
    }
    if (types.count(EquilibriumType::Degenerate)) {
        mark(tr("Вырожденное равновесие"), SampleMarker::Diamond, pen, Qt::white, size);
    }
    // Filed under the same owner that removeBox() is given above.
    band->setBox(this, kLegendRank, std::move(box));
}

} // namespace pop
