// SPDX-License-Identifier: GPL-3.0-or-later
// poprun's JSON of the equilibria of an interaction model.
#include "equilibria_writer.h"

#include "trace_writer.h"

#include <array>

namespace pop {
namespace {

void AppendNumber(std::string& out, double value) {
    std::array<char, 32> text{};
    out.append(text.data(), FormatJsonNumber(value, text.data()));
}

} // namespace

std::string EquilibriaJson(const EquilibriaResult& result) {
    std::string out = "{\"equilibria\": [";
    bool first = true;
    for (const Equilibrium& e : result.points) {
        out += first ? "{\"N1\": " : ", {\"N1\": ";
        first = false;
        AppendNumber(out, e.N1);
        out += ", \"N2\": ";
        AppendNumber(out, e.N2);
        out += ", \"type\": \"";
        out += EquilibriumTypeName(e.type);
        out += "\", \"eigenvalues\": [[";
        AppendNumber(out, e.eigenvalues[0].re);
        out += ", ";
        AppendNumber(out, e.eigenvalues[0].im);
        out += "], [";
        AppendNumber(out, e.eigenvalues[1].re);
        out += ", ";
        AppendNumber(out, e.eigenvalues[1].im);
        out += "]]}";
    }
    out += "]}\n";
    return out;
}

} // namespace pop
