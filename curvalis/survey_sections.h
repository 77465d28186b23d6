#pragma once
// Homogeneous sections of a road survey by the cumulative-difference method of the AASHTO Guide
// for Design of Pavement Structures (1993), Appendix J, on one quantity per station: the centre
// deflection brought to the reference load (records::NormalisedDeflection) or the back-analysed
// modulus of one layer.
//
// The curve. Each station stands for the road from midway to the previous station to midway to
// the next (the first and last from the survey's ends), so unequal spacing is weighed by length.
// With A(x) the area under that stepwise quantity from the survey's start and Ā its mean over
// the whole length, the cumulative difference is Z(x) = A(x) − Ā·x. Z is straight within a
// station's stretch and bends only midway between stations, where a change of slope is a change
// of the quantity: a boundary between sections always lies midway between two stations.
//
// How many boundaries. Splitting recursively: on a stretch, Z is formed with the stretch's own
// mean and its largest |Z| is taken among the midpoints that leave both sides at least the
// minimum length. Under no change (the quantity a constant plus independent noise of deviation
// σ), Z / (σ·√Σw²), w the stations' lengths, runs as a Brownian bridge, whose largest excursion
// follows Kolmogorov's distribution. So a split is significant when
//     max |Z| / (σ̂ · √Σw²) > K(1 − level),
// K the Kolmogorov quantile (1,628 at the default level of 1 %; 1,358 at 5 %), and both sides
// are split in turn until no stretch has a significant excursion or room for two sections.
// σ̂ comes from the differences between successive stations, σ̂² = Σ(rᵢ₊₁ − rᵢ)² / (2(m − 1)),
// which a step in the mean barely moves, so a stretch holding other changes is not taken for a
// noisy one. The minimum length only narrows where the largest excursion is sought.
//
// A split made while other changes share its stretch can fall off its change (between two
// changes whose means straddle the stretch's, Z is nearly flat). So the boundaries are then
// settled, until none moves: two neighbouring boundaries are replaced by the single best split
// of the stretch they share when it fits that stretch (length-weighted squares about the
// sections' means) at least as well, which undoes a change split in two around it; each boundary
// is sought again between its neighbours, where it is the only change left, and goes when it is
// no longer significant there; and the sections as they then stand are split again.
//
// Each test is at the level, so a survey without change is split about once in a hundred, and a
// survey of three sections gains a spurious boundary about three times in a hundred; the user
// moves or removes boundaries anyway. With unequal spacing the normalised Z is close to, not
// exactly, a Brownian bridge.

#include <span>
#include <vector>

namespace curvalis {

inline constexpr double kDefaultMinimumSectionLength = 200;  // m
inline constexpr double kDefaultBoundaryLevel = 0.01;

// Whether a survey can be delineated: one value per station, every number finite, the
// chainages strictly increasing or strictly decreasing (a survey driven towards the start).
enum class SurveyCheck { Ok, NoStations, SizesDiffer, NotFinite, ChainageNotMonotonic, BadOptions };
SurveyCheck CheckSurvey(std::span<const double> chainages, std::span<const double> values);

struct CumulativeDifferencePoint {
    double chainage = 0;
    double z = 0;  // the quantity's unit times metres
};

// The corners of Z(x), the survey's ends and every midpoint between stations, in station order:
// the straight lines between them are the whole curve. Empty when CheckSurvey is not Ok.
std::vector<CumulativeDifferencePoint> CumulativeDifferenceCurve(std::span<const double> chainages,
                                                                 std::span<const double> values);

struct SurveySection {
    int firstStation = 0;  // indices into the survey, both included
    int lastStation = 0;
    double from = 0;  // chainage of its ends: the survey's ends or its boundaries
    double to = 0;
    double mean = 0;  // of the stations' values
    int stationCount() const { return lastStation - firstStation + 1; }
};

struct SectionBoundary {
    int afterStation = 0;  // the boundary lies between this station and the next
    double chainage = 0;   // midway between them
    double excursion = 0;  // max |Z| / (σ̂ · √Σw²) between its neighbouring boundaries
};

struct DelineationOptions {
    double minimumLength = kDefaultMinimumSectionLength;  // m, ≥ 0
    double level = kDefaultBoundaryLevel;                 // 0 < level ≤ 0,5
};

struct Delineation {
    SurveyCheck check = SurveyCheck::Ok;
    std::vector<SectionBoundary> boundaries;  // in station order
    std::vector<SurveySection> sections;      // one more than the boundaries when Ok
    double criticalExcursion = 0;             // K(1 − level)
};

Delineation DelineateSections(std::span<const double> chainages, std::span<const double> values,
                              const DelineationOptions& options = {});

// The sections between boundaries the user placed, at the chainages given: a station lies in the
// section its chainage reaches first (a station on a boundary opens the next section). A
// boundary on the survey's ends or beyond them, or one leaving a section without a station, is
// ignored. Empty when
// CheckSurvey is not Ok.
std::vector<SurveySection> SectionsAtBoundaries(std::span<const double> chainages,
                                                std::span<const double> values,
                                                std::span<const double> boundaryChainages);

// The Kolmogorov distribution's quantile: P(sup|B| ≤ K(p)) = p for a Brownian bridge B.
double KolmogorovQuantile(double p);

}  // namespace curvalis
