// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a program's cell table: which cells each model reads, under which names.
//
// One table per program (interaction_cells.h, growth_cells.h) says, for every parameter cell of
// the main window: the params field it fills, its name (the window's objectName and poprun's
// FIELD), its kind, the symbol the run's caption gives it, the row panel it sits in and its
// initial value; and for every model: its kind, its name on poprun's command line, its caption
// on the model button, and the cells a build of it reads, in the order of the window's rows.
// The build, the caption, the rows shown, the fit's cells and poprun all read it. Every text is
// UTF-8 and lives as long as the program.
#pragma once

#include "cell_value.h"
#include "user_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pop {

// The translation context of the models' captions.
inline constexpr char kModelCaptionContext[] = "pop::ModelCells";

template <class Params> struct ModelCell {
    const char* name; // "A1_1": the window's objectName and poprun's FIELD
    std::int32_t Params::*member;
    CellKind kind;
    const char* symbol; // the caption's name: "α12"
    const char* row;    // the row panel's objectName: "PA_1"
    std::int32_t initial;
};

template <class Params, class Kind> struct ModelEntry {
    Kind kind;
    const char* name; // on poprun's command line: "Competition"
    // On the model button: "Межвидовая конкуренция", the source text, marked with
    // UserTextNoop(kModelCaptionContext, ...); shownCaption() in the interface's language.
    const char* caption;
    std::span<const ModelCell<Params>* const> cells; // read by a build, in the window's row order

    std::string shownCaption() const { return StoredUserText(kModelCaptionContext, caption); }

    bool reads(std::string_view cellName) const {
        for (const ModelCell<Params>* cell : cells) {
            if (cellName == cell->name) {
                return true;
            }
        }
        return false;
    }
    // Whether the model reads a cell of the row: the window shows (or enables) only those rows.
    bool showsRow(std::string_view row) const {
        for (const ModelCell<Params>* cell : cells) {
            if (row == cell->row) {
                return true;
            }
        }
        return false;
    }
};

template <class Params, class Kind> struct CellTable {
    using Cell = ModelCell<Params>;
    using Model = ModelEntry<Params, Kind>;

    std::span<const Cell> cells;   // every cell of the program, in the order of Params' fields
    std::span<const Model> models; // in the order of the kinds and of the model buttons

    const Cell* findCell(std::string_view name) const {
        for (const Cell& cell : cells) {
            if (name == cell.name) {
                return &cell;
            }
        }
        return nullptr;
    }
    const Model* findModel(std::string_view name) const {
        for (const Model& model : models) {
            if (name == model.name) {
                return &model;
            }
        }
        return nullptr;
    }
    const Model& model(Kind kind) const { return models[static_cast<std::size_t>(kind)]; }

    // Every field at its cell's initial value.
    Params initialParams() const {
        Params params;
        for (const Cell& cell : cells) {
            params.*(cell.member) = cell.initial;
        }
        return params;
    }
};

// The cell of a table's array by its name, for writing the models' lists by name; a misspelt
// name stops the compilation.
template <class Params, std::size_t N>
consteval const ModelCell<Params>* TableCell(const std::array<ModelCell<Params>, N>& cells,
                                             std::string_view name) {
    for (const ModelCell<Params>& cell : cells) {
        if (name == cell.name) {
            return &cell;
        }
    }
    throw std::logic_error("no such cell");
}

} // namespace pop
