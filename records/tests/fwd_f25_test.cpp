// The F25 reader over small hand-made files, one case each: what it reads of the header and of
// each station, what it passes over, and each file or line it refuses with its reason.

#include "records/fwd_f25.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include "records/tests/f25_fixtures.h"

using namespace records;
using namespace f25_test;

namespace {

// A header of six lines, as the small cases below need it: nine sensors on a 150 mm plate.
const QByteArray kHeader =
    "5001,  25.12,1, 6,3,1,\"caso\"\n"
    "5002,\"FWD.SET\"\n"
    "5010,0,0,0,0,0,0,0,0,\"FWH\"\n"
    "5020,  150,    0,  300,  450,  600,  900, 1200, 1500, 1800, 2100,N0,N0,N0,N0,N0,N0,N0,N0,N0\n"
    "5031,\"BR-101/SC\"\n"
    "5032,\"Segmento 3\"\n";
const QByteArray kStation =
    "5301,0,1,2,2,     100,0,\"Faixa 1\",2023,6,2,15,0\n"
    "5302,0,0,0,0,\"\"\n"
    "5303,0,  25.0,  27.0,  20.0\n";
// Nine readings for the nine sensors of `kHeader`. Tests put this same line in several times; the
// repeated step number 1 is accepted, and each copy that is read counts as a drop of its own.
const QByteArray kDrop = "   1,  700.0,  450,  350,  290,  210,  150,   88,   57,   41,   31\n";

// Copies a row into a vector so that it can be compared whole with a `V` literal, where a reading
// that is missing stands as `std::nullopt` in its own place.
std::vector<std::optional<double>> Values(const QList<std::optional<double>>& list) {
    return {list.begin(), list.end()};
}
using V = std::vector<std::optional<double>>;

TEST(records_F25, NineSensorsUnderTheFullHeader) {
    // 40 header lines ended by CR LF; the station in header lines 34–36 (99999 m) is the one at
    // the time the file was closed and is no test data.
    const F25Survey s = ReadFixture("f25_nine_sensors.f25");
    // The edition is kept as the text of the file, not as a number.
    EXPECT_EQ(s.editionText, "25.12");
    EXPECT_EQ(s.plateRadiusMm, 150);
    ASSERT_EQ(s.sensors.size(), 9);
    const double offsets[] = {0, 300, 450, 600, 900, 1200, 1500, 1800, 2100};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.sensors[i].number, i + 1);
        EXPECT_EQ(s.sensors[i].offsetMm, offsets[i]);
    }
    // Compared with its blanks, since the reader does not trim quoted text; whoever shows the name
    // has to do it.
    EXPECT_EQ(s.roadId, "BR-101/SC   ");  // blanks kept inside the quotes
    EXPECT_EQ(s.subsection, "Segmento 3");
    EXPECT_TRUE(s.problems.isEmpty());
    // `cut` of the survey is a problem with fault, line and reason, and tests as false when none
    // was set. `cut` of a station is a plain yes or no.
    EXPECT_FALSE(s.cut);

    ASSERT_EQ(s.stations.size(), 2);
    const F25Station& a = s.stations[0];
    // Lines are counted from 1 over the whole file, header included: 40 header lines put the first
    // station line on 41.
    EXPECT_EQ(a.line, 41);
    EXPECT_FALSE(a.gps);
    EXPECT_EQ(a.kind, 2);
    EXPECT_EQ(a.unit, F25UnitMetre);
    EXPECT_EQ(a.chainage, 38100);
    EXPECT_EQ(a.chainageM, 38100);
    EXPECT_EQ(a.lane, "Faixa 1 ");
    // The expected time is built in UTC because two QDateTime values are equal when they are the
    // same instant; with the local zone here, the result would depend on the machine.
    EXPECT_EQ(a.dateTime, QDateTime(QDate(2023, 5, 17), QTime(9, 42), QTimeZone::utc()));
    EXPECT_EQ(a.comment, "Trilha externa, seco");  // the comma inside the quotes
    EXPECT_FALSE(a.fahrenheit);
    EXPECT_EQ(a.asphaltC, 31.5);
    EXPECT_EQ(a.surfaceC, 33.0);
    EXPECT_EQ(a.airC, 24.5);
    EXPECT_TRUE(a.problems.isEmpty());
    EXPECT_FALSE(a.cut);
    ASSERT_EQ(a.drops.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.drops[k].step, k + 1);
        // The three station lines take 41 to 43, so the drops begin on 44.
        EXPECT_EQ(a.drops[k].line, 44 + k);
        EXPECT_FALSE(a.drops[k].problem);
    }
    EXPECT_EQ(a.drops[0].pressureKPa, 652.0);
    // Nine values: the column after D9 (29.750) is not a sensor.
    EXPECT_EQ(Values(a.drops[0].deflectionsUm), (V{420, 330, 270, 200, 145, 85, 55, 40, 30}));
    EXPECT_EQ(a.drops[3].pressureKPa, 698.0);
    EXPECT_EQ(Values(a.drops[3].deflectionsUm), (V{449, 349, 289, 209, 149, 88, 57, 41, 30}));

    const F25Station& b = s.stations[1];
    EXPECT_EQ(b.line, 48);
    EXPECT_EQ(b.chainageM, 38125);
    EXPECT_EQ(b.comment, "");
    EXPECT_EQ(b.drops.size(), 3);
    EXPECT_EQ(b.drops[2].pressureKPa, 699.5);
}

TEST(records_F25, TwelveSensorsAndAColumnNotInUse) {
    // X12 is N0: twelve sensors, 1 … 11 and 13, whose values sit in their own columns; column 12
    // holds N0 and marks no drop.
    const F25Survey s = ReadFixture("f25_twelve_sensors.f25");
    ASSERT_EQ(s.sensors.size(), 12);
    // The list has no gap for the unused column: index 10 is sensor 11 and index 11 is sensor 13.
    // Readings are stored by this index, so code that wants a sensor's number has to take it from
    // `number`.
    EXPECT_EQ(s.sensors[10].number, 11);
    EXPECT_EQ(s.sensors[10].offsetMm, 2100);
    EXPECT_EQ(s.sensors[11].number, 13);
    EXPECT_EQ(s.sensors[11].offsetMm, 2400);
    ASSERT_EQ(s.stations.size(), 1);
    const QList<F25Drop>& d = s.stations[0].drops;
    ASSERT_EQ(d.size(), 3);
    EXPECT_FALSE(d[0].problem);
    EXPECT_EQ(Values(d[0].deflectionsUm),
              (V{380, 330, 290, 240, 190, 150, 120, 80, 55, 40, 31, 25}));
    EXPECT_FALSE(d[1].problem);  // 29.750 after D13 is ignored
    // The last stored reading is the one from column 13. Had the unused column 12 been counted as
    // a sensor, the readings would no longer line up with the sensors.
    EXPECT_EQ(d[1].deflectionsUm.last(), 26);
    // D13 not read: the drop is marked, the other eleven values stay.
    EXPECT_EQ(d[2].problem.fault, F25Fault::MissingValue);
    EXPECT_EQ(d[2].problem.reason, "Deflexão do sensor D13 sem valor (N0).");
    EXPECT_FALSE(d[2].deflectionsUm.last());
    // Index 10 is D11, the sensor just before the missing one; its reading survives the mark on
    // the drop.
    EXPECT_EQ(d[2].deflectionsUm[10], 34);
}

TEST(records_F25, OffsetsAreKeptInMillimetres) {
    const F25Survey s = ReadFixture("f25_offsets_not_whole_cm.f25");
    ASSERT_EQ(s.sensors.size(), 8);
    const double offsets[] = {0, 203, 305, 457, 610, 914, 1219, 1525};
    // 203 or 457 mm must come through unrounded. The rounding to whole centimetres belongs to the
    // basin, which also reports how far it moved each sensor.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.sensors[i].offsetMm, offsets[i]);
    ASSERT_EQ(s.stations.size(), 1);
    EXPECT_EQ(Values(s.stations[0].drops[0].deflectionsUm),
              (V{129.3, 120.4, 112.3, 101.9, 90.4, 73.4, 61.2, 49.8}));
}

TEST(records_F25, HistoryBlocksAreNoDrops) {
    // After station 1, a block of 3 lines laid out as peak lines (position −1); inside station 2,
    // a block kept in another file (position 123456): its count of 60 takes no line here.
    const F25Survey s = ReadFixture("f25_history_between_stations.f25");
    EXPECT_TRUE(s.problems.isEmpty());
    EXPECT_FALSE(s.cut);
    ASSERT_EQ(s.stations.size(), 2);
    ASSERT_EQ(s.stations[0].drops.size(), 2);
    EXPECT_EQ(s.stations[0].drops[1].pressureKPa, 700.0);
    // The lines of the history block still count as lines of the file, so the station after it
    // keeps its true line number.
    EXPECT_EQ(s.stations[1].line, 16);
    ASSERT_EQ(s.stations[1].drops.size(), 2);
    // This drop comes after the block kept elsewhere. If the 60 lines counted there were skipped
    // here, the drop would be swallowed with them.
    EXPECT_EQ(s.stations[1].drops[1].line, 21);
    EXPECT_EQ(s.stations[1].drops[1].pressureKPa, 702.0);
}

TEST(records_F25, GpsAndCommentLines) {
    // Windows-1252 text; comment objects 7901 … 7904 (one of them like a peak line) and the
    // objects 5099 and 9999 between the drops.
    const F25Survey s = ReadFixture("f25_gps_and_comments.f25");
    EXPECT_TRUE(s.problems.isEmpty());
    ASSERT_EQ(s.stations.size(), 2);
    const F25Station& a = s.stations[0];
    // Must hold before the fields below are reached through the optional.
    ASSERT_TRUE(a.gps);
    EXPECT_EQ(a.gps->line, 7);
    EXPECT_EQ(a.gps->failure, 0);
    EXPECT_EQ(a.gps->utcSeconds, 345600.5);
    EXPECT_EQ(a.gps->latitude, -27.59543);
    EXPECT_EQ(a.gps->longitude, -48.54812);
    EXPECT_EQ(a.gps->heightM, 12.3);
    EXPECT_EQ(a.lane, "Pista direita");
    // The file holds this text in Windows-1252 while the literal here is UTF-8, so the equality
    // shows that the reader decoded it.
    EXPECT_EQ(a.comment, QString::fromUtf8("Trilha de roda, úmida"));
    ASSERT_EQ(a.drops.size(), 2);
    EXPECT_EQ(a.drops[1].step, 2);
    EXPECT_EQ(a.drops[1].pressureKPa, 700.0);
    // The GPS line belongs to the station after it only.
    EXPECT_FALSE(s.stations[1].gps);
    EXPECT_EQ(s.stations[1].drops.size(), 1);
}

TEST(records_F25, FahrenheitTemperaturesInCelsius) {
    // (°F − 32) × 5 / 9: 95 → 35, 86 → 30, 77 → 25; 70,7 → 38,7 × 5 / 9 = 21,5; 50 → 10.
    const F25Survey s = ReadFixture("f25_fahrenheit.f25");
    ASSERT_EQ(s.stations.size(), 2);
    const F25Station& a = s.stations[0];
    EXPECT_TRUE(a.fahrenheit);
    // Compared with a tolerance of a few last digits, as the conversion to Celsius may leave a
    // rounding error. The tests with Celsius files can compare exactly.
    EXPECT_DOUBLE_EQ(*a.asphaltC, 35.0);
    EXPECT_DOUBLE_EQ(*a.surfaceC, 30.0);
    EXPECT_DOUBLE_EQ(*a.airC, 25.0);
    const F25Station& b = s.stations[1];
    EXPECT_DOUBLE_EQ(*b.asphaltC, 21.5);
    // A missing surface value is no problem of the station: it stays empty, and the list of
    // problems checked below stays empty as well.
    EXPECT_FALSE(b.surfaceC);  // N0: no surface sensor
    EXPECT_DOUBLE_EQ(*b.airC, 10.0);
    EXPECT_TRUE(b.problems.isEmpty());
}

TEST(records_F25, KilometreChainage) {
    const F25Survey s = ReadFixture("f25_km_chainage.f25");
    ASSERT_EQ(s.stations.size(), 3);
    EXPECT_EQ(s.stations[0].unit, F25UnitKilometre);
    // `chainage` keeps the number in the unit of the file and `chainageM` holds it in metres: 38.1
    // km gives 38.1 and 38100.
    EXPECT_EQ(s.stations[0].chainage, 38.1);
    EXPECT_DOUBLE_EQ(*s.stations[0].chainageM, 38100);
    EXPECT_DOUBLE_EQ(*s.stations[1].chainageM, 38112.5);
    EXPECT_DOUBLE_EQ(*s.stations[2].chainageM, 19.96);
}

TEST(records_F25, ChainageUnits) {
    // One station per unit code, in this order: m, ft, yd, mi (exact factors), then the forms the
    // format names without their layout, then an unknown code.
    const F25Survey s = ReadFixture("f25_chainage_units.f25");
    // `metres` decides what is checked: with a value, the station must be free of problems;
    // without one, it must carry exactly one, with the text in `reason`.
    struct Case {
        int unit;
        std::optional<double> metres;
        const char* reason;
    };
    const Case cases[] = {
        {2, 100.0, nullptr},
        {5, 304.8, nullptr},     // 1000 × 0,3048
        {6, 914.4, nullptr},     // 1000 × 0,9144
        {7, 2414.016, nullptr},  // 1,5 × 1609,344
        {4, std::nullopt,
         "Estaca em km estendido (unidade 4): o formato não define como se escreve; a estaca não "
         "foi convertida."},
        {8, std::nullopt,
         "Estaca em milha estendida (unidade 8): o formato não define como se escreve; a estaca "
         "não foi convertida."},
        {9, std::nullopt,
         "Estaca em milha e pés (unidade 9): o formato não define como se escreve; a estaca não "
         "foi convertida."},
        {1, std::nullopt, "Unidade da estaca desconhecida: \"1\"; a estaca não foi convertida."},
    };
    // Stations and cases are paired by index, so the loop below must not start with lists of
    // different length.
    ASSERT_EQ(s.stations.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const F25Station& st = s.stations[static_cast<qsizetype>(i)];
        SCOPED_TRACE(cases[i].unit);
        EXPECT_EQ(st.unit, cases[i].unit);
        // The number itself was read even where its unit cannot be converted.
        EXPECT_TRUE(st.chainage);
        if (cases[i].metres) {
            ASSERT_TRUE(st.chainageM);
            EXPECT_DOUBLE_EQ(*st.chainageM, *cases[i].metres);
            EXPECT_TRUE(st.problems.isEmpty());
        } else {
            EXPECT_FALSE(st.chainageM);
            ASSERT_EQ(st.problems.size(), 1);
            EXPECT_EQ(st.problems[0].fault, F25Fault::ChainageUnit);
            // The problem points at the 5301 line, where the chainage and its unit stand.
            EXPECT_EQ(st.problems[0].line, st.line);
            EXPECT_EQ(st.problems[0].reason, cases[i].reason);
        }
        // A chainage left unconverted does not cost the station its drop.
        EXPECT_EQ(st.drops.size(), 1);
    }
}

TEST(records_F25, DropWithAMissingValueIsMarked) {
    const F25Survey s = ReadFixture("f25_drop_missing_value.f25");
    ASSERT_EQ(s.stations.size(), 2);
    const QList<F25Drop>& a = s.stations[0].drops;
    ASSERT_EQ(a.size(), 4);
    EXPECT_FALSE(a[1].problem);
    // Fault, line and reason are compared together, so a right text on a wrong line fails too.
    EXPECT_EQ(a[2].problem,
              (F25Problem{F25Fault::MissingValue, 12, "Deflexão do sensor D4 sem valor (N0)."}));
    // The gap stays in the fourth place. Closing it would move D5 to D9 one sensor nearer to the
    // plate.
    EXPECT_EQ(Values(a[2].deflectionsUm), (V{451, 351, 291, std::nullopt, 150, 88, 57, 41, 31}));
    EXPECT_FALSE(a[3].problem);
    // The last drop of station 2 stops after D6.
    const QList<F25Drop>& b = s.stations[1].drops;
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[1].problem,
              (F25Problem{F25Fault::ShortDrop, 18,
                          "A linha tem 6 leituras de deflexão e os sensores pedem 9."}));
    // A short line is filled up to the nine sensors with empty values, so that the list can be
    // indexed like the list of sensors.
    EXPECT_EQ(Values(b[1].deflectionsUm),
              (V{450, 350, 290, 210, 150, 88, std::nullopt, std::nullopt, std::nullopt}));
    // The short line has its line end, so it counts as a faulty drop and not as the end of a cut
    // file.
    EXPECT_FALSE(s.cut);
}

TEST(records_F25, MalformedNumbers) {
    const F25Survey s = ReadFixture("f25_bad_numbers.f25");
    ASSERT_EQ(s.stations.size(), 1);
    const F25Station& st = s.stations[0];
    EXPECT_FALSE(st.chainage);
    // The unreadable text is kept beside the empty number.
    EXPECT_EQ(st.chainageText, "38.1.2");
    EXPECT_FALSE(st.asphaltC);
    EXPECT_EQ(st.surfaceC, 27.0);
    // The station lists the problems of its own lines, in the order of the file. The faults of the
    // first two drops are kept in those drops and do not appear here.
    ASSERT_EQ(st.problems.size(), 2);
    EXPECT_EQ(st.problems[0], (F25Problem{F25Fault::BadNumber, 7, "Estaca ilegível: \"38.1.2\"."}));
    EXPECT_EQ(st.problems[1], (F25Problem{F25Fault::BadNumber, 9,
                                          "Temperatura do revestimento ilegível: \"2a.5\"."}));
    ASSERT_EQ(st.drops.size(), 3);
    EXPECT_EQ(st.drops[0].problem,
              (F25Problem{F25Fault::BadNumber, 10, "Pressão na placa ilegível: \"7OO.0\"."}));
    // The pressure has a letter O for a zero, twice. It must be refused whole; reading as far as
    // the digits go would give 7 kPa.
    EXPECT_FALSE(st.drops[0].pressureKPa);
    EXPECT_EQ(st.drops[1].problem,
              (F25Problem{F25Fault::BadNumber, 11, "Deflexão do sensor D2 ilegível: \"3x1\"."}));
    EXPECT_FALSE(st.drops[1].deflectionsUm[1]);
    EXPECT_FALSE(st.drops[2].problem);
}

TEST(records_F25, FileCutInTheMiddleOfAStation) {
    // Drop 3 of station 2 ends in "3" with no line end: the two drops before it stay.
    const F25Survey s = ReadFixture("f25_cut_in_station.f25");
    ASSERT_EQ(s.stations.size(), 2);
    // The mark goes to the station in which the file ends and not to the one before it.
    EXPECT_FALSE(s.stations[0].cut);
    EXPECT_EQ(s.stations[0].drops.size(), 2);
    EXPECT_TRUE(s.stations[1].cut);
    // The half-written drop is left out, not kept with a mark: a last number without a line end
    // may have lost digits, as 31 cut to "3" would still read as a number.
    ASSERT_EQ(s.stations[1].drops.size(), 2);
    EXPECT_EQ(s.stations[1].drops[1].pressureKPa, 701.0);
    EXPECT_EQ(s.cut, (F25Problem{
                         F25Fault::CutLine, 17,
                         "A última linha não termina: o arquivo foi cortado e ela não foi lida."}));
}

TEST(records_F25, FileCutBeforeTheFirstDropOfAStation) {
    const F25Survey s = ReadFixture("f25_cut_before_drops.f25");
    ASSERT_EQ(s.stations.size(), 2);
    // Here the last line is complete, so no line is lost. The station counts as cut because no
    // drop follows it.
    EXPECT_TRUE(s.stations[1].cut);
    EXPECT_TRUE(s.stations[1].drops.isEmpty());
    EXPECT_EQ(s.stations[1].airC, 20.0);
    EXPECT_EQ(s.cut,
              (F25Problem{F25Fault::CutStation, 13,
                          "O arquivo termina na estaca da linha 11 antes da primeira queda."}));
}

TEST(records_F25, HistoryBlockRunsPastTheEnd) {
    // Line 11 counts 5 history lines; 2 follow.
    const F25Survey s = ReadFixture("f25_history_past_end.f25");
    ASSERT_EQ(s.stations.size(), 1);
    EXPECT_EQ(s.stations[0].drops.size(), 1);
    // The drop read before the block stays, yet the station is marked, since more of it may have
    // been lost with the end of the file.
    EXPECT_TRUE(s.stations[0].cut);
    // The line given is the last one present: 11 + 2 = 13.
    EXPECT_EQ(
        s.cut,
        (F25Problem{F25Fault::CutHistory, 13,
                    "O arquivo termina no bloco de histórico da linha 11: tem 2 das 5 linhas."}));
}

TEST(records_F25, RefusedFiles) {
    struct Case {
        const char* what;
        QByteArray bytes;
        F25Fault fault;
        int line;
        const char* reason;
    };
    // The copies are changed in place with texts of equal length, so the header keeps its six
    // lines and its line numbers. Two blanks before 150 single out the plate radius, as 1500 has
    // just one before it. The offset gets a letter O in place of its zero.
    QByteArray noSensors = kHeader;
    noSensors.replace(noSensors.indexOf("5020"), 4, "5099");
    QByteArray radius = kHeader;
    radius.replace(radius.indexOf("  150"), 5, "   N0");
    QByteArray offset = kHeader;
    offset.replace(offset.indexOf("  450"), 5, "  45O");
    const Case cases[] = {
        {"basin csv", "CURVALIS;x\n", F25Fault::NotF25, 1,
         "O arquivo não é um arquivo F25: a primeira linha não começa com \"5001,\"."},
        {"empty", "", F25Fault::NotF25, 1, nullptr},
        {"blank before the id", " 5001,  25.12,1,1,3,1\n5020,150,0\n", F25Fault::NotF25, 1,
         nullptr},
        {"other edition", "5001,  20.10,1, 6,3,1\n", F25Fault::Edition, 1,
         "Edição \"20.10\" do formato F25; só se lê a edição 25."},
        {"two headers", "5001,  25.12,2, 6,3,1\n", F25Fault::HeaderLayout, 1,
         "O arquivo diz ter \"2\" cabeçalhos; só se lê o arquivo de um cabeçalho."},
        {"no header length", "5001,  25.12,1,  N0,3,1\n", F25Fault::HeaderLayout, 1,
         "A linha 5001 não diz quantas linhas tem o cabeçalho: \"N0\"."},
        {"two lines a drop", "5001,  25.12,1, 6,3,2\n", F25Fault::HeaderLayout, 1,
         "O arquivo diz gravar \"2\" linhas por queda; só se lê o arquivo de uma linha por "
         "queda."},
        {"header cut", kHeader.left(kHeader.indexOf("5031")), F25Fault::HeaderCut, 4,
         "O arquivo termina no cabeçalho: tem 4 das 6 linhas."},
        {"header's last line cut", kHeader.chopped(1), F25Fault::HeaderCut, 5, nullptr},
        {"no line 5020", noSensors, F25Fault::NoSensorLine, 1,
         "O cabeçalho não tem a linha 5020 (raio da placa e posições dos sensores)."},
        {"no plate radius", radius, F25Fault::PlateRadius, 4,
         "Raio da placa ilegível ou não positivo: \"N0\"."},
        {"offset not a number", offset, F25Fault::SensorOffset, 4,
         "Posição do sensor 3 ilegível: \"45O\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F25Survey out;
        // Filled beforehand so that the last check of the loop can tell an untouched survey from
        // one that was emptied or half read.
        out.editionText = "earlier";
        F25Problem why;
        EXPECT_FALSE(ReadText(c.bytes, out, &why));
        EXPECT_EQ(why.fault, c.fault);
        EXPECT_EQ(why.line, c.line);
        if (c.reason) {
            EXPECT_EQ(why.reason, c.reason);
        }
        EXPECT_EQ(out.editionText, "earlier");  // left as it was
    }
}

TEST(records_F25, UnreadableFileIsRefused) {
    F25Survey out;
    F25Problem why;
    EXPECT_FALSE(ReadF25Survey(Data("no_such_file.f25"), out, &why));
    EXPECT_EQ(why.fault, F25Fault::CannotOpen);
    // The beginning alone is compared; the text after the colon is left open.
    EXPECT_TRUE(why.reason.startsWith("Não foi possível abrir o arquivo: "));
}

// Lines passed over or out of place after the six header lines (numbered from 7).
TEST(records_F25, LinesPassedOver) {
    struct Case {
        const char* what;
        QByteArray data;
        int drops;           // of the last station, or -1 when there is none
        F25Problem problem;  // of the survey (or, for a station's own line, of the station)
        bool ofStation;
    };
    const Case cases[] = {
        {"drop before any station",
         kDrop + kStation + kDrop,
         1,
         {F25Fault::OutOfPlace, 7, "Queda antes da primeira estaca (linha 5301): não foi lida."},
         false},
        {"temperatures before any station",
         "5303,0,1,2,3\n" + kStation + kDrop,
         1,
         {F25Fault::OutOfPlace, 7,
          "Linha 5303 antes da primeira estaca (linha 5301): não foi lida."},
         false},
        {"condition after the drops",
         kStation + kDrop + "5302,0,0,0,0,\"tarde\"\n",
         1,
         {F25Fault::OutOfPlace, 11, "Linha 5302 depois das quedas da estaca: não foi lida."},
         true},
        {"unknown id",
         kStation + kDrop + "1500,1,2\n" + kDrop,
         2,
         {F25Fault::UnknownLine, 11, "Linha de identificador desconhecido \"1500\": não foi lida."},
         false},
        {"no id",
         kStation + "abc,1\n" + kDrop,
         1,
         {F25Fault::UnknownLine, 10, "Linha de identificador desconhecido \"abc\": não foi lida."},
         false},
        {"history line out of sequence",
         kStation + kDrop +
             "5185,0,1,2,2,100,0,\"F\",2023,6,2,15,0,1,2,50,-1\n"
             "1001,1,2\n" +
             kDrop + kDrop,
         // The count, not the numbering, says which lines are the block's: one drop is lost.
         2,
         {F25Fault::HistoryNumber, 13,
          "Linha \"1\" no bloco de histórico da linha 11, onde se espera a 1002; tomada como do "
          "bloco."},
         false},
        {"history count unreadable",
         kStation + kDrop + "5185,1,x,50,-1\n1001,1\n1002,1\n" + kDrop,
         2,
         {F25Fault::HistoryCount, 11,
          "Bloco de histórico sem número de linhas legível; as linhas numeradas a partir de 1001 "
          "que o seguem não foram lidas."},
         false},
        {"temperature unit unknown",
         QByteArray(kStation).replace("5303,0,", "5303,2,") + kDrop,
         1,
         {F25Fault::TemperatureUnit, 9,
          "Unidade das temperaturas desconhecida: \"2\" (0 °C, 1 °F); as temperaturas não foram "
          "lidas."},
         true},
        {"sensors changed",
         kStation + kDrop + "5020,150,0,200\n" + kDrop,
         1,
         {F25Fault::SensorsChanged, 11,
          "A linha 5020 muda os sensores no meio do arquivo: a leitura para aqui."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F25Survey s;
        // None of these faults refuses the file: the read succeeds and the fault is found in the
        // survey or in the station.
        ASSERT_TRUE(ReadText(kHeader + c.data, s));
        ASSERT_FALSE(s.stations.isEmpty());
        EXPECT_EQ(s.stations.last().drops.size(), c.drops);
        // Changed sensors end the reading, since the drops that follow would be matched to the
        // wrong distances. The fault is therefore expected in `cut`, and the drop after the new
        // 5020 line is not read.
        if (c.problem.fault == F25Fault::SensorsChanged) {
            EXPECT_EQ(s.cut, c.problem);
            EXPECT_TRUE(s.problems.isEmpty());
        } else if (c.ofStation) {
            // The whole list is compared, so a second problem that follows from the first would
            // fail the case.
            EXPECT_EQ(s.stations.last().problems, QList<F25Problem>{c.problem});
            EXPECT_TRUE(s.problems.isEmpty());
        } else {
            EXPECT_EQ(s.problems, QList<F25Problem>{c.problem});
        }
        // Numbers without a known unit must not be taken as Celsius, readable as they are.
        if (c.problem.fault == F25Fault::TemperatureUnit) {
            EXPECT_FALSE(s.stations.last().airC);
        }
    }
}

TEST(records_F25, LineEndsAndTheEndOfFileMark) {
    // A DOS end-of-file mark after the last line end cuts nothing; blank lines are passed over.
    F25Survey s;
    // Without an exception for the mark, the byte after the last line end would look like a line
    // that was cut.
    ASSERT_TRUE(ReadText(kHeader + kStation + "\r\n   \n" + kDrop + "\x1a", s));
    EXPECT_FALSE(s.cut);
    EXPECT_TRUE(s.problems.isEmpty());
    ASSERT_EQ(s.stations.size(), 1);
    EXPECT_EQ(s.stations[0].drops.size(), 1);
    // The two blank lines are 10 and 11. They are passed over but still counted, so that reported
    // lines match what an editor shows.
    EXPECT_EQ(s.stations[0].drops[0].line, 12);
}

TEST(records_F25, QuotedTextsKeepCommasAndBlanks) {
    // Lane flags of two items; the lane is the first quoted text, the date the five items after.
    F25Survey s;
    // The second flag moves the lane one item to the right, so a reader that took it from a fixed
    // position would get a flag. The blanks between the closing quote and the comma belong to no
    // text.
    ASSERT_TRUE(ReadText(kHeader +
                             "5301,0,1,2,2,  100,0,0,\"  Faixa, 2 \"  ,2023,6,2,15,7\n"
                             "5302,0,0,0,0,\"a,b\",\"c\"\n" +
                             kDrop,
                         s));
    ASSERT_EQ(s.stations.size(), 1);
    EXPECT_EQ(s.stations[0].lane, "  Faixa, 2 ");
    EXPECT_EQ(s.stations[0].dateTime, QDateTime(QDate(2023, 6, 2), QTime(15, 7), QTimeZone::utc()));
    // A second quoted text on the 5302 line is not joined to the comment.
    EXPECT_EQ(s.stations[0].comment, "a,b");
    EXPECT_TRUE(s.stations[0].problems.isEmpty());
}

TEST(records_F25, TextsInUtf8OrWindows1252) {
    // "à" as UTF-8 (C3 A0), with and without the byte-order mark, and as Windows-1252 (E0).
    const QByteArray lines[] = {
        kHeader + "5301,0,1,2,2,100,0,\"Pista \xC3\xA0 direita\"\n" + kDrop,
        "\xEF\xBB\xBF" + kHeader + "5301,0,1,2,2,100,0,\"Pista \xC3\xA0 direita\"\n" + kDrop,
        kHeader + "5301,0,1,2,2,100,0,\"Pista \xE0 direita\"\n" + kDrop};
    for (const QByteArray& bytes : lines) {
        F25Survey s;
        ASSERT_TRUE(ReadText(bytes, s));
        ASSERT_EQ(s.stations.size(), 1);
        EXPECT_EQ(s.stations[0].lane, QString::fromUtf8("Pista à direita"));
    }
}

TEST(records_F25, TellsAnF25FileByItsFirstBytes) {
    struct Case {
        QByteArray bytes;
        bool f25;
    };
    // "5001;25" shows that the comma belongs to the mark of the format, not the number alone.
    const Case cases[] = {{kHeader, true},
                          {"\xEF\xBB\xBF" + kHeader, true},
                          {"5001;25", false},
                          {"CURVALIS;x\n", false},
                          {"", false}};
    for (const Case& c : cases) {
        QBuffer b;
        b.setData(c.bytes);
        b.open(QIODevice::ReadOnly);
        EXPECT_EQ(LooksLikeF25(b), c.f25) << c.bytes.left(10).toStdString();
        // The look must leave the device at its start, whatever the answer, so that a reader can
        // take the same device from the first byte.
        EXPECT_EQ(b.pos(), 0);
    }
}

}  // namespace
