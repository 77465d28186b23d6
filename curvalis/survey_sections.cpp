#include "curvalis/survey_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace curvalis {

namespace {

// A length this much short of the minimum is rounding, not a shorter section (m).
constexpr double kLengthSlack = 1e-9;
// Bounds on the rounds of splitting and the passes that move boundaries onto their changes; a
// survey settles in two or three.
constexpr int kRounds = 8;
constexpr int kRefinePasses = 20;

// Distances along the survey from its first station and each station's share of the length.
struct Stretches {
    std::vector<double> position;
    std::vector<double> weight;
};

Stretches stretchesOf(std::span<const double> chainages) {
    Stretches s;
    const size_t n = chainages.size();
    s.position.resize(n);
    s.weight.assign(n, 0);
    for (size_t i = 0; i < n; ++i) s.position[i] = std::fabs(chainages[i] - chainages[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const double half = (s.position[i + 1] - s.position[i]) / 2;
        s.weight[i] += half;
        s.weight[i + 1] += half;
    }
    return s;
}

double midway(std::span<const double> chainages, size_t after) {
    return (chainages[after] + chainages[after + 1]) / 2;
}

double meanOf(std::span<const double> values, size_t first, size_t last) {
    double sum = 0;
    for (size_t i = first; i <= last; ++i) sum += values[i];
    return sum / static_cast<double>(last - first + 1);
}

// The sections that end after the stations of `ends` (increasing) at their chainages, and the
// last one at the survey's end.
std::vector<SurveySection> sectionsOf(std::span<const double> chainages,
                                      std::span<const double> values,
                                      const std::vector<std::pair<int, double>>& ends) {
    std::vector<SurveySection> out;
    const int n = static_cast<int>(values.size());
    int first = 0;
    double from = chainages[0];
    for (const auto& [after, at] : ends) {
        out.push_back({first, after, from, at,
                       meanOf(values, static_cast<size_t>(first), static_cast<size_t>(after))});
        first = after + 1;
        from = at;
    }
    out.push_back({first, n - 1, from, chainages[static_cast<size_t>(n - 1)],
                   meanOf(values, static_cast<size_t>(first), static_cast<size_t>(n - 1))});
    return out;
}

struct Split {
    int after = -1;
    double excursion = 0;
};

// The most significant admissible split of stations first … last, if any.
Split bestSplit(std::span<const double> values, const Stretches& s, int first, int last,
                double minimumLength) {
    Split best;
    const auto F = static_cast<size_t>(first), L = static_cast<size_t>(last);
    double length = 0, area = 0, squares = 0;
    for (size_t i = F; i <= L; ++i) {
        length += s.weight[i];
        area += s.weight[i] * values[i];
        squares += s.weight[i] * s.weight[i];
    }
    if (length < 2 * minimumLength - kLengthSlack || last == first || !(length > 0)) return best;
    double differences = 0;
    for (size_t i = F; i < L; ++i)
        differences += (values[i + 1] - values[i]) * (values[i + 1] - values[i]);
    const double noise = std::sqrt(differences / (2.0 * static_cast<double>(last - first)));
    // Every value equal: nothing changes along the stretch.
    if (!(noise > 0)) return best;
    const double mean = area / length;
    double z = 0, left = 0, largest = -1;
    for (size_t k = F; k < L; ++k) {
        z += s.weight[k] * (values[k] - mean);
        left += s.weight[k];
        if (left < minimumLength - kLengthSlack || length - left < minimumLength - kLengthSlack)
            continue;
        if (std::fabs(z) > largest) {
            largest = std::fabs(z);
            best.after = static_cast<int>(k);
        }
    }
    if (best.after >= 0) best.excursion = largest / (noise * std::sqrt(squares));
    return best;
}

// The length-weighted squares of stations first … last about their weighted mean.
double squaresAboutMean(std::span<const double> values, const Stretches& s, int first, int last) {
    double length = 0, area = 0;
    for (int i = first; i <= last; ++i) {
        length += s.weight[static_cast<size_t>(i)];
        area += s.weight[static_cast<size_t>(i)] * values[static_cast<size_t>(i)];
    }
    if (!(length > 0)) return 0;
    const double mean = area / length;
    double squares = 0;
    for (int i = first; i <= last; ++i) {
        const double d = values[static_cast<size_t>(i)] - mean;
        squares += s.weight[static_cast<size_t>(i)] * d * d;
    }
    return squares;
}

double kolmogorovCdf(double c) {
    if (c <= 0) return 0;
    double sum = 0;
    for (int k = 1; k <= 100; ++k) {
        const double term = std::exp(-2.0 * k * k * c * c);
        sum += (k % 2 == 1 ? term : -term);
        if (term < 1e-18) break;
    }
    return std::clamp(1 - 2 * sum, 0.0, 1.0);
}

}  // namespace

SurveyCheck CheckSurvey(std::span<const double> chainages, std::span<const double> values) {
    if (chainages.size() != values.size()) return SurveyCheck::SizesDiffer;
    if (values.empty()) return SurveyCheck::NoStations;
    for (size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(chainages[i]) || !std::isfinite(values[i]))
            return SurveyCheck::NotFinite;
    if (values.size() > 1) {
        const bool up = chainages[1] > chainages[0];
        for (size_t i = 0; i + 1 < values.size(); ++i) {
            const double step = chainages[i + 1] - chainages[i];
            if (!(up ? step > 0 : step < 0)) return SurveyCheck::ChainageNotMonotonic;
        }
    }
    return SurveyCheck::Ok;
}

std::vector<CumulativeDifferencePoint> CumulativeDifferenceCurve(std::span<const double> chainages,
                                                                 std::span<const double> values) {
    std::vector<CumulativeDifferencePoint> curve;
    if (CheckSurvey(chainages, values) != SurveyCheck::Ok) return curve;
    const size_t n = values.size();
    const Stretches s = stretchesOf(chainages);
    double length = 0, area = 0;
    for (size_t i = 0; i < n; ++i) {
        length += s.weight[i];
        area += s.weight[i] * values[i];
    }
    const double mean = length > 0 ? area / length : values[0];
    curve.push_back({chainages[0], 0});
    double z = 0;
    for (size_t k = 0; k + 1 < n; ++k) {
        z += s.weight[k] * (values[k] - mean);
        curve.push_back({midway(chainages, k), z});
    }
    // Z returns to zero at the end by its definition; the sum would leave rounding there.
    if (n > 1) curve.push_back({chainages[n - 1], 0});
    return curve;
}

Delineation DelineateSections(std::span<const double> chainages, std::span<const double> values,
                              const DelineationOptions& options) {
    Delineation d;
    d.check = CheckSurvey(chainages, values);
    if (d.check == SurveyCheck::Ok &&
        (!(options.minimumLength >= 0) || !std::isfinite(options.minimumLength) ||
         !(options.level > 0 && options.level <= 0.5)))
        d.check = SurveyCheck::BadOptions;
    if (d.check != SurveyCheck::Ok) return d;
    d.criticalExcursion = KolmogorovQuantile(1 - options.level);
    const Stretches s = stretchesOf(chainages);
    const int n = static_cast<int>(values.size());
    const auto significant = [&](const Split& split) {
        return split.after >= 0 && split.excursion > d.criticalExcursion;
    };
    std::vector<Split> found;  // by station
    std::vector<std::pair<int, int>> stretches{{0, n - 1}};
    for (int round = 0; round < kRounds; ++round) {
        // Splitting each stretch as long as its largest excursion is significant.
        bool added = false;
        while (!stretches.empty()) {
            const auto [first, last] = stretches.back();
            stretches.pop_back();
            const Split split = bestSplit(values, s, first, last, options.minimumLength);
            if (!significant(split)) continue;
            found.push_back(split);
            added = true;
            stretches.push_back({first, split.after});
            stretches.push_back({split.after + 1, last});
        }
        if (!added) break;
        std::sort(found.begin(), found.end(),
                  [](const Split& a, const Split& b) { return a.after < b.after; });
        // A split made while other changes shared its stretch can sit off its change, or even
        // where there is none. Between its neighbours each boundary is the only change left:
        // sought again there, it moves onto its change, and it goes when no longer significant.
        for (int pass = 0; pass < kRefinePasses; ++pass) {
            bool changed = false;
            // Two boundaries close around one change (the first split fell between them, and the
            // minimum length kept the second off the change) leave a section mixing both sides:
            // one boundary that fits their stretch at least as well takes their place.
            for (size_t j = 0; j + 1 < found.size();) {
                const int first = j == 0 ? 0 : found[j - 1].after + 1;
                const int last = j + 2 == found.size() ? n - 1 : found[j + 2].after;
                const int a = found[j].after, b = found[j + 1].after;
                const double two = squaresAboutMean(values, s, first, a) +
                                   squaresAboutMean(values, s, a + 1, b) +
                                   squaresAboutMean(values, s, b + 1, last);
                const Split one = bestSplit(values, s, first, last, options.minimumLength);
                if (significant(one) && squaresAboutMean(values, s, first, one.after) +
                                                squaresAboutMean(values, s, one.after + 1, last) <=
                                            two) {
                    found[j] = one;
                    found.erase(found.begin() + static_cast<std::ptrdiff_t>(j + 1));
                    changed = true;
                    continue;
                }
                ++j;
            }
            for (size_t j = 0; j < found.size();) {
                const int first = j == 0 ? 0 : found[j - 1].after + 1;
                const int last = j + 1 == found.size() ? n - 1 : found[j + 1].after;
                const Split again = bestSplit(values, s, first, last, options.minimumLength);
                if (!significant(again)) {
                    found.erase(found.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                    continue;
                }
                changed = changed || again.after != found[j].after;
                found[j] = again;
                ++j;
            }
            if (!changed) break;
        }
        // The sections as they now stand are split again, for a change a merge uncovered.
        int first = 0;
        for (const Split& f : found) {
            stretches.push_back({first, f.after});
            first = f.after + 1;
        }
        stretches.push_back({first, n - 1});
    }
    for (const Split& f : found)
        d.boundaries.push_back(
            {f.after, midway(chainages, static_cast<size_t>(f.after)), f.excursion});
    std::vector<std::pair<int, double>> ends;
    for (const SectionBoundary& b : d.boundaries) ends.push_back({b.afterStation, b.chainage});
    d.sections = sectionsOf(chainages, values, ends);
    return d;
}

std::vector<SurveySection> SectionsAtBoundaries(std::span<const double> chainages,
                                                std::span<const double> values,
                                                std::span<const double> boundaryChainages) {
    if (CheckSurvey(chainages, values) != SurveyCheck::Ok) return {};
    const size_t n = values.size();
    const double start = chainages[0];
    const double direction = n > 1 && chainages[1] < chainages[0] ? -1 : 1;
    // Boundaries as distances along the survey, in its order.
    const double length = std::fabs(chainages[n - 1] - start);
    std::vector<std::pair<double, double>> along;  // distance, chainage as given
    for (double b : boundaryChainages) {
        const double distance = direction * (b - start);
        // On an end or beyond it, a boundary would leave a section of no length.
        if (std::isfinite(b) && distance > 0 && distance < length) along.push_back({distance, b});
    }
    std::sort(along.begin(), along.end());
    std::vector<std::pair<int, double>> ends;
    size_t station = 0;  // the first station not yet in a section
    for (const auto& [distance, at] : along) {
        // The stations before the boundary close the current section.
        size_t next = station;
        while (next < n && direction * (chainages[next] - start) < distance) ++next;
        if (next == station) continue;
        ends.push_back({static_cast<int>(next) - 1, at});
        station = next;
    }
    return sectionsOf(chainages, values, ends);
}

double KolmogorovQuantile(double p) {
    if (!(p > 0)) return 0;
    double lo = 0.2, hi = 5;
    if (kolmogorovCdf(hi) <= p) return hi;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (kolmogorovCdf(mid) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace curvalis
