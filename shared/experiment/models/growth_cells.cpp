// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's cell table, written once.
#include "growth_cells.h"

#include <array>

namespace pop {
namespace {

using P = GrowthParams;

// In the order of GrowthParams' fields, as poprun's usage lists them; the initial values are the
// window definition's.
constexpr std::array<GrowthCell, 4> kCells{{
    {"N01", &P::N01, CellKind::IntegerCell, "N0", "PN0", 10},
    {"K1", &P::K1, CellKind::IntegerCell, "K", "PK", 100},
    {"R1", &P::R1, CellKind::HundredthsCell, "r", "PR", 100},
    {"Tmax", &P::Tmax, CellKind::IntegerCell, "t", "P6", 50},
}};

consteval const GrowthCell* Cell(std::string_view name) {
    return TableCell(kCells, name);
}

// In the order of the window's rows from the top, as the run's caption lists them.
constexpr const GrowthCell* kUnlimited[] = {Cell("N01"), Cell("R1"), Cell("Tmax")};
constexpr const GrowthCell* kLimited[] = {Cell("N01"), Cell("K1"), Cell("R1"), Cell("Tmax")};

constexpr std::array<GrowthModelEntry, 3> kModels{{
    {GrowthKind::Unlimited, "Unlimited", UserTextNoop("pop::ModelCells", "Неограниченный"),
     kUnlimited},
    {GrowthKind::LimitedDensityIndependent, "LimitedDensityIndependent",
     UserTextNoop("pop::ModelCells", "Ограниченный, не зависящий от плотности"), kLimited},
    {GrowthKind::LimitedDensityDependent, "LimitedDensityDependent",
     UserTextNoop("pop::ModelCells", "Ограниченный, зависящий от плотности"), kLimited},
}};
static_assert(kModels[0].kind == GrowthKind::Unlimited &&
                  kModels[1].kind == GrowthKind::LimitedDensityIndependent &&
                  kModels[2].kind == GrowthKind::LimitedDensityDependent,
              "CellTable::model indexes the models by their kind");

constexpr GrowthCellTable kTable{kCells, kModels};

} // namespace

const GrowthCellTable& GrowthCells() {
    return kTable;
}

} // namespace pop
