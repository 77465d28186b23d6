// The parts of a basin that both programs read: the deflectometer line and which of its measured
// deflections cannot be back-analysed, the structure text, the result text and the precision of
// a stored number. (Damaged texts are checked through whole files in
// basin_project_record_test.cpp.)

#include "records/basin_texts.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <random>

#include "common/ptbr.h"

using namespace records;

namespace {

TEST(records_BasinTexts, MeasuredDeflectionsThatCannotBeBackAnalysed) {
    using F = DeflectionFault;
    struct Case {
        const char* line;
        F fault;
        int sensor;
    };
    const Case cases[] = {
        {"E1;25;30;4100;1;0;D;E;412;318;262;191;139", F::None, -1},
        {"E1;25;30;4100;1;0;D;E;412,5;318;262;191;1.39", F::None, -1},
        {"E1;25;30;4100;1;0;D;E;412;;262;191;139", F::Blank, 1},
        {"E1;25;30;4100;1;0;D;E;412;318;  ;191;139", F::Blank, 2},
        {"E1;25;30;4100;1;0;D;E;412;318;262", F::Blank, 3},  // too short for five sensors
        {"", F::Blank, 0},
        {"E1;25;30;4100;1;0;D;E;412;318;262;191;abc", F::NotANumber, 4},
        {"E1;25;30;4100;1;0;D;E;412;318;26x;191;139", F::NotANumber, 2},
        {"E1;25;30;4100;1;0;D;E;412;318;262;Infinity;139", F::NotANumber, 3},
        {"E1;25;30;4100;1;0;D;E;0;318;262;191;139", F::Zero, 0},
        {"E1;25;30;4100;1;0;D;E;412;0,0;262;191;139", F::Zero, 1},
        {"E1;25;30;4100;1;0;D;E;412;318;-262;191;139", F::Negative, 2},
        // The first fault is the one named.
        {"E1;25;30;4100;1;0;D;E;412;-318;0;;x", F::Negative, 1},
    };
    for (const Case& c : cases) {
        const DeflectionCheck check = BasinReading::FromLine(QString::fromUtf8(c.line)).check(5);
        EXPECT_EQ(check.fault, c.fault) << c.line;
        EXPECT_EQ(check.sensor, c.sensor) << c.line;
        EXPECT_EQ(check.ok(), c.fault == F::None) << c.line;
    }
    // A basin with no line at all is one with an empty line.
    EXPECT_EQ(BasinReading{}, BasinReading::FromLine({}));
}

TEST(records_BasinTexts, TheValuesOfADeflectometerLine) {
    const BasinReading r =
        BasinReading::FromLine(QStringLiteral("E7;25,5;31;4150,25;120;20,5;D;E;412,5;318;1.39"));
    EXPECT_EQ(r.field(BasinReading::AirTemperature), "25,5");
    EXPECT_EQ(r.loadKgf, 4150.25);
    EXPECT_EQ(r.station, 120);
    EXPECT_EQ(r.stationOffsetM, 20.5);
    // The search takes the leading number: a dot ends it.
    EXPECT_EQ(r.deflectionUm[0], 412.5);
    EXPECT_EQ(r.deflectionUm[2], 1);
    EXPECT_EQ(StationText(r), QStringLiteral("Estaca: 120 + 20,5m"));
}

TEST(records_BasinTexts, StructureTextsAsValues) {
    const QString text = QStringLiteral(
        "4;< 1 >;Camadas Asfálticas;5,5;3.500;0,30;ADERIDO;2;Tratamento Superficial;7;4120;0,3;"
        "NÃO ADERIDO;3;Camadas em Solos Naturais;;200;0,45;NÃO ADERIDO;12;Subleito;0;95;0,45;-;");
    const std::optional<BasinStructure> s = ReadStructureText(text);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->layers.size(), 4);
    const StructureLayer& top = s->layers[0];
    EXPECT_TRUE(top.fixed);
    EXPECT_EQ(top.label, 1);
    EXPECT_TRUE(top.bonded());
    EXPECT_EQ(top.kind, LayerKind::Asphalt);
    // A number as a grid cell reads it ("3.500" groups thousands), kept as typed.
    EXPECT_EQ(top.modulus.value(), 3500);
    EXPECT_EQ(top.modulus.text(), "3.500");
    EXPECT_EQ(top.thickness.value(), 5.5);
    EXPECT_EQ(s->layers[1].kind, LayerKind::SurfaceTreatment);
    EXPECT_FALSE(s->layers[1].fixed);
    EXPECT_EQ(s->layers[2].thickness.text(), "");
    EXPECT_EQ(s->layers[2].thickness.value(), 0);
    EXPECT_EQ(s->layers[3].label, 12);
    EXPECT_EQ(s->layers[3].interface, LayerInterface::None);
    EXPECT_EQ(StructureText(*s), text);
    // No structure of its own.
    ASSERT_TRUE(ReadStructureText(u""));
    EXPECT_TRUE(ReadStructureText(u"")->layers.isEmpty());
    EXPECT_EQ(StructureText({}), "");
    for (const char* t : {"0;", "-2;1;Subleito;1;1;1;-;", "abc"})
        EXPECT_FALSE(ReadStructureText(QString::fromUtf8(t))) << t;
}

TEST(records_BasinTexts, LabelsAndResults) {
    EXPECT_EQ(LayerLabelText(3, false), "3");
    EXPECT_EQ(LayerLabelText(3, true), "< 3 >");
    const auto fixed = ReadLayerLabel(u"< 12 >");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->number, 12);
    EXPECT_TRUE(fixed->fixed);
    for (const char16_t* t : {u"0", u"01", u"<1>", u"1234567", u"-1", u""})
        EXPECT_FALSE(ReadLayerLabel(t)) << QString::fromUtf16(t).toStdString();

    std::optional<BasinFit> fit;
    ASSERT_TRUE(ReadResultText(u"0,031;405;322;259;188;141", 5, fit));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->rms, 0.031);
    EXPECT_EQ(fit->computedUm, (std::array<double, 9>{405, 322, 259, 188, 141, 0, 0, 0, 0}));
    EXPECT_EQ(ResultText(fit, 5), "0,031;405;322;259;188;141");
    ASSERT_TRUE(ReadResultText(u"", 5, fit));
    EXPECT_FALSE(fit);
    EXPECT_EQ(ResultText(fit, 5), "");
    EXPECT_FALSE(ReadResultText(u"0,031;405;322;259;188", 5, fit));
}

// A stored number holds the value its file gives back: "%1.<d>f" written, read back.
TEST(records_BasinTexts, RoundedToDecimalsIsWhatTheFileGivesBack) {
    const char* const patterns[] = {"%1.0f", "%1.1f", "%1.2f", "%1.3f"};
    std::mt19937 random(23);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values = {0.5,      1.5,  2.5,        -2.5, 0.0625,  0.125, 0.375,
                                  4100.005, 1e-9, 123456.789, 1e17, -0.0004, 0.0005};
    for (int i = 0; i < 4000; ++i) values.push_back(std::pow(10, 6 * unit(random) - 2));
    // Exact halves of every precision: k / 2^n.
    for (int k = 1; k < 400; k += 2) values.push_back(k / 16.0), values.push_back(k / 2000.0);
    for (const double v : values)
        for (int d = 0; d < 4; ++d) {
            const double expected = ptbr::parseNumber(ptbr::format(patterns[d], v));
            EXPECT_EQ(RoundedToDecimals(v, d), expected) << v << " " << d;
        }
    EXPECT_TRUE(std::isinf(RoundedToDecimals(INFINITY, 2)));
    EXPECT_TRUE(std::isnan(RoundedToDecimals(NAN, 2)));
    EXPECT_EQ(EnteredNumber::Worked(4871.5, ModulusDecimals).text(), "4872");
    EXPECT_EQ(EnteredNumber::Worked(0.3, PoissonDecimals).text(), "0,30");
    EXPECT_EQ(EnteredNumber::Typed(QStringLiteral("25,50"), 25.5).text(), "25,50");
}

}  // namespace
