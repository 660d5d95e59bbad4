// SPDX-License-Identifier: GPL-3.0-or-later
// The help's figures of the built-in fits, made by the fits themselves.
//
//   fit_figures              print the figures, one "key = value" line each
//   fit_figures --check FILE fail (exit 1) if FILE does not hold exactly what the fits give now
//
// assets/docs/fit_figures.txt holds the output; assets/docs/make_rtf.py puts each value where a
// help source writes {{key}}, so that no figure of a fit is typed by hand. Keys name the set and
// the model: "aurelia.logistic.K", "mixture.a12", "hudson.p1". Values are written as the help
// writes them: whole numbers, hundredths with a decimal comma ("0,79"), R² to two places ("0,97",
// "−1,74"). A figure in words has its English form on a line of its own, "key@en = ...", for
// the English documents, which write the numbers themselves with a decimal point.
#include "experiment_fit.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace pop;

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::abs(value));
    std::string written = text;
    if (const std::size_t dot = written.find('.'); dot != std::string::npos) {
        written[dot] = ',';
    }
    // A minus sign, not a hyphen, as the captions write it.
    return (value < 0 && written.find_first_not_of("0,") != std::string::npos ? "−" : "") + written;
}

std::string Hundredths(std::int32_t cell) {
    return Fixed(cell / 100.0, 2);
}

// A cell's value as the English help writes it: "99.99", "9999".
std::string EnglishCellValue(const FitLimit& limit) {
    if (limit.kind != CellKind::HundredthsCell) {
        return std::to_string(limit.value);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(limit.value / 100),
                  static_cast<int>(limit.value % 100));
    return text;
}

class Figures {
public:
    void Add(const std::string& key, const std::string& value) {
        text_ += key + " = " + value + "\n";
    }
    // A figure in words, and its English.
    void Add(const std::string& key, const std::pair<std::string, std::string>& words) {
        Add(key, words.first);
        Add(key + "@en", words.second);
    }
    const std::string& text() const { return text_; }
    // The fitted cells that ended at the ends of their ranges, with the set they were fitted to.
    template <class Params> void NoteLimits(const ExperimentFit<Params>& fit, const char* set) {
        for (const FitLimit& limit : fit.limits) {
            limits_.push_back(FitLimitText(limit) + " (" + set + ")");
            // As the English programs' caption words it, with a decimal point.
            englishLimits_.push_back(std::string(limit.caption) + " at the limit of its range: " +
                                     EnglishCellValue(limit) + " (" + set + ")");
        }
    }
    // One sentence on them, in Russian and in English, and they are forgotten.
    std::pair<std::string, std::string> LimitsSentence() {
        std::pair<std::string, std::string> sentence{
            "Ни одно подобранное значение здесь не стоит на краю ячейки.",
            "None of the fitted values here is at the limit of its cell."};
        if (!limits_.empty()) {
            sentence = {"На краю ячейки: ", "At the limit of a cell: "};
            for (std::size_t i = 0; i < limits_.size(); ++i) {
                sentence.first += (i > 0 ? "; " : "") + limits_[i];
                sentence.second += (i > 0 ? "; " : "") + englishLimits_[i];
            }
            sentence.first += ".";
            sentence.second += ".";
        }
        limits_.clear();
        englishLimits_.clear();
        return sentence;
    }

private:
    std::vector<std::string> limits_;
    std::vector<std::string> englishLimits_;
    std::string text_ =
        "% The figures of the built-in fits, written by tools/fit_figures from the fits\n"
        "% themselves; make_rtf.py puts them where the help sources write {{key}}.\n";
};

void AddGrowth(Figures& figures, const char* set, const char* name) {
    const ExperimentSet& data = *FindExperimentSet(set);
    const struct {
        GrowthKind kind;
        const char* model;
    } models[] = {{GrowthKind::Unlimited, "unlimited"},
                  {GrowthKind::LimitedDensityIndependent, "step"},
                  {GrowthKind::LimitedDensityDependent, "logistic"}};
    for (const auto& [kind, model] : models) {
        const GrowthFit fit = FitGrowth(kind, data, {});
        figures.NoteLimits(fit, set);
        const std::string key = std::string(name) + "." + model + ".";
        if (kind == GrowthKind::LimitedDensityIndependent) {
            figures.Add(key + "K", std::to_string(fit.params.K1));
        } else if (kind == GrowthKind::LimitedDensityDependent) {
            figures.Add(key + "K", std::to_string(fit.params.K1));
            if (data.scale != 1) {
                // The capacity in the published units.
                figures.Add(key + "Kpublished", Fixed(fit.params.K1 / data.scale, 2));
            }
            figures.Add(key + "N0", std::to_string(fit.params.N01));
            figures.Add(key + "t", std::to_string(fit.params.Tmax));
        }
        figures.Add(key + "r", Hundredths(fit.params.R1));
        figures.Add(key + "R2", Fixed(fit.r2, 2));
    }
}

void AddCompetition(Figures& figures) {
    const ExperimentSet& mixture = *FindExperimentSet("gause-mixture");
    const InteractionFit fit = FitInteraction(InteractionKind::Competition, mixture, {});
    figures.NoteLimits(fit, mixture.name.c_str());
    const InteractionParams& p = fit.params;
    figures.Add("mixture.K1", std::to_string(p.K1));
    figures.Add("mixture.r1", Hundredths(p.R1));
    figures.Add("mixture.K2", std::to_string(p.K2));
    figures.Add("mixture.r2", Hundredths(p.R2));
    figures.Add("mixture.a12", Hundredths(p.A1_1));
    figures.Add("mixture.a21", Hundredths(p.A2_1));
    figures.Add("mixture.R2", Fixed(fit.r2, 2));
    // Gause's comparison, K2/α21 and K1/α12, as the caption's verdict rounds them.
    figures.Add("mixture.K2overA21", Fixed(p.K2 * 100.0 / p.A2_1, 0));
    figures.Add("mixture.K1overA12", Fixed(p.K1 * 100.0 / p.A1_1, 0));
    // The help's experiment: α21 set to 0,30 by hand.
    figures.Add("mixture.K2overA21at030", Fixed(p.K2 * 100.0 / 30, 0));
    const CompetitionOutcome verdict = CompetitionVerdict(p);
    if (verdict == CompetitionOutcome::Species1Wins ||
        verdict == CompetitionOutcome::Species2Wins) {
        // A species' name is its scientific name in every language.
        figures.Add("mixture.excluded",
                    mixture.species[verdict == CompetitionOutcome::Species1Wins ? 1 : 0]);
    } else {
        figures.Add("mixture.excluded",
                    std::pair<std::string, std::string>{"ни один вид", "neither species"});
    }
    // P. caudatum at the end of the fitted run.
    double last = 0;
    RunInteraction(InteractionKind::Competition, p,
                   [&last](const TrajectorySample& sample) { last = sample.N2; });
    figures.Add("mixture.N2end", Fixed(last, 0));
}

double LargestPrey(const ExperimentSet& set) {
    double largest = 0;
    for (const ExperimentReading& reading : set.readings) {
        const double value = ScaledReading(set, reading, 0);
        largest = value > largest ? value : largest;
    }
    return largest;
}

void AddPredation(Figures& figures, const char* set, const char* name) {
    const ExperimentSet& data = *FindExperimentSet(set);
    const InteractionFit fit = FitInteraction(InteractionKind::Predation, data, {});
    figures.NoteLimits(fit, set);
    const InteractionParams& p = fit.params;
    const std::string key = std::string(name) + ".";
    figures.Add(key + "K1", std::to_string(p.K1));
    figures.Add(key + "r1", Hundredths(p.R1));
    figures.Add(key + "p1", Hundredths(p.P1));
    figures.Add(key + "p2", Hundredths(p.P2));
    figures.Add(key + "d", Hundredths(p.D));
    figures.Add(key + "R2", Fixed(fit.r2, 2));
    // How many times the largest prey count the capacity is.
    figures.Add(key + "KoverPrey", Fixed(p.K1 / LargestPrey(data), 0));
    // K1 and p1 shrunk together: how much the fit depends on their ratio alone.
    for (const auto& [part, divisor] : {std::pair{"half", 2}, std::pair{"tenth", 10}}) {
        InteractionParams shrunk = p;
        shrunk.K1 = static_cast<std::int32_t>(std::lround(p.K1 * 1.0 / divisor));
        shrunk.P1 = static_cast<std::int32_t>(std::lround(p.P1 * 1.0 / divisor));
        figures.Add(key + part + "K1", std::to_string(shrunk.K1));
        figures.Add(key + part + "p1", Hundredths(shrunk.P1));
        figures.Add(
            key + part + "R2",
            Fixed(RSquared(data, InteractionSse(InteractionKind::Predation, data, shrunk)), 2));
    }
}

std::string AllFigures() {
    Figures figures;
    AddGrowth(figures, "gause-aurelia", "aurelia");
    AddGrowth(figures, "gause-caudatum", "caudatum");
    AddGrowth(figures, "gause-yeast", "yeast");
    figures.Add("growth.limits", figures.LimitsSentence());
    AddCompetition(figures);
    AddPredation(figures, "gause-didinium", "didinium");
    AddPredation(figures, "hudson-bay", "hudson");
    figures.Add("interaction.limits", figures.LimitsSentence());
    return figures.text();
}

} // namespace

int main(int argc, char** argv) {
    const std::string figures = AllFigures();
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        std::ifstream file(argv[2], std::ios::binary);
        std::ostringstream committed;
        committed << file.rdbuf();
        if (committed.str() == figures) {
            return 0;
        }
        std::cerr << argv[2] << " is not what the fits give now; the fits give:\n" << figures;
        return 1;
    }
    if (argc != 1) {
        std::cerr << "usage: fit_figures [--check FILE]\n";
        return 2;
    }
    std::cout << figures;
    return 0;
}
