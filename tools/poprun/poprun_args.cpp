// SPDX-License-Identifier: GPL-3.0-or-later
// Reading poprun's command line into an engine run, refusing everything else by name.
#include "poprun_args.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace pop {
namespace {

template <class Params> struct Field {
    std::string_view name;
    std::int32_t Params::*member;
    bool hundredths;
};

constexpr std::array<Field<InteractionParams>, 16> kInteractionFields{{
    {"N01", &InteractionParams::N01, false},
    {"N02", &InteractionParams::N02, false},
    {"K1", &InteractionParams::K1, false},
    {"K2", &InteractionParams::K2, false},
    {"X1", &InteractionParams::X1, false},
    {"X2", &InteractionParams::X2, false},
    {"R1", &InteractionParams::R1, true},
    {"R2", &InteractionParams::R2, true},
    {"A1_1", &InteractionParams::A1_1, true},
    {"A2_1", &InteractionParams::A2_1, true},
    {"A1_2", &InteractionParams::A1_2, true},
    {"A2_2", &InteractionParams::A2_2, true},
    {"P1", &InteractionParams::P1, true},
    {"P2", &InteractionParams::P2, true},
    {"D", &InteractionParams::D, true},
    {"Tmax", &InteractionParams::Tmax, false},
}};

constexpr std::array<Field<GrowthParams>, 4> kGrowthFields{{
    {"N01", &GrowthParams::N01, false},
    {"K1", &GrowthParams::K1, false},
    {"R1", &GrowthParams::R1, true},
    {"Tmax", &GrowthParams::Tmax, false},
}};

template <class Kind> struct Model {
    std::string_view name;
    Kind kind;
};

constexpr std::array<Model<InteractionKind>, 3> kInteractionModels{{
    {"Competition", InteractionKind::Competition},
    {"Predation", InteractionKind::Predation},
    {"Symbiosis", InteractionKind::Symbiosis},
}};

constexpr std::array<Model<GrowthKind>, 3> kGrowthModels{{
    {"Unlimited", GrowthKind::Unlimited},
    {"LimitedDensityIndependent", GrowthKind::LimitedDensityIndependent},
    {"LimitedDensityDependent", GrowthKind::LimitedDensityDependent},
}};

constexpr std::int32_t kLargestCellValue = 9999;

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string + "'".
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

template <class Table>
std::string NameList(const Table& table, std::string_view separator, std::string_view lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            list += i + 1 == table.size() ? lastJoin : separator;
        }
        list += table[i].name;
    }
    return list;
}

// Plain decimal digits only: no sign, no blank, no empty text, at most 9999.
std::optional<std::int32_t> ReadCellValue(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > kLargestCellValue) {
            return std::nullopt;
        }
    }
    return value;
}

template <class Table> auto FindByName(const Table& table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return static_cast<decltype(&table[0])>(nullptr);
}

PoprunArgs Refused(std::string message) {
    PoprunArgs args;
    args.error = std::move(message);
    return args;
}

// Reads the FIELD=VALUE arguments into params; returns the refusal, or empty on success.
template <class Params, std::size_t N, class OtherTable>
std::string ReadFields(std::span<const std::string_view> assignments,
                       const std::array<Field<Params>, N>& fields, std::string_view engineName,
                       const OtherTable& otherFields, std::string_view otherEngineName,
                       Params& params) {
    std::bitset<N> given;
    for (std::string_view argument : assignments) {
        const std::size_t equals = argument.find('=');
        if (equals == std::string_view::npos) {
            return "argument " + Quoted(argument) + " is not FIELD=VALUE";
        }
        const std::string_view name = argument.substr(0, equals);
        const std::string_view text = argument.substr(equals + 1);
        const Field<Params>* field = FindByName(fields, name);
        if (field == nullptr) {
            const std::string allowed =
                std::string(engineName) + " fields are " + NameList(fields, ", ", " and ");
            if (FindByName(otherFields, name) != nullptr) {
                return "field " + Quoted(name) + " in " + Quoted(argument) + " belongs to " +
                       std::string(otherEngineName) + ", not " + std::string(engineName) + "; " +
                       allowed;
            }
            return "unknown field " + Quoted(name) + " in " + Quoted(argument) + "; " + allowed;
        }
        const std::size_t index = static_cast<std::size_t>(field - fields.data());
        if (given[index]) {
            return "field " + Quoted(name) + " is given twice (again in " + Quoted(argument) + ")";
        }
        given[index] = true;
        const std::optional<std::int32_t> value = ReadCellValue(text);
        if (!value) {
            std::string message = "value " + Quoted(text) + " of field " + Quoted(name) +
                                  " is not a whole number from 0 to 9999 (decimal digits only)";
            if (field->hundredths) {
                message += "; " + std::string(name) + " is in hundredths: 100 means 1,00";
            }
            return message;
        }
        params.*(field->member) = *value;
    }
    return {};
}

} // namespace

PoprunArgs ParsePoprunArgs(std::span<const std::string_view> args) {
    if (args.empty()) {
        return Refused("missing ENGINE: expected interaction, growth or equilibria");
    }
    const std::string_view engine = args[0];
    if (engine == "--help" || engine == "-h") {
        PoprunArgs help;
        help.help = true;
        return help;
    }
    const bool equilibria = engine == "equilibria";
    const bool interaction = engine == "interaction" || equilibria;
    if (!interaction && engine != "growth") {
        return Refused("unknown engine " + Quoted(engine) +
                       ": expected interaction, growth or equilibria");
    }
    const std::string models = interaction ? NameList(kInteractionModels, ", ", " or ")
                                           : NameList(kGrowthModels, ", ", " or ");
    if (args.size() < 2) {
        return Refused("missing MODEL after " + Quoted(engine) + ": expected " + models);
    }
    const std::string_view modelName = args[1];
    const std::span<const std::string_view> assignments = args.subspan(2);

    PoprunCommand command;
    std::string error;
    if (interaction) {
        const auto* model = FindByName(kInteractionModels, modelName);
        if (model == nullptr) {
            return Refused("unknown interaction model " + Quoted(modelName) + ": expected " +
                           models);
        }
        command.engine = equilibria ? PoprunEngine::Equilibria : PoprunEngine::Interaction;
        command.interactionKind = model->kind;
        error = ReadFields(assignments, kInteractionFields, "interaction", kGrowthFields, "growth",
                           command.interactionParams);
    } else {
        const auto* model = FindByName(kGrowthModels, modelName);
        if (model == nullptr) {
            return Refused("unknown growth model " + Quoted(modelName) + ": expected " + models);
        }
        command.engine = PoprunEngine::Growth;
        command.growthKind = model->kind;
        error = ReadFields(assignments, kGrowthFields, "growth", kInteractionFields, "interaction",
                           command.growthParams);
    }
    if (!error.empty()) {
        return Refused(std::move(error));
    }
    PoprunArgs parsed;
    parsed.command = command;
    return parsed;
}

std::string PoprunUsage() {
    return "usage: poprun interaction " + NameList(kInteractionModels, "|", "|") +
           " [FIELD=VALUE ...]\n"
           "       poprun growth " +
           NameList(kGrowthModels, "|", "|") +
           " [FIELD=VALUE ...]\n"
           "       poprun equilibria " +
           NameList(kInteractionModels, "|", "|") +
           " [FIELD=VALUE ...]\n"
           "       poprun --help | --version\n"
           "\n"
           "Runs one model and prints its samples, reference lines and axis maximum as JSON;\n"
           "equilibria prints the interaction model's equilibria with their eigenvalues.\n"
           "VALUE is what the cell holds: a whole number from 0 to 9999, in hundredths for\n"
           "rates and coefficients (R1=100 means 1,00). Fields not given keep the cells'\n"
           "initial values.\n"
           "  interaction fields: " +
           NameList(kInteractionFields, ", ", ", ") +
           "\n"
           "  growth fields:      " +
           NameList(kGrowthFields, ", ", ", ") + "\n";
}

} // namespace pop
