// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's cell table, written once.
#include "interaction_cells.h"

#include <array>

namespace pop {
namespace {

using P = InteractionParams;
constexpr auto Int = CellKind::IntegerCell;
constexpr auto Hund = CellKind::HundredthsCell;

// In the order of InteractionParams' fields, as poprun's usage lists them; the initial values are
// the window definition's.
constexpr std::array<InteractionCell, 16> kCells{{
    {"N01", &P::N01, Int, "N01", "PN0", 10},
    {"N02", &P::N02, Int, "N02", "PN0", 10},
    {"K1", &P::K1, Int, "K1", "PK", 100},
    {"K2", &P::K2, Int, "K2", "PK", 100},
    {"X1", &P::X1, Int, "X1", "PX", 100},
    {"X2", &P::X2, Int, "X2", "PX", 100},
    {"R1", &P::R1, Hund, "r1", "PR", 100},
    {"R2", &P::R2, Hund, "r2", "PR", 100},
    {"A1_1", &P::A1_1, Hund, "α12", "PA_1", 30},
    {"A2_1", &P::A2_1, Hund, "α21", "PA_1", 30},
    {"A1_2", &P::A1_2, Hund, "α12", "PA_2", 30},
    {"A2_2", &P::A2_2, Hund, "α21", "PA_2", 30},
    {"P1", &P::P1, Hund, "p1", "PP", 30},
    {"P2", &P::P2, Hund, "p2", "PP", 30},
    {"D", &P::D, Hund, "d", "PD", 30},
    {"Tmax", &P::Tmax, Int, "t", "P6", 50},
}};

consteval const InteractionCell* Cell(std::string_view name) {
    return TableCell(kCells, name);
}

// In the order of the window's rows from the top, as the run's caption lists them.
constexpr const InteractionCell* kCompetition[] = {Cell("N01"),  Cell("N02"),  Cell("K1"),
                                                   Cell("K2"),   Cell("R1"),   Cell("R2"),
                                                   Cell("A1_1"), Cell("A2_1"), Cell("Tmax")};
constexpr const InteractionCell* kPredation[] = {Cell("N01"), Cell("N02"), Cell("K1"),
                                                 Cell("R1"),  Cell("P1"),  Cell("P2"),
                                                 Cell("D"),   Cell("Tmax")};
constexpr const InteractionCell* kSymbiosis[] = {Cell("N01"),  Cell("N02"),  Cell("X1"),
                                                 Cell("X2"),   Cell("R1"),   Cell("R2"),
                                                 Cell("A1_2"), Cell("A2_2"), Cell("Tmax")};

constexpr std::array<InteractionModelEntry, 3> kModels{{
    {InteractionKind::Competition, "Competition",
     UserTextNoop("pop::ModelCells", "Межвидовая конкуренция"), kCompetition},
    {InteractionKind::Predation, "Predation", UserTextNoop("pop::ModelCells", "Хищничество"),
     kPredation},
    {InteractionKind::Symbiosis, "Symbiosis", UserTextNoop("pop::ModelCells", "Симбиоз"),
     kSymbiosis},
}};
static_assert(kModels[0].kind == InteractionKind::Competition &&
                  kModels[1].kind == InteractionKind::Predation &&
                  kModels[2].kind == InteractionKind::Symbiosis,
              "CellTable::model indexes the models by their kind");

constexpr InteractionCellTable kTable{kCells, kModels};

} // namespace

const InteractionCellTable& InteractionCells() {
    return kTable;
}

} // namespace pop
