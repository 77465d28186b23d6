// What a basin takes from an F25 survey: sensors in whole centimetres, the estaca, the load in
// kgf and the drop chosen, each against values worked by hand.

#include "records/fwd_f25_basin.h"

#include <gtest/gtest.h>

#include "records/tests/f25_fixtures.h"

using namespace records;
using namespace f25_test;

namespace {

// Builds the shortest file these tests need around one 5020 line: the 5001 line announces one
// header of two lines with one line a drop, so the given line closes the header and no station
// follows. A refused read is recorded as a failure here, and the caller then goes on with an empty
// survey.
F25Survey ReadSensorLine(const QByteArray& line5020) {
    F25Survey s;
    EXPECT_TRUE(ReadText("5001,25.12,1,2,3,1\n" + line5020 + "\n", s));
    return s;
}

// The station text as the basin list shows it.
QString StationText(const F25Estaca& e) {
    return "Estaca: " + F25EstacaText(e) + " + " + F25MetresText(e) + "m";
}

using Drops = QList<int>;
// A default-made choice has to mean the last drop. It does not fall back: when the last drop
// cannot serve, the tests below expect its problem and not an earlier drop.
constexpr F25DropChoice kLast{};
constexpr F25DropChoice kMean{F25DropChoice::Kind::Mean};
// The number is passed on unchecked, so that a test can ask for drop 0 or for one past the end and
// see the refusal.
constexpr F25DropChoice Drop(int n) { return {F25DropChoice::Kind::Number, n}; }

TEST(records_F25Basin, NineSensorsInCentimetres) {
    const F25BasinSensors s = F25BasinSensorsOf(ReadFixture("f25_nine_sensors.f25"));
    EXPECT_EQ(s.inFile, 9);
    EXPECT_EQ(s.count, 9);
    EXPECT_FALSE(s.tooFew);
    // The parentheses keep the commas inside the braces from being taken as separate macro
    // arguments. The offsets are multiples of 10 mm, so the centimetres are exact and the row
    // below expects no movement.
    EXPECT_EQ(s.offsetCm, (std::array<int, 9>{0, 30, 45, 60, 90, 120, 150, 180, 210}));
    EXPECT_EQ(s.movedMm, (std::array<double, 9>{}));
    EXPECT_TRUE(s.problem.isEmpty());
    EXPECT_EQ(s.plateRadiusCm, 15.0);
}

TEST(records_F25Basin, TwelveSensorsGiveTheFirstNine) {
    // Sensors 1 … 9 of line 5020: 0, 200, 300, 450, 600, 750, 900, 1200, 1500 mm.
    const F25Survey survey = ReadFixture("f25_twelve_sensors.f25");
    // `inFile` counts the sensors the reader found, `count` those the basin takes. They part here
    // because a basin stops at nine: 12 in the file, 9 taken.
    const F25BasinSensors s = F25BasinSensorsOf(survey);
    EXPECT_EQ(s.inFile, 12);
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(s.offsetCm, (std::array<int, 9>{0, 20, 30, 45, 60, 75, 90, 120, 150}));
    // Drop 3 lacks D13, which no basin takes: its first nine values make the basin.
    const F25Basin b = F25StationBasin(survey, 0, kLast);
    EXPECT_TRUE(b.problem.isEmpty()) << b.problem.toStdString();
    // The reader marks this drop for its missing D13. A basin that went by that mark alone would
    // refuse it, so the nine values it needs have to be looked at themselves.
    EXPECT_EQ(b.drops, Drops{3});
    EXPECT_EQ(b.deflectionsUm, (std::array<double, 9>{403, 351, 307, 253, 201, 159, 127, 85, 59}));
}

TEST(records_F25Basin, OffsetsRoundedPerSensor) {
    // Each offset / 10 rounded half away from zero; moved = 10 × cm − mm:
    // 203 → 20 (−3), 305 → 30,5 → 31 (+5), 457 → 46 (+3), 914 → 91 (−4), 1219 → 122 (+1),
    // 1525 → 152,5 → 153 (+5).
    const F25BasinSensors s = F25BasinSensorsOf(ReadFixture("f25_offsets_not_whole_cm.f25"));
    EXPECT_EQ(s.count, 8);
    const int cm[] = {0, 20, 31, 46, 61, 91, 122, 153};
    const double moved[] = {0, -3, 5, 3, 0, -4, 1, 5};
    // The loop stops at the eight sensors of the file; the ninth place of both arrays has no
    // sensor behind it and is not compared.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.offsetCm[i], cm[i]) << i;
        EXPECT_DOUBLE_EQ(s.movedMm[i], moved[i]) << i;
    }
    EXPECT_TRUE(s.problem.isEmpty());
}

TEST(records_F25Basin, SensorLayoutsABasinCannotHold) {
    // `tooFew` and `problem` are separate answers: four sensors are too few but bring no text,
    // while five in a bad order are enough and bring one.
    struct Case {
        QByteArray line;
        int count;
        bool tooFew;
        const char* problem;
    };
    // Five sensors are the least that suffice. Two at the same distance, 300 and 300, already
    // break the rising order, and the second of them is named. In the last case 1, 2, 3 and 4 mm
    // all round to 0 cm yet nothing is reported, so the order has to be judged in millimetres,
    // before the rounding.
    const Case cases[] = {
        {"5020,150,0,300,450,600", 4, true, ""},
        {"5020,150,0,300,450,600,900", 5, false, ""},
        {"5020,150", 0, true, ""},
        {"5020,150,-300,0,300,450,600", 5, false,
         "O sensor D1 está a -300 mm do centro da placa: uma bacia precisa dos sensores em "
         "distâncias crescentes a partir de zero."},
        {"5020,150,0,300,300,600,900", 5, false,
         "O sensor D3 está a 300 mm do centro da placa: uma bacia precisa dos sensores em "
         "distâncias crescentes a partir de zero."},
        // Beyond the nine taken, an offset out of order does not matter.
        {"5020,150,0,1,2,3,4,5,6,7,8,0", 9, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const F25BasinSensors s = F25BasinSensorsOf(ReadSensorLine(c.line));
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.tooFew, c.tooFew);
        EXPECT_EQ(s.problem, c.problem);
    }
}

TEST(records_F25Basin, Estacas) {
    struct Case {
        double metres;
        long long estaca;
        double plus;
        const char* text;
    };
    // An estaca is 20 m long. The metres are rounded to tenths before the division; done after it,
    // 19.96 would come out as "0 + 20m". Below zero the division goes down, not towards zero, so
    // that the remainder stays between 0 and 20: −25 = −2 × 20 + 15.
    const Case cases[] = {
        {38100, 1905, 0, "Estaca: 1905 + 0m"},          // 38 100 / 20 = 1905
        {38112.5, 1905, 12.5, "Estaca: 1905 + 12,5m"},  // 38 112,5 − 38 100
        {38125, 1906, 5, "Estaca: 1906 + 5m"},
        {19.96, 1, 0, "Estaca: 1 + 0m"},  // 199,6 tenths → 200: the next estaca
        {19.94, 0, 19.9, "Estaca: 0 + 19,9m"},
        {0.05, 0, 0.1, "Estaca: 0 + 0,1m"},  // half a tenth, away from zero
        {-10, -1, 10, "Estaca: -1 + 10m"},
        {-25, -2, 15, "Estaca: -2 + 15m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        const std::optional<F25Estaca> e = F25EstacaOf(c.metres);
        // Stops the test when there is no value, since the lines below dereference it.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->estaca, c.estaca);
        EXPECT_DOUBLE_EQ(e->metres, c.plus);
        EXPECT_EQ(StationText(*e), c.text);
    }
    // A chainage too large to accept and one that is not a number both give no estaca. NaN
    // compares false with any bound, so a check that merely refuses what is greater would let it
    // pass.
    EXPECT_FALSE(F25EstacaOf(2e12));
    EXPECT_FALSE(F25EstacaOf(std::nan("")));
}

TEST(records_F25Basin, PlateLoadInKgf) {
    // 700 kPa on a 150 mm plate: 700 000 N/m² × π × 0,15² m² = 49 480,08 N; / 9,806 65 N/kgf
    // = 5 045,56 kgf.
    EXPECT_NEAR(F25PlateLoadKgf(700, 150), 5045.564, 1e-3);
    // The tolerance fits worked values that are rounded to three decimals.
    EXPECT_NEAR(F25PlateLoadKgf(616.8, 150), 4445.863, 1e-3);  // 616,8 / 700 × 5 045,564
    // Pressure and area scale it: half the radius, a quarter of the load.
    EXPECT_DOUBLE_EQ(F25PlateLoadKgf(700, 75) * 4, F25PlateLoadKgf(700, 150));
}

TEST(records_F25Basin, StationsOfASurvey) {
    const F25Survey survey = ReadFixture("f25_nine_sensors.f25");
    // Stations are asked for by their place in the list, from 0, while `sequence` counts from 1.
    const F25Basin a = F25StationBasin(survey, 0, kLast);
    EXPECT_TRUE(a.problem.isEmpty());
    EXPECT_EQ(a.sequence, 1);
    EXPECT_EQ(StationText(a.estaca), "Estaca: 1905 + 0m");
    EXPECT_EQ(a.lane, "Faixa 1");
    // The optional is compared as it is, so a missing temperature fails the check instead of being
    // dereferenced.
    EXPECT_EQ(a.airC, 24.5);
    EXPECT_EQ(a.asphaltC, 31.5);
    // The last drop, 698 kPa: 698 × π × 150² / 1000 / 9,806 65 = 5 031,15 kgf.
    EXPECT_EQ(a.drops, Drops{4});
    EXPECT_EQ(a.pressureKPa, 698.0);
    EXPECT_NEAR(a.loadKgf, 5031.149, 1e-3);
    EXPECT_EQ(a.deflectionsUm, (std::array<double, 9>{449, 349, 289, 209, 149, 88, 57, 41, 30}));

    const F25Basin b = F25StationBasin(survey, 1, kLast);
    EXPECT_EQ(b.sequence, 2);
    EXPECT_EQ(StationText(b.estaca), "Estaca: 1906 + 5m");
    EXPECT_NEAR(b.loadKgf, 5041.960, 1e-3);  // 699,5 kPa

    // The reader keeps the blanks that pad the road name inside its quotes; the section name has
    // to drop them before it joins the two parts.
    EXPECT_EQ(F25SectionName(survey), "BR-101/SC - Segmento 3");
}

TEST(records_F25Basin, CutOrUnconvertedStationsGiveNoBasin) {
    const F25Survey cut = ReadFixture("f25_cut_before_drops.f25");
    // The reader keeps a station that was cut before its first drop, so the basin has to cope with
    // an empty list of drops.
    EXPECT_EQ(F25StationBasin(cut, 1, kLast).problem, "A estaca não tem quedas.");
    const F25Survey inStation = ReadFixture("f25_cut_in_station.f25");
    // The station cut in drop 3 gives its drop 2.
    EXPECT_EQ(F25StationBasin(inStation, 1, kLast).drops, Drops{2});
    const F25Survey units = ReadFixture("f25_chainage_units.f25");
    // The station does have a drop, but without a chainage in metres there is no estaca and so no
    // basin. The reader's own reason is handed on word for word.
    EXPECT_EQ(F25StationBasin(units, 4, kLast).problem,
              "Estaca em km estendido (unidade 4): o formato não define como se escreve; a estaca "
              "não foi convertida.");
    const F25Survey bad = ReadFixture("f25_bad_numbers.f25");
    EXPECT_EQ(F25StationBasin(bad, 0, kLast).problem, "Estaca ilegível: \"38.1.2\".");
}

TEST(records_F25Basin, KilometresAndFahrenheit) {
    const F25Survey km = ReadFixture("f25_km_chainage.f25");
    EXPECT_EQ(StationText(F25StationBasin(km, 0, kLast).estaca), "Estaca: 1905 + 0m");
    EXPECT_EQ(StationText(F25StationBasin(km, 1, kLast).estaca), "Estaca: 1905 + 12,5m");
    // The reader gives 19.96 m for this station, which the rounding to tenths lifts to 20.0 and so
    // to the next estaca.
    EXPECT_EQ(StationText(F25StationBasin(km, 2, kLast).estaca), "Estaca: 1 + 0m");
    const F25Basin f = F25StationBasin(ReadFixture("f25_fahrenheit.f25"), 0, kLast);
    EXPECT_DOUBLE_EQ(*f.airC, 25.0);      // 77 °F
    EXPECT_DOUBLE_EQ(*f.asphaltC, 35.0);  // 95 °F
}

TEST(records_F25Basin, DropChoice) {
    const F25Survey survey = ReadFixture("f25_drop_choice.f25");
    // `pressure`, `d1` and `d9` count only where drops are expected; in the refused cases their
    // zeros are fillers.
    struct Case {
        const char* what;
        qsizetype station;
        F25DropChoice choice;
        Drops drops;
        double pressure, d1, d9;
        const char* problem;
    };
    const Case cases[] = {
        {"last", 0, kLast, {5}, 820, 900, 100, ""},
        {"drop 1", 0, Drop(1), {1}, 600, 400, 40, ""},
        {"drop 6 of 5", 0, Drop(6), {}, 0, 0, 0, "A estaca não tem a queda 6 (quedas: 5)."},
        {"drop 0", 0, Drop(0), {}, 0, 0, 0, "A estaca não tem a queda 0 (quedas: 5)."},
        // Drops 2 … 5: 700, 720, 690, 820 kPa; median (700 + 720) / 2 = 710, 10 % = 71: 820 is
        // 110 away. Mean of drops 2, 3, 4: (700 + 720 + 690) / 3 = 703,33 kPa; D1 (500 + 520 +
        // 480) / 3 = 500; D9 (60 + 61 + 59) / 3 = 60.
        {"mean leaves a far load out", 0, kMean, {2, 3, 4}, 2110.0 / 3, 500, 60, ""},
        // Drops 2 … 6: 700, 700, 700, 770, 771; median 700, 10 % = 70: 770 is in, 771 out.
        // (3 × 700 + 770) / 4 = 717,5 kPa; D1 (3 × 500 + 540) / 4 = 510; D9 (3 × 60 + 100) / 4
        // = 70.
        {"mean keeps the bound", 1, kMean, {2, 3, 4, 5}, 717.5, 510, 70, ""},
        // 500 and 700: median 600, both 100 away, beyond 60.
        {"mean of loads far apart",
         2,
         kMean,
         {},
         0,
         0,
         0,
         "Média: nenhuma queda depois da primeira tem a carga a menos de 10 % da mediana."},
        {"mean of one drop",
         3,
         kMean,
         {},
         0,
         0,
         0,
         "Média: a estaca não tem queda completa depois da primeira."},
        {"last of one drop", 3, kLast, {1}, 650, 400, 40, ""},
        {"drop 2 of 1", 3, Drop(2), {}, 0, 0, 0, "A estaca não tem a queda 2 (quedas: 1)."},
        // Drop 3 lacks D2: not a candidate. 700 and 710: median 705, both within 70,5.
        // (700 + 710) / 2 = 705 kPa; D1 (500 + 510) / 2 = 505; D9 (60 + 70) / 2 = 65.
        {"mean without a marked drop", 4, kMean, {2, 4}, 705, 505, 65, ""},
        {"marked drop chosen",
         4,
         Drop(3),
         {},
         0,
         0,
         0,
         "Queda 3 (linha 39): Deflexão do sensor D2 sem valor (N0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const F25Basin b = F25StationBasin(survey, c.station, c.choice);
        // The text is compared in the good cases too, where it must be empty.
        EXPECT_EQ(b.problem, c.problem);
        EXPECT_EQ(b.drops, c.drops);
        if (!c.drops.isEmpty()) {
            EXPECT_DOUBLE_EQ(b.pressureKPa, c.pressure);
            // The load is expected from the mean pressure. With one plate radius the load is
            // proportional to the pressure, so this equals the mean of the loads of the drops.
            EXPECT_DOUBLE_EQ(b.loadKgf, F25PlateLoadKgf(c.pressure, 150));
            EXPECT_DOUBLE_EQ(b.deflectionsUm[0], c.d1);
            EXPECT_DOUBLE_EQ(b.deflectionsUm[8], c.d9);
        }
    }
    // 703,33 kPa × 7,207 95 kgf/kPa = 5 069,59 kgf.
    EXPECT_NEAR(F25StationBasin(survey, 0, kMean).loadKgf, 5069.591, 1e-3);
}

TEST(records_F25Basin, MissingValuesAndTheChoice) {
    const F25Survey survey = ReadFixture("f25_drop_missing_value.f25");
    // The marked drop 3 does not stand in the way of the last one.
    EXPECT_EQ(F25StationBasin(survey, 0, kLast).drops, Drops{4});
    EXPECT_EQ(F25StationBasin(survey, 0, Drop(3)).problem,
              "Queda 3 (linha 12): Deflexão do sensor D4 sem valor (N0).");
    // Drops 2 and 4 (699 and 700 kPa) without drop 3: D1 (450 + 449) / 2 = 449,5.
    const F25Basin mean = F25StationBasin(survey, 0, kMean);
    EXPECT_EQ(mean.drops, (Drops{2, 4}));
    EXPECT_DOUBLE_EQ(mean.deflectionsUm[0], 449.5);
    // The last drop is too short, and the answer is its problem with the line in the file; drop 1
    // does not take its place.
    EXPECT_EQ(F25StationBasin(survey, 1, kLast).problem,
              "Queda 2 (linha 18): A linha tem 6 leituras de deflexão e os sensores pedem 9.");
}

TEST(records_F25Basin, SectionName) {
    // The name rests on two fields, so a survey filled by hand will do. Outer blanks go, and the "
    // - " appears when both parts have text: with one of them empty, no loose dash may remain.
    F25Survey s;
    s.roadId = "  BR-101 ";
    EXPECT_EQ(F25SectionName(s), "BR-101");
    s.subsection = " km 12 a 14";
    EXPECT_EQ(F25SectionName(s), "BR-101 - km 12 a 14");
    s.roadId.clear();
    EXPECT_EQ(F25SectionName(s), "km 12 a 14");
}

}  // namespace
