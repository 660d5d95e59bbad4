// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows' builds and experiment hooks share: the cells by name as the cell tables
// give them, the sets offered, the R² note.
#pragma once

#include "experiment_fit.h"
#include "experiment_overlay.h"
#include "model_cells.h"

#include <QStringList>

#include <cstdint>
#include <string_view>
#include <vector>

class QObject;

namespace pop {

class ParameterCell;

// The data sets `fits` accepts, in the order of the list.
template <class Fits> std::vector<const ExperimentSet*> SetsThatFit(Fits fits) {
    std::vector<const ExperimentSet*> sets;
    for (const ExperimentSet& set : ExperimentSets()) {
        if (fits(set)) {
            sets.push_back(&set);
        }
    }
    return sets;
}

// The window's cells are found by their names, which are the engine's field names.
ParameterCell* CellNamed(const QObject* form, std::string_view name);
std::int32_t ExperimentCellValue(const QObject* form, std::string_view name);
void SetExperimentCell(const QObject* form, std::string_view name, std::int32_t value);

// What a build of the model computes from: the cells it reads, taken from the window; every
// other field keeps the engine's default (the cell's initial value), which the model ignores.
template <class Params, class Kind>
Params ReadModelCells(const QObject* form, const ModelEntry<Params, Kind>& model) {
    Params params;
    for (const ModelCell<Params>* cell : model.cells) {
        params.*(cell->member) = ExperimentCellValue(form, cell->name);
    }
    return params;
}

// Puts the fitted values into the cells the model builds from.
template <class Params>
void PutIntoCells(const QObject* form, const std::vector<FitCell<Params>>& cells,
                  const Params& params) {
    for (const FitCell<Params>& cell : cells) {
        SetExperimentCell(form, cell.name, params.*(cell.member));
    }
}

// What the overlay reads of a fit: improved, stopped, and a line per cell at a limit.
template <class Params>
ExperimentOverlay::FitOutcome FitOutcomeOf(const ExperimentFit<Params>& fit) {
    ExperimentOverlay::FitOutcome outcome;
    outcome.improved = fit.improved;
    outcome.cancelled = fit.cancelled;
    for (const FitLimit& limit : fit.limits) {
        outcome.limits.append(QString::fromStdString(FitLimitText(limit)));
    }
    return outcome;
}

// R² as the caption writes it: "0,97", "−2,02"; from a thousand on with two digits and a power
// of ten, "−5,7·10¹⁷".
QString RSquaredText(double r2);
// Adds "R² = 0,97" to the caption's notes, and below 0 what that means ("R² = −2,02 — модель
// описывает данные хуже, чем их среднее"); nothing when R² is undefined.
void AppendRSquaredNote(QStringList& notes, double r2);

} // namespace pop
