// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of poprun: which engine, which model and which cell values to run.
//
//   poprun interaction Competition|Predation|Symbiosis [FIELD=VALUE ...]
//   poprun growth Unlimited|LimitedDensityIndependent|LimitedDensityDependent [FIELD=VALUE ...]
//   poprun equilibria Competition|Predation|Symbiosis [FIELD=VALUE ...]
//
// equilibria takes the interaction models and fields, and lists the model's equilibria instead
// of running it.
//
// FIELD is a field of the engine's params (InteractionParams or GrowthParams, same spelling);
// VALUE is what the cell holds: plain decimal digits (leading zeros allowed) for a whole number
// from 0 to 9999, hundredths for the rate and coefficient cells. A field that is not given keeps
// the cell's initial value. Anything else is refused with a message that names the argument.
#pragma once

#include "growth_model.h"
#include "interaction_model.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pop {

enum class PoprunEngine { Interaction, Growth, Equilibria };

struct PoprunCommand {
    PoprunEngine engine = PoprunEngine::Interaction;
    InteractionKind interactionKind = InteractionKind::Competition;
    InteractionParams interactionParams;
    GrowthKind growthKind = GrowthKind::Unlimited;
    GrowthParams growthParams;
};

// Exactly one of: a command to run, a request for the usage text, or a refusal (error).
struct PoprunArgs {
    std::optional<PoprunCommand> command;
    bool help = false;
    std::string error; // one line, without the program name
};

// args are the arguments after the program name.
PoprunArgs ParsePoprunArgs(std::span<const std::string_view> args);

// The usage text, several lines ending in a newline.
std::string PoprunUsage();

} // namespace pop
