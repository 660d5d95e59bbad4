// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's experiment data: which sets fit, how the fit reads and fills the cells.
#include "growth_experiment.h"

#include "GrowthUn.h"
#include "application.h"
#include "experiment_cells.h"
#include "experiment_fit.h"
#include "experiment_overlay.h"
#include "growth_cells.h"
#include "parameter_cell.h"
#include "tchart.h"

#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace pop::growth {
namespace {

// The cells a build of the model reads; the others keep the engine's defaults, which the model
// does not look at.
GrowthParams CurrentCells(const TForm1* form, GrowthKind kind) {
    return ReadModelCells(form, GrowthCells().model(kind));
}

} // namespace

ExperimentOverlay* AttachExperimentData(TForm1* form) {
    ExperimentOverlay::Hooks hooks;
    hooks.sets = [form] {
        return form->checkedKind() ? SetsThatFit(FitsGrowth) : std::vector<const ExperimentSet*>{};
    };
    hooks.fits = [form](const ExperimentSet& set) {
        return form->checkedKind() && FitsGrowth(set);
    };
    hooks.chosen = [form](const ExperimentSet& set) {
        form->Tmax->setValue(CoveringDuration(set));
    };
    hooks.fit = [form](const ExperimentSet& set, const FitProgress& progress) {
        const std::optional<GrowthKind> kind = form->checkedKind();
        if (!kind) {
            return ExperimentOverlay::FitOutcome{};
        }
        const GrowthFit fit = FitGrowth(*kind, set, CurrentCells(form, *kind), progress);
        if (fit.improved) {
            PutIntoCells(form, GrowthBuildCells(*kind), fit.params);
        }
        return FitOutcomeOf(fit);
    };
    hooks.build = [form] { form->Button1->click(); };
    hooks.buildNotes = [form](const ExperimentSet& set) {
        QStringList notes;
        const std::optional<GrowthKind> kind = form->checkedKind();
        if (kind && FitsGrowth(set)) {
            AppendRSquaredNote(notes,
                               RSquared(set, GrowthSse(*kind, set, CurrentCells(form, *kind))));
        }
        return notes;
    };
    auto* overlay = new ExperimentOverlay(form->Chart1, std::move(hooks));
    // However the model changes, a set that does not fit it goes (every growth set fits every
    // growth model today; the rule is the same as popinteract's).
    for (const GrowthModelEntry& model : GrowthCells().models) {
        QObject::connect(form->modelButton(model.kind), &QAbstractButton::toggled, overlay,
                         [overlay](bool checked) {
                             if (checked) {
                                 RunHandler([overlay] { overlay->modelChanged(); });
                             }
                         });
    }
    QObject::connect(form, &TForm1::buildFinished, overlay,
                     [overlay] { RunHandler([overlay] { overlay->afterBuild(); }); });
    return overlay;
}

} // namespace pop::growth
