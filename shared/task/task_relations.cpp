// SPDX-License-Identifier: GPL-3.0-or-later
// The statements that relate the two species: peaks, one above the other, proportion, and the
// plausible biology a graph cannot show.
#include "statement_maker.h"
#include "user_text.h"

namespace pop::task_detail {

void StatementMaker::peaks() {
    const int p1 = of(1).peak;
    const int p2 = of(2).peak;
    if (p1 < 0 || p2 < 0) {
        return;
    }
    const std::string why =
        FillText(UserText("pop::task", "первый пик численности %1 — при t = %2, %3 — при t = %4"),
                 {name(1), timeText(p1), name(2), timeText(p2)});
    const auto order = [&](int first, int second) {
        return random_.coin()
                   ? FillText(UserText("pop::task",
                                       "Пик численности %1 наступает раньше пика численности %2."),
                              {name(first), name(second)})
                   : FillText(UserText("pop::task",
                                       "Пик численности %1 следует за пиком численности %2."),
                              {name(second), name(first)});
    };
    const std::string together =
        FillText(UserText("pop::task", "Пики численности %1 и %2 совпадают по времени."),
                 {name(1), name(2)});
    if (std::fabs(facts_.t(p1) - facts_.t(p2)) >= facts_.timeMargin()) {
        const int first = p1 < p2 ? 1 : 2;
        const int second = 3 - first;
        add(true, order(first, second), why,
            Claim{.kind = ClaimKind::PeakOrder, .first = first, .second = second});
        add(false, order(second, first), why,
            Claim{.kind = ClaimKind::PeakOrder, .first = second, .second = first});
        add(false, together, why, Claim{.kind = ClaimKind::PeaksTogether});
    } else if (std::abs(p1 - p2) <= 1) {
        add(true, together, why, Claim{.kind = ClaimKind::PeaksTogether});
    }
}

void StatementMaker::above() {
    if (!of(1).stated && !of(2).stated) {
        return;
    }
    const double margin = std::max(of(1).margin, of(2).margin);
    const int last = facts_.count() - 1;
    std::vector<std::pair<double, double>> spans{{facts_.t(0), facts_.t(last)}};
    const std::vector<std::pair<double, double>> pairs = roundPairs(2 * facts_.timeMargin());
    if (!pairs.empty()) {
        spans.push_back(pairs.front());
    }
    for (std::size_t span = 0; span < spans.size(); ++span) {
        const auto [fromTime, toTime] = spans[span];
        const int from = facts_.nearest(WrittenValue(fromTime));
        const int to = facts_.nearest(WrittenValue(toTime));
        // The least and the largest lead of species 1 over species 2, and where they are.
        int least = from;
        int most = from;
        for (int i = from; i <= to; ++i) {
            const double lead = facts_.n(1, i) - facts_.n(2, i);
            least = lead < facts_.n(1, least) - facts_.n(2, least) ? i : least;
            most = lead > facts_.n(1, most) - facts_.n(2, most) ? i : most;
        }
        const double leastLead = facts_.n(1, least) - facts_.n(2, least);
        const double mostLead = facts_.n(1, most) - facts_.n(2, most);
        const auto say = [&](int first) {
            return span == 0
                       ? FillText(UserText("pop::task", "На протяжении всего опыта численность %1 "
                                                        "была выше численности %2."),
                                  {name(first), name(3 - first)})
                       : FillText(UserText("pop::task", "За время от t = %1 до t = %2 численность "
                                                        "%3 была выше численности %4."),
                                  {TaskNumber(fromTime), TaskNumber(toTime), name(first),
                                   name(3 - first)});
        };
        const auto claimFor = [&](int first) {
            return Claim{.kind = ClaimKind::Above,
                         .first = first,
                         .second = 3 - first,
                         .from = WrittenValue(fromTime),
                         .to = WrittenValue(toTime)};
        };
        // A true one: a lead of at least the margin at every sample.
        if (leastLead >= margin || -mostLead >= margin) {
            const int first = leastLead >= margin ? 1 : 2;
            const double gap = first == 1 ? leastLead : -mostLead;
            const std::string why = FillText(
                UserText("pop::task", "численность %1 всё время больше, наименьшая разница — %2"),
                {name(first), Individuals(gap)});
            add(true, say(first), why, claimFor(first));
        }
        // A false one: somewhere the other species leads by at least the margin.
        const bool canDenyFirst = -leastLead >= margin;
        const bool canDenySecond = mostLead >= margin;
        if (canDenyFirst || canDenySecond) {
            const int first = canDenyFirst && (!canDenySecond || random_.coin()) ? 1 : 2;
            const int at = first == 1 ? least : most;
            const std::string why = FillText(
                UserText("pop::task", "при t = %1 численность %2 — %3, а численность %4 — %5"),
                {timeText(at), name(first), Individuals(facts_.n(first, at)), name(3 - first),
                 Individuals(facts_.n(3 - first, at))});
            add(false, say(first), why, claimFor(first));
        }
    }
}

void StatementMaker::proportional() {
    if (!of(1).stated || !of(2).stated) {
        return;
    }
    double lowest = 0;
    double highest = 0;
    bool any = false;
    for (int i = 0; i < facts_.count(); ++i) {
        const double n1 = facts_.n(1, i);
        const double n2 = facts_.n(2, i);
        if (std::min(n1, n2) >= task_margins::kRatioSmallestValue) {
            const double ratio = n2 / n1;
            lowest = any ? std::min(lowest, ratio) : ratio;
            highest = any ? std::max(highest, ratio) : ratio;
            any = true;
        }
    }
    const std::string text =
        FillText(UserText("pop::task", "Численность %1 прямо пропорциональна численности %2."),
                 {name(2), name(1)});
    if (any && highest >= (1 + task_margins::kRatioFalse) * lowest) {
        const std::string why = FillText(
            UserText("pop::task", "отношение численности %1 к численности %2 меняется от %3 до %4"),
            {name(2), name(1), TaskNumber(RoundHundredths(lowest)),
             TaskNumber(RoundHundredths(highest))});
        add(false, text, why, Claim{.kind = ClaimKind::Proportional});
        return;
    }
    // True only where every sample keeps the ratio of the first to within half the rule.
    if (facts_.n(1, 0) == 0) {
        return;
    }
    const double ratio = facts_.n(2, 0) / facts_.n(1, 0);
    for (int i = 0; i < facts_.count(); ++i) {
        const double n1 = facts_.n(1, i);
        if (n1 == 0 || std::fabs(facts_.n(2, i) / n1 - ratio) > task_margins::kRatioTrue * ratio) {
            return;
        }
    }
    const std::string why =
        FillText(UserText("pop::task", "отношение численности %1 к численности %2 всё время %3"),
                 {name(2), name(1), TaskNumber(RoundHundredths(ratio))});
    add(true, text, why, Claim{.kind = ClaimKind::Proportional});
}

void StatementMaker::notInData() {
    std::vector<std::string> texts;
    const auto addPattern = [&](const std::string& pattern) {
        texts.push_back(FillText(pattern, {name(1), name(2)}));
    };
    const auto declines = [&](int s) {
        return facts_.examine(s, 0, facts_.count() - 1).fall >= of(s).margin;
    };
    for (int s = 1; s <= facts_.species(); ++s) {
        if (declines(s)) {
            texts.push_back(FillText(
                UserText("pop::task", "Снижение численности %1 вызвано болезнями."), {name(s)}));
        }
    }
    switch (facts_.model()) {
    case TaskModel::LimitedDensityIndependent:
    case TaskModel::LimitedDensityDependent:
        addPattern(UserText("pop::task", "Рост численности %1 остановила нехватка пищи."));
        [[fallthrough]];
    case TaskModel::Unlimited:
        addPattern(UserText("pop::task", "Численность %1 ограничивают хищники."));
        addPattern(UserText("pop::task", "Скорость размножения %1 зависит от температуры среды."));
        break;
    case TaskModel::Competition:
        addPattern(UserText("pop::task", "Особи %1 и %2 питаются одним и тем же кормом."));
        addPattern(UserText("pop::task", "Численность %1 и %2 зависит от погоды."));
        break;
    case TaskModel::Predation:
        addPattern(
            UserText("pop::task", "В популяции %2 происходит внутривидовая конкуренция за пищу."));
        addPattern(UserText("pop::task", "Рацион %2 состоит только из особей %1."));
        addPattern(UserText("pop::task", "Численность %1 снижается из-за нехватки корма зимой."));
        break;
    case TaskModel::Symbiosis:
        addPattern(UserText("pop::task", "Особи %2 получают от особей %1 защиту от хищников."));
        addPattern(UserText("pop::task",
                            "Польза от совместного обитания %1 и %2 состоит в обмене пищей."));
        break;
    }
    const std::string why = UserText(
        "pop::task", "график показывает только численность: об этом по нему судить нельзя");
    add(false, texts[static_cast<std::size_t>(random_.below(static_cast<int>(texts.size())))], why,
        Claim{.kind = ClaimKind::NotInData});
}

} // namespace pop::task_detail
