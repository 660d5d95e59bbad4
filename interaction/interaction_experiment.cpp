// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's experiment data: which sets fit, how the fit reads and fills the cells.
#include "interaction_experiment.h"

#include "InteractUn.h"
#include "application.h"
#include "experiment_cells.h"
#include "experiment_fit.h"
#include "experiment_overlay.h"
#include "interaction_cells.h"
#include "parameter_cell.h"
#include "tchart.h"

#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace pop {
using interaction::TForm1;

namespace {

// The cells a build of the model reads; the others keep the engine's defaults, which the model
// does not look at.
InteractionParams CurrentCells(const TForm1* form, InteractionKind kind) {
    return ReadModelCells(form, InteractionCells().model(kind));
}

} // namespace

ExperimentOverlay* AttachExperimentData(TForm1* form) {
    ExperimentOverlay::Hooks hooks;
    hooks.sets = [form] {
        const std::optional<InteractionKind> kind = form->checkedKind();
        if (!kind) {
            return std::vector<const ExperimentSet*>{};
        }
        return SetsThatFit([&](const ExperimentSet& set) { return FitsInteraction(*kind, set); });
    };
    hooks.fits = [form](const ExperimentSet& set) {
        const std::optional<InteractionKind> kind = form->checkedKind();
        return kind && FitsInteraction(*kind, set);
    };
    hooks.chosen = [form](const ExperimentSet& set) {
        form->Tmax->setValue(CoveringDuration(set));
    };
    hooks.fit = [form](const ExperimentSet& set, const FitProgress& progress) {
        ExperimentOverlay::FitOutcome outcome;
        const std::optional<InteractionKind> kind = form->checkedKind();
        if (!kind || !FitsInteraction(*kind, set)) {
            return outcome;
        }
        const InteractionFit fit = FitInteraction(*kind, set, CurrentCells(form, *kind), progress);
        if (fit.improved) {
            PutIntoCells(form, InteractionBuildCells(*kind), fit.params);
        }
        return FitOutcomeOf(fit);
    };
    hooks.build = [form] { form->Button1->click(); };
    hooks.buildNotes = [form](const ExperimentSet& set) {
        QStringList notes;
        const std::optional<InteractionKind> kind = form->checkedKind();
        if (!kind || !FitsInteraction(*kind, set)) {
            return notes;
        }
        const InteractionParams params = CurrentCells(form, *kind);
        AppendRSquaredNote(notes, RSquared(set, InteractionSse(*kind, set, params)));
        if (*kind == InteractionKind::Competition) {
            notes.append(QString::fromStdString(CompetitionVerdictText(params, ShownSpecies(set))));
        }
        return notes;
    };
    auto* overlay = new ExperimentOverlay(form->Chart1, std::move(hooks));
    // However the model changes (a click, the keys, «Начальные значения», code), data of
    // another model goes.
    for (const InteractionModelEntry& model : InteractionCells().models) {
        QObject::connect(form->modelButton(model.kind), &QAbstractButton::toggled, overlay,
                         [overlay](bool checked) {
                             if (checked) {
                                 RunHandler([overlay] { overlay->modelChanged(); });
                             }
                         });
    }
    // Connected after the window's own handler, so the note follows the build it describes.
    QObject::connect(form->Button1, &QPushButton::clicked, overlay,
                     [overlay] { RunHandler([overlay] { overlay->afterBuild(); }); });
    return overlay;
}

} // namespace pop
