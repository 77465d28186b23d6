// What the stress tool refuses to calculate, as Kelo and the design program's hand-over both ask.

#include "records/kelo_input_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace records;

namespace {

// The new Kelo project's four layers, columns 1 … 10.
QVector<QStringList> NewProjectLayers() {
    // By index, a row holds the thickness at 0, the kind at 2, the modulus at 3, Poisson's ratio
    // at 8 and the bond at 9. The last row is the subgrade, whose thickness of 0,0 is valid. The
    // cases below address cells by these indices.
    return {{"7,5", "2,4", "LINEAR", "4500", "0,0", "0,0", "0,0", "0,0", "0,30", "0,0"},
            {"18,0", "1,8", "LINEAR", "800", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"},
            {"20,0", "1,6", "LINEAR", "300", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"},
            {"0,0", "1,6", "LINEAR", "80", "0,0", "0,0", "0,0", "0,0", "0,40", "0,0"}};
}

// The standard axle: 8,2 t on two dual wheels at 0,56 MPa, radius √(2,05 / 0,56 × 100 / π).
KeloCheckedLoad StandardAxle() {
    // The track is given although the full axle is off, so a case can turn on the flag alone and
    // still have a valid load.
    return {.pressure = 0.56,
            .radius = 10.7946,
            .axleLoad = 8.2,
            .wheelSpacing = 32.4,
            .axleSpacing = 0,
            .track = 181,
            .wheelsPerSide = 2,
            .fullAxle = false};
}

// Spells out the four fields for failure messages. The fault appears as its number because a
// scoped enumeration does not convert to text or to an integer by itself.
std::string Describe(const KeloProblem& p) {
    return std::to_string(static_cast<int>(p.fault)) + " layer " + std::to_string(p.layer) +
           " point " + std::to_string(p.point) + " coordinate " + std::to_string(p.coordinate);
}

}  // namespace

TEST(records_KeloInputCheck, LayerTextsOneChangeAtATime) {
    struct Case {
        const char* what;
        std::function<void(QVector<QStringList>&)> change;
        KeloFault fault;
        // The expected layer counts from 1, with 0 for no fault, while the row passed to the
        // helpers below counts from 0: row 3 is reported as layer 4.
        int layer;
    };
    // The returned function captures by value because row, column and text are parameters that no
    // longer exist when the case runs. The captured pointer stays valid since the callers pass
    // string literals.
    const auto set = [](int row, int column, const char* text) {
        return [=](QVector<QStringList>& t) { t[row][column] = QString::fromUtf8(text); };
    };
    // Turns a row into a non-linear layer: the modulus cell gets a placeholder that is not a
    // number, and the constant in column 4 becomes 150. The thickness is left alone, so a case can
    // combine this with its own thickness text.
    const auto nonLinear = [](int row) {
        return [=](QVector<QStringList>& t) {
            t[row][2] = QStringLiteral("NÃO LINEAR");
            t[row][3] = QStringLiteral("(--)");
            t[row][4] = QStringLiteral("150");
        };
    };
    // For the subgrade, zero and positive thicknesses pass, with a comma or a point as the decimal
    // sign. Negative, empty, non-numeric and non-finite texts are refused. -1e308 is still a
    // finite double and fails by its sign, whereas 1e400 exceeds the largest double, about
    // 1.8e308.
    const Case cases[] = {
        {"new project", [](auto&) {}, KeloFault::None, 0},
        {"subgrade -1e308", set(3, 0, "-1e308"), KeloFault::SubgradeThickness, 4},
        {"subgrade -1", set(3, 0, "-1"), KeloFault::SubgradeThickness, 4},
        {"subgrade -0,001", set(3, 0, "-0,001"), KeloFault::SubgradeThickness, 4},
        {"subgrade text", set(3, 0, "abc"), KeloFault::SubgradeThickness, 4},
        {"subgrade emptied", set(3, 0, ""), KeloFault::SubgradeThickness, 4},
        {"subgrade nan", set(3, 0, "nan"), KeloFault::SubgradeThickness, 4},
        {"subgrade inf", set(3, 0, "inf"), KeloFault::SubgradeThickness, 4},
        {"subgrade 1e400", set(3, 0, "1e400"), KeloFault::SubgradeThickness, 4},
        {"subgrade 500", set(3, 0, "500"), KeloFault::None, 0},
        {"subgrade 1.5", set(3, 0, "1.5"), KeloFault::None, 0},
        {"non-linear subgrade -1: its text is still checked",
         [&](auto& t) {
             nonLinear(3)(t);
             t[3][0] = QStringLiteral("-1");
         },
         KeloFault::SubgradeThickness, 4},
        {"non-linear subgrade 0,0", nonLinear(3), KeloFault::None, 0},
        // The checks of each layer before its thickness still come first.
        {"subgrade -1 and modulus 0",
         [&](auto& t) {
             t[3][0] = QStringLiteral("-1");
             t[3][3] = QStringLiteral("0");
         },
         KeloFault::Modulus, 4},
        {"layer 2 thickness nan", set(1, 0, "nan"), KeloFault::Thickness, 2},
        {"layer 1 modulus 1e400", set(0, 3, "1e400"), KeloFault::Modulus, 1},
        {"layer 2 non-linear, k2 1e400",
         [&](auto& t) {
             // The constant in column 4 is a valid 150, so only the overflowing one in column 5
             // can cause the refusal. It is reported as a modulus fault, like a bad modulus of a
             // linear layer.
             nonLinear(1)(t);
             t[1][5] = QStringLiteral("1e400");
         },
         KeloFault::Modulus, 2},
        {"layer 3 Poisson 0,499", set(2, 8, "0,499"), KeloFault::Poisson, 3},
        {"layer 2 bond 1e400", set(1, 9, "1e400"), KeloFault::Bond, 2},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so changes do not add up. The load passed below is
        // valid, which leaves the texts as the only source of a fault.
        QVector<QStringList> texts = NewProjectLayers();
        c.change(texts);
        const KeloProblem p = FindKeloLayerProblem(texts, StandardAxle());
        EXPECT_EQ(p.fault, c.fault) << c.what << ": " << Describe(p);
        EXPECT_EQ(p.layer, c.layer) << c.what;
    }
}

TEST(records_KeloInputCheck, LoadValues) {
    struct Case {
        const char* what;
        std::function<void(KeloCheckedLoad&)> change;
        bool refused;
    };
    // A refused load gives the single fault Load, whichever value is wrong, so the table needs
    // only a yes or no.
    const Case cases[] = {
        {"standard axle", [](auto&) {}, false},
        {"Tx not a number", [](auto& l) { l.wheelSpacing = std::nan(""); }, true},
        {"Ty infinite", [](auto& l) { l.axleSpacing = HUGE_VAL; }, true},
        {"radius not a number", [](auto& l) { l.radius = std::nan(""); }, true},
        {"pressure 10 passes", [](auto& l) { l.pressure = 10; }, false},
        {"full axle, track 181", [](auto& l) { l.fullAxle = true; }, false},
        {"full axle, track not a number",
         [](auto& l) {
             l.fullAxle = true;
             l.track = std::nan("");
         },
         true},
        {"full axle of four wheels a side",
         [](auto& l) {
             l.fullAxle = true;
             // Four wheels a side are refused here together with the full axle. The table makes no
             // statement about four wheels on a half axle.
             l.wheelsPerSide = 4;
         },
         true},
        {"no wheel", [](auto& l) { l.wheelsPerSide = 0; }, true},
    };
    for (const Case& c : cases) {
        KeloCheckedLoad load = StandardAxle();
        c.change(load);
        const KeloProblem p = FindKeloLayerProblem(NewProjectLayers(), load);
        EXPECT_EQ(p.fault, c.refused ? KeloFault::Load : KeloFault::None) << c.what;
        // Reported at the first layer: the load concerns them all.
        EXPECT_EQ(p.layer, c.refused ? 1 : 0) << c.what;
    }
}

TEST(records_KeloInputCheck, PointCoordinates) {
    struct Case {
        const char *x, *y, *z;
        KeloFault fault;
        // The index of the refused coordinate: 0 for x, 1 for y, 2 for z. It is not compared when
        // no fault is expected.
        int coordinate;
    };
    // Only z has a sign rule: x and y may be negative, but a depth of -0,001 is already refused.
    // The last case has two faults, and x is reported, so an unreadable x must be found before the
    // depth is judged.
    const Case cases[] = {
        {"0", "0", "10", KeloFault::None, 0},
        {"-5", "-7.5", "0", KeloFault::None, 0},  // left of and behind the origin, at the surface
        {"16,2", "0", "0,005", KeloFault::None, 0},
        {"inf", "0", "10", KeloFault::Coordinate, 0},
        {"0", "nan", "10", KeloFault::Coordinate, 1},
        {"0", "0", "Infinity", KeloFault::Coordinate, 2},
        {"1e400", "0", "10", KeloFault::Coordinate, 0},
        {"0", "0", "abc", KeloFault::Coordinate, 2},
        {"0", "0", "-5", KeloFault::Depth, 2},
        {"0", "0", "-0,001", KeloFault::Depth, 2},
        {"x", "0", "-5", KeloFault::Coordinate, 0},
    };
    for (const Case& c : cases) {
        // The 7 is an arbitrary point number, which must come back in a reported problem.
        const KeloProblem p = FindKeloPointProblem(7, c.x, c.y, c.z);
        // The three texts identify the case in every failure of this pass, including the checks
        // without a message of their own.
        SCOPED_TRACE(std::string(c.x) + " " + c.y + " " + c.z);
        EXPECT_EQ(p.fault, c.fault) << Describe(p);
        if (c.fault == KeloFault::None) continue;
        EXPECT_EQ(p.point, 7);
        EXPECT_EQ(p.coordinate, c.coordinate);
    }
}

TEST(records_KeloInputCheck, ContactAreaOfTheStandardAxle) {
    // 8,2 t on 2 × 2 wheels: 2,05 t a wheel; 2,05 / 0,56 × 100 cm².
    EXPECT_NEAR(KeloContactArea(8.2, 2, 0.56), 366.0714, 1e-4);
    // Without pressure or without wheels the formula would divide by zero. The result must be
    // exactly 0 instead, not infinity.
    EXPECT_EQ(KeloContactArea(8.2, 2, 0), 0.0);
    EXPECT_EQ(KeloContactArea(8.2, 0, 0.56), 0.0);
}

// A file as Kelo opens it: a version without track and full axle is read as the half axle on
// the standard track, and the radius is worked out again from the axle load and the pressure.
TEST(records_KeloInputCheck, FilesAsTheToolOpensThem) {
    // Track and full axle are not named in the load below and keep their defaults, so the cases
    // that concern them set both.
    const auto file = [](int version) {
        KeloFileRecord f;
        f.version = version;
        f.layers = NewProjectLayers();
        f.load = {.listIndex = 0,
                  .type = 3001,
                  .pressure = 0.56,
                  .radius = 10.79,
                  .area = 366.07,
                  .axleLoad = 8.2,
                  .wheelSpacing = 32.4,
                  .wheels = {{16.2, 0}, {-16.2, 0}}};
        f.resultsPresent = true;
        // Two points, at the surface and at 9,999. Cases change the row with index 1, which is
        // reported as point 2.
        for (const char* z : {"0,000", "9,999"}) {
            QStringList row{"0,000", "0,000", z};
            for (int k = 3; k < KeloPointTexts; ++k) row << QStringLiteral(" ");
            f.points << row;
        }
        return f;
    };
    struct Case {
        const char* what;
        int version;
        std::function<void(KeloFileRecord&)> change;
        KeloFault fault;
        int layer, point;
    };
    // The stored radius of 500 passes because the load and the pressure still give about 10,79 cm.
    // The heavy axle fails although its stored radius is the usual one, since the recalculated
    // radius is what counts.
    const Case cases[] = {
        {"the design program's export", KeloFileVersion2400, [](auto&) {}, KeloFault::None, 0, 0},
        {"2400: a full axle on a track of 0 is not read", KeloFileVersion2400,
         [](auto& f) {
             // The same flag is refused in the next case, where the version does store it. This
             // case must pass because the half axle is assumed for the older form.
             f.load.fullAxle = 1;
             f.load.track = 0;
         },
         KeloFault::None, 0, 0},
        {"2420: full axle on a track of 60 cm", KeloFileVersion,
         [](auto& f) {
             f.load.fullAxle = 1;
             // With the same wheels and a track of 181, the full axle passes in LoadValues, so the
             // short track is what causes this refusal.
             f.load.track = 60;
         },
         KeloFault::Load, 1, 0},
        {"a stored radius Kelo does not use", KeloFileVersion2400,
         [](auto& f) { f.load.radius = 500; }, KeloFault::None, 0, 0},
        // 1000 t: 250 t a wheel at 0,56 MPa, a radius of about 119 cm.
        {"an axle load whose radius is above 100 cm", KeloFileVersion2400,
         [](auto& f) { f.load.axleLoad = 1000; }, KeloFault::Load, 1, 0},
        {"subgrade -1e308", KeloFileVersion2400,
         [](auto& f) { f.layers[3][0] = QStringLiteral("-1e308"); }, KeloFault::SubgradeThickness,
         4, 0},
        {"point 2 above the surface", KeloFileVersion2400,
         [](auto& f) { f.points[1][2] = QStringLiteral("-5,000"); }, KeloFault::Depth, 0, 2},
        {"a row without X is not a point", KeloFileVersion2400,
         [](auto& f) {
             // With X present, this depth is a fault in the case above. Clearing X takes the row
             // out of the check, so its depth no longer matters.
             f.points[1][0].clear();
             f.points[1][2] = QStringLiteral("-5,000");
         },
         KeloFault::None, 0, 0},
    };
    for (const Case& c : cases) {
        KeloFileRecord f = file(c.version);
        c.change(f);
        const KeloProblem p = FindKeloFileProblem(f);
        EXPECT_EQ(p.fault, c.fault) << c.what << ": " << Describe(p);
        EXPECT_EQ(p.layer, c.layer) << c.what;
        EXPECT_EQ(p.point, c.point) << c.what;
    }
}
