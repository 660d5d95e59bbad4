// SPDX-License-Identifier: GPL-3.0-or-later
// The maker of a run's statements, shared by the files of its kinds (one species, two).
#pragma once

#include "task_facts.h"
#include "task_margins.h"
#include "task_statements.h"
#include "task_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pop::task_detail {

// A factor as a statement writes it: one decimal below 10, a whole number from 10 on.
inline double RoundFactor(double factor) {
    return factor < 10 ? std::round(factor * 10) / 10 : std::round(factor);
}

inline double RoundHundredths(double value) {
    return std::round(value * 100) / 100;
}

class StatementMaker {
public:
    StatementMaker(const TaskRun& run, const std::array<std::string, 2>& names, TaskRandom& random)
        : facts_(run), names_(names), random_(random) {}

    SafeStatementList make();

private:
    void add(bool isTrue, std::string text, std::string why, const Claim& claim) {
        statements_.push_back({0, std::move(text), isTrue, std::move(why), claim});
    }
    const std::string& name(int s) const { return names_[static_cast<std::size_t>(s - 1)]; }
    std::string timeText(int i) const { return TaskNumber(facts_.t(i)); }
    double timeClaim(int i) const { return WrittenValue(facts_.t(i)); }
    const SpeciesFacts& of(int s) const { return facts_.of(s); }
    int falseOffset(double margin) {
        return random_.between(static_cast<int>(std::ceil(margin)),
                               static_cast<int>(std::ceil(3 * margin)));
    }
    std::vector<double> shuffledRoundTimes() {
        std::vector<double> times = facts_.roundTimes();
        random_.shuffle(times);
        return times;
    }
    // Pairs of round times, earlier first, at least `apart` from each other, in random order.
    std::vector<std::pair<double, double>> roundPairs(double apart) {
        std::vector<std::pair<double, double>> pairs;
        const std::vector<double>& times = facts_.roundTimes();
        for (std::size_t a = 0; a < times.size(); ++a) {
            for (std::size_t b = a + 1; b < times.size(); ++b) {
                if (times[b] - times[a] >= apart) {
                    pairs.emplace_back(times[a], times[b]);
                }
            }
        }
        random_.shuffle(pairs);
        return pairs;
    }
    // A sample between `low` and `high` model time away from sample `from`, on a random side.
    std::optional<int> sampleAway(int from, double low, double high);
    // The least and the largest value of species s within the time margin of sample i: what a
    // reading a little to either side of its time could give.
    std::pair<double, double> localRange(int s, int i) const {
        double low = facts_.n(s, i);
        double high = low;
        for (int k = 0; k < facts_.count(); ++k) {
            if (std::fabs(facts_.t(k) - facts_.t(i)) <= facts_.timeMargin()) {
                low = std::min(low, facts_.n(s, k));
                high = std::max(high, facts_.n(s, k));
            }
        }
        return {low, high};
    }

    void maximum(int s);
    void maximumTime(int s);
    void valueAt(int s);
    void firstReaches(int s);
    void ratio(int s);
    void difference(int s);
    void monotonic(int s);
    void extinct(int s);
    void peaks();
    void above();
    void proportional();
    void notInData();

    RunFacts facts_;
    const std::array<std::string, 2>& names_;
    TaskRandom& random_;
    std::vector<TaskStatement> statements_;
};

} // namespace pop::task_detail
