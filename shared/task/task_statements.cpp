// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of each kind a run allows: what holds, what fails clearly, and their words.
#include "task_statements.h"

#include "statement_maker.h"
#include "user_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace pop::task_detail {

using task_margins::kLargestStatedValue;

std::optional<int> StatementMaker::sampleAway(int from, double low, double high) {
    std::vector<int> before;
    std::vector<int> after;
    for (int i = 0; i < facts_.count(); ++i) {
        const double distance = facts_.t(i) - facts_.t(from);
        if (std::fabs(distance) >= low && std::fabs(distance) <= high) {
            (distance < 0 ? before : after).push_back(i);
        }
    }
    std::vector<int>* side = random_.coin() ? &before : &after;
    if (side->empty()) {
        side = side == &before ? &after : &before;
    }
    if (side->empty()) {
        return std::nullopt;
    }
    return (*side)[static_cast<std::size_t>(random_.below(static_cast<int>(side->size())))];
}

void StatementMaker::maximum(int s) {
    const SpeciesFacts& f = of(s);
    if (f.largest > kLargestStatedValue) {
        return;
    }
    const std::string why =
        FillText(UserText("pop::task", "наибольшая численность %1 — %2 при t = %3"),
                 {name(s), Individuals(f.largest), timeText(f.firstLargest)});
    const auto say = [&](double value) {
        return FillText(UserText("pop::task", "Наибольшая численность %1 составила %2."),
                        {name(s), Individuals(value)});
    };
    Claim claim{.kind = ClaimKind::Max, .species = s, .value = f.largest};
    add(true, say(f.largest), why, claim);

    const int offset = falseOffset(f.margin);
    bool higher = random_.coin();
    if (f.largest - offset < 0) {
        higher = true;
    } else if (f.largest + offset > kLargestStatedValue) {
        higher = false;
    }
    claim.value = higher ? f.largest + offset : f.largest - offset;
    if (claim.value <= kLargestStatedValue) {
        add(false, say(claim.value), why, claim);
    }
}

void StatementMaker::maximumTime(int s) {
    const SpeciesFacts& f = of(s);
    if (!f.sharpMaximum) {
        return;
    }
    const std::string why =
        FillText(UserText("pop::task", "наибольшая численность %1 — %2 при t = %3"),
                 {name(s), Individuals(f.largest), timeText(f.firstLargest)});
    const auto say = [&](int i) {
        return FillText(
            UserText("pop::task", "Численность %1 достигла наибольшего значения при t = %2."),
            {name(s), timeText(i)});
    };
    Claim claim{.kind = ClaimKind::MaxTime, .species = s, .t = timeClaim(f.firstLargest)};
    add(true, say(f.firstLargest), why, claim);

    // The wrong reading that comes first to mind: the other species' maximum, when it is far
    // enough away; otherwise a time beyond the margin on either side.
    const double margin = facts_.timeMargin() + facts_.step();
    std::optional<int> wrong;
    if (facts_.species() == 2) {
        const int other = of(3 - s).firstLargest;
        if (std::fabs(facts_.t(other) - facts_.t(f.firstLargest)) >= margin && random_.coin()) {
            wrong = other;
        }
    }
    if (!wrong) {
        wrong = sampleAway(f.firstLargest, margin, 3 * facts_.timeMargin());
    }
    if (wrong) {
        claim.t = timeClaim(*wrong);
        add(false, say(*wrong), why, claim);
    }
}

void StatementMaker::valueAt(int s) {
    // Beyond the values written in full, the value margin alone passes every legible value.
    if (of(s).largest > kLargestStatedValue) {
        return;
    }
    const std::vector<double> times = shuffledRoundTimes();
    bool madeTrue = false;
    bool madeFalse = false;
    const auto say = [&](double t, double value) {
        return FillText(UserText("pop::task", "При t = %1 численность %2 составляла %3."),
                        {TaskNumber(t), name(s), Individuals(value)});
    };
    for (const double t : times) {
        const int i = facts_.nearest(WrittenValue(t));
        const double value = facts_.n(s, i);
        const std::string why = FillText(UserText("pop::task", "при t = %1 численность %2 — %3"),
                                         {TaskNumber(t), name(s), Individuals(value)});
        Claim claim{.kind = ClaimKind::ValueAt, .species = s, .t = WrittenValue(t), .value = value};
        if (!madeTrue) {
            add(true, say(t, value), why, claim);
            madeTrue = true;
            continue;
        }
        if (madeFalse) {
            break;
        }
        // Away from every value the curve takes within the time margin, so that a glance a
        // little to either side does not make it true.
        const auto [low, high] = localRange(s, i);
        const int offset = falseOffset(of(s).margin);
        double wrong = random_.coin() ? high + offset : low - offset;
        if (wrong < 0) {
            wrong = high + offset;
        }
        if (wrong > kLargestStatedValue) {
            wrong = low - offset;
        }
        if (wrong >= 0) {
            claim.value = wrong;
            add(false, say(t, wrong), why, claim);
            madeFalse = true;
        }
    }
}

void StatementMaker::firstReaches(int s) {
    const SpeciesFacts& f = of(s);
    if (f.largest > kLargestStatedValue) {
        return;
    }
    const double unit = RoundUnit(f.largest / 10);
    const auto firstAtLeast = [&](double level) {
        int i = 0;
        while (i < facts_.count() && facts_.n(s, i) < level) {
            ++i;
        }
        return i;
    };
    // Round levels the curve climbs through cleanly: it starts a value margin below, reaches a
    // value margin above, and crosses that band within the time margin.
    std::vector<std::pair<double, int>> crossings;
    for (int k = 1; k * unit <= f.largest - f.margin; ++k) {
        const double level = k * unit;
        if (facts_.n(s, 0) > level - f.margin) {
            continue;
        }
        const int below = firstAtLeast(level - f.margin);
        const int above = firstAtLeast(level + f.margin);
        if (facts_.t(above) - facts_.t(below) <= facts_.timeMargin()) {
            crossings.emplace_back(level, firstAtLeast(level));
        }
    }
    const auto say = [&](double level, const std::string& time) {
        return FillText(UserText("pop::task", "Численность %1 впервые достигла %2 при t = %3."),
                        {name(s), IndividualsGenitive(level), time});
    };
    const auto reachedAt = [&](double level, int i) {
        return FillText(UserText("pop::task", "численность %1 впервые достигает %2 при t = %3"),
                        {name(s), IndividualsGenitive(level), timeText(i)});
    };
    random_.shuffle(crossings);
    if (!crossings.empty()) {
        const auto [level, i] = crossings.front();
        add(true, say(level, timeText(i)), reachedAt(level, i),
            Claim{
                .kind = ClaimKind::FirstReaches, .species = s, .t = timeClaim(i), .level = level});
    }
    // A wrong time for a level it does reach, or a level it never reaches.
    if (crossings.size() > 1 || (crossings.size() == 1 && random_.coin())) {
        const auto [level, i] = crossings.back();
        const std::optional<int> wrong =
            sampleAway(i, facts_.timeMargin(), 3 * facts_.timeMargin());
        if (wrong) {
            add(false, say(level, timeText(*wrong)), reachedAt(level, i),
                Claim{.kind = ClaimKind::FirstReaches,
                      .species = s,
                      .t = timeClaim(*wrong),
                      .level = level});
            return;
        }
    }
    const double level = (std::ceil((f.largest + f.margin) / unit) + random_.below(2)) * unit;
    if (level > kLargestStatedValue) {
        return;
    }
    for (const double t : shuffledRoundTimes()) {
        if (t > 0) {
            const std::string why = FillText(
                UserText("pop::task", "наибольшая численность %1 — %2, %3 она не достигает"),
                {name(s), Individuals(f.largest), IndividualsGenitive(level)});
            add(false, say(level, TaskNumber(t)), why,
                Claim{.kind = ClaimKind::FirstReaches,
                      .species = s,
                      .t = WrittenValue(t),
                      .level = level});
            return;
        }
    }
}

void StatementMaker::ratio(int s) {
    bool madeTrue = false;
    bool madeFalse = false;
    for (const auto& [early, late] : roundPairs(facts_.timeMargin())) {
        if (madeTrue && madeFalse) {
            break;
        }
        const int first = facts_.nearest(WrittenValue(early));
        const int second = facts_.nearest(WrittenValue(late));
        const double before = facts_.n(s, first);
        const double after = facts_.n(s, second);
        if (std::min(before, after) < task_margins::kRatioSmallestValue) {
            continue;
        }
        const double ratio = after / before;
        const bool rises = ratio >= 1;
        const double change = rises ? ratio : 1 / ratio;
        const double stated = RoundFactor(change);
        if (stated < task_margins::kSmallestFactor || stated > kLargestStatedValue) {
            continue;
        }
        const std::string why = FillText(
            UserText("pop::task", "численность %1 при t = %2 — %3, при t = %4 — %5: отношение %6"),
            {name(s), TaskNumber(early), Individuals(before), TaskNumber(late), Individuals(after),
             TaskNumber(RoundHundredths(ratio))});
        const auto say = [&](double factor) {
            const std::string times = TimesFactor(TaskNumber(factor), factor);
            return rises
                       ? FillText(
                             UserText("pop::task",
                                      "За время от t = %1 до t = %2 численность %3 выросла в %4."),
                             {TaskNumber(early), TaskNumber(late), name(s), times})
                       : FillText(
                             UserText(
                                 "pop::task",
                                 "За время от t = %1 до t = %2 численность %3 сократилась в %4."),
                             {TaskNumber(early), TaskNumber(late), name(s), times});
        };
        Claim claim{.kind = ClaimKind::Ratio,
                    .species = s,
                    .t1 = WrittenValue(early),
                    .t2 = WrittenValue(late)};
        // Every ratio that readings within the time margin of both times give.
        const auto [low1, high1] = localRange(s, first);
        const auto [low2, high2] = localRange(s, second);
        if (low1 < task_margins::kRatioSmallestValue) {
            continue;
        }
        const double least = low2 / high1;
        const double most = high2 / low1;
        // True only where every such reading shows the same direction, whatever its amount.
        const double factor = rises ? stated : 1 / stated;
        if (!madeTrue && (rises ? least > 1 : most < 1) &&
            std::fabs(ratio - factor) <= task_margins::kRatioTrue * factor) {
            claim.factor = factor;
            add(true, say(stated), why, claim);
            madeTrue = true;
            continue;
        }
        if (madeFalse) {
            continue;
        }
        // False a quarter away from all of them, in the same direction as the true change.
        const double spread = 1 + random_.between(0, 50) / 100.0;
        const bool above = random_.coin();
        for (const bool side : {above, !above}) {
            const double target = side ? most / (1 - task_margins::kRatioFalse) * spread
                                       : least / (1 + task_margins::kRatioFalse) / spread;
            const double wrong = RoundFactor(rises ? target : 1 / target);
            const double wrongFactor = rises ? wrong : 1 / wrong;
            if (wrong >= task_margins::kSmallestFactor && wrong <= kLargestStatedValue &&
                (wrongFactor * (1 - task_margins::kRatioFalse) >= most ||
                 wrongFactor * (1 + task_margins::kRatioFalse) <= least)) {
                claim.factor = wrongFactor;
                add(false, say(wrong), why, claim);
                madeFalse = true;
                break;
            }
        }
    }
}

void StatementMaker::difference(int s) {
    if (of(s).largest > kLargestStatedValue) {
        return;
    }
    const double margin = of(s).margin;
    bool madeTrue = false;
    bool madeFalse = false;
    for (const auto& [early, late] : roundPairs(facts_.timeMargin())) {
        if (madeTrue && madeFalse) {
            break;
        }
        const int first = facts_.nearest(WrittenValue(early));
        const int second = facts_.nearest(WrittenValue(late));
        const double before = facts_.n(s, first);
        const double after = facts_.n(s, second);
        const double change = after - before;
        if (std::fabs(change) < margin) {
            continue;
        }
        const std::string why =
            FillText(UserText("pop::task", "численность %1 при t = %2 — %3, при t = %4 — %5"),
                     {name(s), TaskNumber(early), Individuals(before), TaskNumber(late),
                      Individuals(after)});
        const auto say = [&](double amount) {
            return change > 0
                       ? FillText(
                             UserText("pop::task",
                                      "За время от t = %1 до t = %2 численность %3 выросла на %4."),
                             {TaskNumber(early), TaskNumber(late), name(s), Individuals(amount)})
                       : FillText(
                             UserText(
                                 "pop::task",
                                 "За время от t = %1 до t = %2 численность %3 сократилась на %4."),
                             {TaskNumber(early), TaskNumber(late), name(s), Individuals(amount)});
        };
        Claim claim{.kind = ClaimKind::Difference,
                    .species = s,
                    .t1 = WrittenValue(early),
                    .t2 = WrittenValue(late),
                    .change = change};
        // Every change that readings within the time margin of both times give.
        const auto [low1, high1] = localRange(s, first);
        const auto [low2, high2] = localRange(s, second);
        const double least = low2 - high1;
        const double most = high2 - low1;
        // True only where every such reading shows the same direction, whatever its amount.
        if (!madeTrue && (change > 0 ? least > 0 : most < 0)) {
            add(true, say(std::fabs(change)), why, claim);
            madeTrue = true;
            continue;
        }
        if (madeFalse) {
            continue;
        }
        // False a margin away from all of them, in the same direction as the true change.
        const int offset = falseOffset(margin);
        double wrong = random_.coin() ? most + offset : least - offset;
        if (change > 0 && wrong < 1) {
            wrong = most + offset;
        } else if (change < 0 && wrong > -1) {
            wrong = least - offset;
        }
        if (std::fabs(wrong) > kLargestStatedValue) {
            continue;
        }
        claim.change = wrong;
        add(false, say(std::fabs(wrong)), why, claim);
        madeFalse = true;
    }
}

void StatementMaker::monotonic(int s) {
    const double margin = of(s).margin;
    const int last = facts_.count() - 1;
    std::vector<std::pair<double, double>> spans{{facts_.t(0), facts_.t(last)}};
    const std::vector<std::pair<double, double>> pairs = roundPairs(2 * facts_.timeMargin());
    if (!pairs.empty()) {
        spans.push_back(pairs.front());
    }
    for (std::size_t span = 0; span < spans.size(); ++span) {
        const bool whole = span == 0;
        const auto [fromTime, toTime] = spans[span];
        const int from = facts_.nearest(WrittenValue(fromTime));
        const int to = facts_.nearest(WrittenValue(toTime));
        const Stretch st = facts_.examine(s, from, to);
        const double change = facts_.n(s, to) - facts_.n(s, from);
        const auto say = [&](bool up) {
            if (whole) {
                return up ? FillText(
                                UserText("pop::task",
                                         "На протяжении всего опыта численность %1 только росла."),
                                {name(s)})
                          : FillText(
                                UserText(
                                    "pop::task",
                                    "На протяжении всего опыта численность %1 только снижалась."),
                                {name(s)});
            }
            return up ? FillText(
                            UserText(
                                "pop::task",
                                "За время от t = %1 до t = %2 численность %3 непрерывно росла."),
                            {TaskNumber(fromTime), TaskNumber(toTime), name(s)})
                      : FillText(UserText("pop::task", "За время от t = %1 до t = %2 численность "
                                                       "%3 непрерывно снижалась."),
                                 {TaskNumber(fromTime), TaskNumber(toTime), name(s)});
        };
        Claim claim{.kind = ClaimKind::Monotonic,
                    .species = s,
                    .from = WrittenValue(fromTime),
                    .to = WrittenValue(toTime)};
        const auto steady = [&](bool up) {
            return FillText(
                up ? UserText("pop::task",
                              "численность %1 росла без спадов: %2 при t = %3, %4 при t = %5")
                   : UserText(
                         "pop::task",
                         "численность %1 снижалась без подъёмов: %2 при t = %3, %4 при t = %5"),
                {name(s), Individuals(facts_.n(s, from)), TaskNumber(fromTime),
                 Individuals(facts_.n(s, to)), TaskNumber(toTime)});
        };
        if (st.neverFalls && change >= margin) {
            claim.up = true;
            add(true, say(true), steady(true), claim);
        } else if (st.neverRises && -change >= margin) {
            claim.up = false;
            add(true, say(false), steady(false), claim);
        }
        const bool canDenyUp = st.fall >= margin;
        const bool canDenyDown = st.climb >= margin;
        if (!canDenyUp && !canDenyDown) {
            continue;
        }
        claim.up = canDenyUp && (!canDenyDown || random_.coin());
        const int a = claim.up ? st.fallFrom : st.climbFrom;
        const int b = claim.up ? st.fallTo : st.climbTo;
        const std::string why = FillText(
            claim.up
                ? UserText("pop::task", "численность %1 снижалась: %2 при t = %3, %4 при t = %5")
                : UserText("pop::task", "численность %1 росла: %2 при t = %3, %4 при t = %5"),
            {name(s), Individuals(facts_.n(s, a)), timeText(a), Individuals(facts_.n(s, b)),
             timeText(b)});
        add(false, say(claim.up), why, claim);
    }
}

void StatementMaker::extinct(int s) {
    const SpeciesFacts& f = of(s);
    const auto say = [&](double t) {
        return FillText(UserText("pop::task", "К моменту t = %1 численность %2 снизилась до нуля."),
                        {TaskNumber(t), name(s)});
    };
    if (f.zeroFrom > 0) {
        for (const double t : facts_.roundTimes()) {
            if (t >= facts_.t(f.zeroFrom) + facts_.timeMargin()) {
                const std::string why =
                    FillText(UserText("pop::task", "численность %1 равна нулю начиная с t = %2"),
                             {name(s), timeText(f.zeroFrom)});
                add(true, say(t), why,
                    Claim{.kind = ClaimKind::Extinct, .species = s, .by = WrittenValue(t)});
                break;
            }
        }
    }
    // Denied only where the curve falls far enough for the claim to tempt: to half its largest.
    bool falls = false;
    for (int i = f.firstLargest; i < facts_.count(); ++i) {
        falls = falls || facts_.n(s, i) <= f.largest / 2;
    }
    if (!falls) {
        return;
    }
    for (const double t : shuffledRoundTimes()) {
        if (t <= facts_.t(f.firstLargest)) {
            continue;
        }
        for (int k = facts_.nearest(WrittenValue(t)); k < facts_.count(); ++k) {
            if (facts_.t(k) >= t + facts_.timeMargin() && facts_.n(s, k) >= f.margin) {
                const std::string why =
                    FillText(UserText("pop::task", "при t = %1 численность %2 — %3"),
                             {timeText(k), name(s), Individuals(facts_.n(s, k))});
                add(false, say(t), why,
                    Claim{.kind = ClaimKind::Extinct, .species = s, .by = WrittenValue(t)});
                return;
            }
        }
    }
}

SafeStatementList StatementMaker::make() {
    SafeStatementList list;
    bool anyStated = false;
    for (int s = 1; s <= facts_.species(); ++s) {
        anyStated = anyStated || of(s).stated;
    }
    if (facts_.count() < 2 || !anyStated) {
        list.flat = true;
        return list;
    }
    for (int s = 1; s <= facts_.species(); ++s) {
        if (!of(s).stated) {
            continue;
        }
        maximum(s);
        maximumTime(s);
        valueAt(s);
        firstReaches(s);
        ratio(s);
        difference(s);
        monotonic(s);
        extinct(s);
    }
    if (facts_.species() == 2) {
        peaks();
        above();
        proportional();
    }
    notInData();
    list.statements = std::move(statements_);
    return list;
}

} // namespace pop::task_detail

namespace pop {

SafeStatementList SafeStatements(const TaskRun& run, const std::array<std::string, 2>& genitives,
                                 TaskRandom& random) {
    return task_detail::StatementMaker(run, genitives, random).make();
}

} // namespace pop
