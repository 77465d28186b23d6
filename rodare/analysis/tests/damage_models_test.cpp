#include "rodare/analysis/damage_models.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rodare;

namespace {
PerformanceModel Block(int type, std::initializer_list<std::pair<int, const char*>> entries) {
    PerformanceModel b;
    b.modelType = type;
    b.entries[0] = {ParamUseInDesign, QStringLiteral("SIM")};
    int i = 1;
    for (const auto& [id, text] : entries) b.entries[i++] = {id, QString::fromUtf8(text)};
    return b;
}
}  // namespace

TEST(AsphaltFatigueLife, CompressionOrZeroStrainGivesNoDamage) {
    const PerformanceModel b = Block(12000, {{12001, "1e-13"}, {12002, "-4"}});
    EXPECT_EQ(AsphaltFatigueLife(b, 5000, 0.0), 1e50);
    EXPECT_EQ(AsphaltFatigueLife(b, 5000, 1e-4), 1e50);
    EXPECT_NEAR(AsphaltFatigueLife(b, 5000, -1e-4), 1000, 1e-9);
}

TEST(AsphaltFatigueLife, HalvingTheStrainWithExponentMinusThreeMultipliesByEight) {
    for (double k1 : {1e-9, 3.5e-12, 42.0})
        for (double eps : {-2e-4, -7.3e-5})
            EXPECT_NEAR(AsphaltFatigueLife(k1, -3, eps / 2) / AsphaltFatigueLife(k1, -3, eps), 8,
                        1e-12);
}

TEST(StabilizedFatigueLife, PowerOfTen) {
    const PerformanceModel b = Block(10252, {{11553, "14,31"}, {11554, "-16,3"}});
    EXPECT_NEAR(std::log10(StabilizedFatigueLife(b, 0.5)), 14.31 - 8.15, 1e-12);
    EXPECT_GT(StabilizedFatigueLife(b, -0.2), StabilizedFatigueLife(b, 0.0));
}

TEST(PermanentStrain, StrainHardeningOfTwoSteps) {
    const PerformanceModel b =
        Block(10243, {{11553, "0,1"}, {11554, "0,5"}, {11555, "1,0"}, {11556, "0,05"}});
    // a = 0,1 × 0,2^0,5 × 1^1 = 0,04472; a × 10^(6 × 0,05) and a × (2·10^6)^0,05.
    const double a = 0.1 * std::sqrt(0.2);
    const double first = PermanentStrain(b, 0.02, 0.1, 1e6, 0);
    EXPECT_NEAR(first, a * std::pow(1e6, 0.05), 1e-12);
    EXPECT_NEAR(first, 0.0892, 5e-5);
    const double second = PermanentStrain(b, 0.02, 0.1, 1e6, first);
    EXPECT_NEAR(second, a * std::pow(2e6, 0.05), 1e-12);
    EXPECT_NEAR(second, 0.0924, 5e-5);
}

TEST(PermanentStrain, NoCompressionNoStrain) {
    const PermanentStrainLaw law{0.1, 0.5, 1.0, 0.05};
    EXPECT_EQ(PermanentStrain(law, 0.0, 0.1, 1e6, 0.05), 0);
    EXPECT_EQ(PermanentStrain(law, 0.02, -0.1, 1e6, 0.05), 0);
    EXPECT_EQ(PermanentStrain(law, -0.02, 0.1, 1e6, 0.05), 0);
}

TEST(PermanentStrain, FirstStepIsTheClosedFormEvenForAZeroCoefficient) {
    // From no strain the law is a × N^psi4; with psi1 = 0 (a missing coefficient) that is 0.
    const PermanentStrainLaw none{0, 0.5, 1.0, 0.05};
    EXPECT_EQ(PermanentStrain(none, 0.02, 0.1, 1e6, 0), 0);
    const PermanentStrainLaw empty{};  // every coefficient missing: a = 0, psi4 = 0
    EXPECT_EQ(PermanentStrain(empty, 0.02, 0.1, 1e6, 0), 0);
    // psi4 = 0: the strain does not grow with N; a = 0,1 × 0,2^0,5.
    const PermanentStrainLaw flat{0.1, 0.5, 1.0, 0};
    EXPECT_NEAR(PermanentStrain(flat, 0.02, 0.1, 1e6, 0), 0.1 * std::sqrt(0.2), 1e-15);
}

TEST(SigmoidalModulus, BranchesAndBounds) {
    const double ei = 20000, ef = 2000, A = 2, B = 3;
    EXPECT_EQ(SigmoidalModulus(ei, ef, A, B, 0, 12345), 12345);
    EXPECT_EQ(SigmoidalModulus(ei, ef, A, B, -0.5, 12345), 12345);
    EXPECT_NEAR(SigmoidalModulus(ei, ef, A, B, 0.01, 0), ef + (ei - ef) / (1 + std::exp(0.03 + 2)),
                1e-9);
    const double d = 0.0099;
    EXPECT_NEAR(SigmoidalModulus(ei, ef, A, B, d, 0),
                ef + (ei - ef) / (1 + std::exp(B * d + 4 * d / 0.01 - 8)), 1e-9);
    // At 0+ the weights are 1 − 0,000335 and 0,000335.
    EXPECT_NEAR(SigmoidalModulus(ei, ef, A, B, 1e-12, 0), ei * (1 - 0.000335) + ef * 0.000335, 0.1);
    for (double dd : {0.02, 0.3, 1.0}) EXPECT_GE(SigmoidalModulus(ei, ef, 10, 50, dd, 0), ef);
    PavementLayer layer;
    layer.k1 = ei, layer.k2 = ef, layer.k3 = A, layer.k4 = B, layer.modulus = ei;
    const double e = SigmoidalModulus(layer, 0.5);
    EXPECT_EQ(layer.modulus, e);
    EXPECT_LT(e, ei);
}

TEST(CrackedAreaTransfer, MeanCurvePoints) {
    const std::pair<double, double> points[] = {
        {0.0, 0.0}, {0.1, 6.93}, {0.3, 48.49}, {0.5, 87.48}, {0.7, 98.97}};
    for (const auto& [x, at0] : points) EXPECT_NEAR(MeanCrackedArea(x), at0, 0.005) << x;
    EXPECT_GT(MeanCrackedArea(0.999), 99.9);
    EXPECT_EQ(MeanCrackedArea(5.0), MeanCrackedArea(0.999));
}

TEST(CrackedAreaTransfer, DamageFunctionWithDefaults) {
    const CrackedAreaLaw law = CrackedAreaLaw::fromParameters(AnalysisParameters::defaults());
    EXPECT_DOUBLE_EQ(law.a, 1993.7);
    EXPECT_DOUBLE_EQ(law.b, 0.3737);
    EXPECT_NEAR(DamageFunction(law, 0.0001), 15.1, 0.05);
    EXPECT_NEAR(DamageFunction(law, 0.001), 151, 0.5);
    EXPECT_NEAR(DamageFunction(law, 0.002), 195, 0.5);
    // Continuous at 0,001, straight through the origin below it.
    EXPECT_NEAR(DamageFunction(law, 0.001 - 1e-12), DamageFunction(law, 0.001), 1e-6);
    EXPECT_NEAR(DamageFunction(law, 0.0005), DamageFunction(law, 0.001) / 2, 1e-9);
}

TEST(CrackedAreaTransfer, ReliabilityMarginAndBounds) {
    const CrackedAreaLaw law = CrackedAreaLaw::fromParameters(AnalysisParameters::defaults());
    EXPECT_EQ(CrackedAreaTransfer(0, 1e7, 1.6449, law), 0);
    // Ncum chosen so that x = 0,3: AT = 48,49 + z × 13,8 × 0,4849^0,3263.
    const double s = DamageFunction(law, 0.002);
    const double at = CrackedAreaTransfer(0.002, 0.3e10 / s, 1.0364, law);
    EXPECT_NEAR(at, 48.49 + 1.0364 * 13.8 * std::pow(0.4849, 0.3263), 0.01);
    EXPECT_EQ(CrackedAreaTransfer(0.002, 1e30, 1.6449, law), 99);
    EXPECT_EQ(CrackedAreaTransfer(0.002, 0.999e10 / s, 0, law),
              CrackedAreaTransfer(0.002, 5e10 / s, 0, law));
    EXPECT_LE(CrackedAreaTransfer(1e9, 1e9, 3, law), 99);
}

TEST(RutReliabilityFactor, LocalRoadWithDefaultCv) {
    EXPECT_NEAR(RutReliabilityFactor(0.3853, 50), 1.19265, 1e-12);
    EXPECT_EQ(RutReliabilityFactor(0, 50), 1);
}

TEST(MixtureFatigue, FactorAndClass) {
    const PerformanceModel b = Block(12000, {{12001, "1e-13"}, {12002, "-4"}});
    // Lives 1000 and 25,6: FFM = log10(2,5) × (3 + log10 25,6) / 2.
    EXPECT_NEAR(MixtureFatigueFactor(b), std::log10(2.5) * (3 + std::log10(25.6)) / 2, 1e-12);
    EXPECT_NEAR(MixtureFatigueFactor(b), 0.877, 5e-4);
    EXPECT_EQ(MixtureFatigueClass(b, 10000), 3);
    EXPECT_EQ(MixtureFatigueFactor(0, -4), 0);
    EXPECT_EQ(MixtureFatigueClass(0, -4, 10000), 0);
    // Lives below one pass at both strains: negative, returned as 0.
    EXPECT_EQ(MixtureFatigueFactor(1e-20, -1), 0);
    // Around the limits at 10 000 MPa (0,586 0,712 0,833 1,01).
    struct C {
        double ffm;
        int cls;
    };
    for (const C& c : {C{0.5, 0}, C{0.6, 1}, C{0.8, 2}, C{0.9, 3}, C{1.2, 4}}) {
        // With k2 = −4, log10 N1 + log10 N2 = 2 log10 k1 + 16 + log10(0,00025^−4).
        const double sumLogs = 2 * c.ffm / std::log10(2.5);  // log10 N1 + log10 N2
        const double k1 = std::pow(10.0, (sumLogs - 16 - std::log10(std::pow(2.5e-4, -4.0))) / 2);
        ASSERT_NEAR(MixtureFatigueFactor(k1, -4), c.ffm, 1e-9);
        EXPECT_EQ(MixtureFatigueClass(k1, -4, 10000), c.cls) << c.ffm;
    }
}

TEST(AnalysisParameters, Defaults) {
    const AnalysisParameters p = AnalysisParameters::defaults();
    EXPECT_EQ(p.value(1531), QStringLiteral("50,0"));
    EXPECT_EQ(p.value(1530), QStringLiteral("GERAL"));
    EXPECT_EQ(p.value(1523), QStringLiteral("1993,7"));
    EXPECT_EQ(p.value(1524), QStringLiteral("0,3737"));
    EXPECT_EQ(p.value(1526), QStringLiteral("13,8"));
    EXPECT_EQ(p.value(1527), QStringLiteral("0,3263"));
    EXPECT_DOUBLE_EQ(p.number(1531), 50);
    EXPECT_EQ(p.value(1521), QString());
    AnalysisParameters edited = p;
    EXPECT_TRUE(edited.set(1531, QStringLiteral("30")));
    EXPECT_FALSE(edited.set(9999, QStringLiteral("1")));
    edited.resetToDefaults();
    EXPECT_EQ(edited, p);
}
