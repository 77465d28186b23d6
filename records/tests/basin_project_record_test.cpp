// The ".bac" record: the bytes of a file and the values read from them, a round trip, and each
// kind of damaged file.

#include "records/basin_project_record.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>
#include <optional>

#include "common/archive.h"
#include "records/basin_texts.h"

using namespace records;

namespace {

// A file as its texts stand, written field by field.
struct RawBasin {
    int quality = 0;
    QString number, station, lane, wheelPath, line, result, structure;
};
struct RawFile {
    QString name, radius;
    int sensors = 9, shownLayers = 1;
    std::array<QString, BasinDistanceTexts> distances{};
    QList<RawBasin> basins;
    std::optional<int> count;  // the basin count written, when not the basins' own
};

QByteArray Bytes(const RawFile& f) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    ArchiveWriter w(b);
    w.writeInt32(BasinFileVersion);
    w.writeString(f.name);
    w.writeString(f.radius);
    w.writeInt32(f.sensors);
    w.writeInt32(f.shownLayers);
    w.writeInt32(f.count.value_or(static_cast<int>(f.basins.size())));
    for (const QString& t : f.distances) w.writeString(t);
    for (const RawBasin& r : f.basins) {
        w.writeInt32(r.quality);
        QString text;
        for (const QString* part :
             {&r.number, &r.station, &r.lane, &r.wheelPath, &r.line, &r.result, &r.structure})
            text += *part + u'|';
        w.writeString(text);
    }
    return b.data();
}

const QString kStructure = QStringLiteral(
    "3;< 1 >;Camadas Asfálticas;10,0;4870;0,30;NÃO ADERIDO;2;Camadas Granulares;20,0;391;0,40;"
    "NÃO ADERIDO;3;Subleito;0;152;0,45;-;");

RawFile SampleFile() {
    RawFile f;
    f.name = QStringLiteral("BR-101 Trecho 2");
    f.radius = QStringLiteral("15,0");
    f.sensors = 7;
    f.shownLayers = 3;
    // Offsets of the seven sensors; the two texts beyond them stay empty.
    for (int i = 0; i < 7; ++i) f.distances[static_cast<size_t>(i)] = QString::number(20 * i);
    f.basins = {{1, "1", "Estaca: 1 + 0m", "D", "E", "E1;25;30;4100,0;1;0;D;E;412;318",
                 "0,812;412;318;262;191;139;90;60", kStructure},
                {0, "2", "Estaca: 2 + 0m", "D", "E", "E2;25;30;4100,0", "", ""}};
    return f;
}

EnteredNumber Typed(const char* text, double value) {
    return EnteredNumber::Typed(QString::fromUtf8(text), value);
}

// The sample as values, written out by hand.
BasinProjectRecord Sample() {
    using K = LayerKind;
    using I = LayerInterface;
    BasinProjectRecord p;
    p.sectionName = QStringLiteral("BR-101 Trecho 2");
    p.plateRadius = Typed("15,0", 15);
    p.sensorCount = 7;
    p.shownLayerCount = 3;
    p.offsetsCm = {0, 20, 40, 60, 80, 100, 120, 0, 0};
    BasinRecord a;
    a.quality = FitQuality::Poor;
    a.numberText = QStringLiteral("1");
    a.stationText = QStringLiteral("Estaca: 1 + 0m");
    a.laneText = QStringLiteral("D");
    a.wheelPathText = QStringLiteral("E");
    a.reading = BasinReading::FromLine(QStringLiteral("E1;25;30;4100,0;1;0;D;E;412;318"));
    a.result = BasinFit{0.812, {412, 318, 262, 191, 139, 90, 60, 0, 0}};
    a.structure.layers = {
        {1, true, K::Asphalt, Typed("10,0", 10), Typed("4870", 4870), Typed("0,30", 0.3),
         I::Unbonded},
        {2, false, K::Granular, Typed("20,0", 20), Typed("391", 391), Typed("0,40", 0.4),
         I::Unbonded},
        {3, false, K::Subgrade, Typed("0", 0), Typed("152", 152), Typed("0,45", 0.45), I::None},
    };
    BasinRecord b;
    b.numberText = QStringLiteral("2");
    b.stationText = QStringLiteral("Estaca: 2 + 0m");
    b.laneText = QStringLiteral("D");
    b.wheelPathText = QStringLiteral("E");
    b.reading = BasinReading::FromLine(QStringLiteral("E2;25;30;4100,0"));
    p.basins = {a, b};
    return p;
}

QByteArray Written(const BasinProjectRecord& p) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteBasinProjectRecord(b, p));
    return b.data();
}

BasinFileRead Read(const QByteArray& bytes, BasinProjectRecord& out,
                   BasinFileProblem* problem = nullptr) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return ReadBasinProjectRecord(b, out, problem);
}

TEST(records_BasinProject, TheFileAndItsValues) {
    const QByteArray bytes = Bytes(SampleFile());
    // 1010 little-endian, then the section name as an ArchiveString.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("f2030000"));
    BasinProjectRecord read;
    ASSERT_EQ(Read(bytes, read), BasinFileRead::Ok);
    EXPECT_EQ(read, Sample());
    EXPECT_EQ(Written(Sample()), bytes);
    EXPECT_EQ(BasinRecordText(read.basins[1], 7), "2|Estaca: 2 + 0m|D|E|E2;25;30;4100,0|||");
    // The deflectometer line's values.
    const BasinReading& r = read.basins[0].reading;
    EXPECT_EQ(r.loadKgf, 4100);
    EXPECT_EQ(r.station, 1);
    EXPECT_EQ(r.deflectionUm[1], 318);
    EXPECT_EQ(r.check(2).fault, DeflectionFault::None);
    EXPECT_EQ(r.check(3).fault, DeflectionFault::Blank);
    EXPECT_EQ(r.field(BasinReading::Lane), "D");
}

TEST(records_BasinProject, DamagedAndForeignFiles) {
    const QByteArray good = Bytes(SampleFile());
    auto withHeader = [](int sensors, int basins) {
        RawFile f;
        f.name = QStringLiteral("T");
        f.radius = QStringLiteral("15,0");
        f.sensors = sensors;
        f.count = basins;
        for (int i = 0; i < sensors && i < BasinDistanceTexts; ++i)
            f.distances[static_cast<size_t>(i)] = QString::number(20 * i);
        return Bytes(f);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        BasinFileRead expected;
    };
    const Case cases[] = {
        {"empty", {}, BasinFileRead::Damaged},
        {"another version", QByteArray::fromHex("f3030000") + good.mid(4),
         BasinFileRead::WrongVersion},
        {"cut inside a basin", good.left(good.size() - 3), BasinFileRead::Damaged},
        {"bytes after the last basin", good + QByteArray(4, 0), BasinFileRead::Damaged},
        {"four sensors", withHeader(4, 0), BasinFileRead::Damaged},
        {"ten sensors", withHeader(10, 0), BasinFileRead::Damaged},
        {"301 basins", withHeader(5, 301), BasinFileRead::Damaged},
        {"a negative count", withHeader(5, -1), BasinFileRead::Damaged},
        {"no basin", withHeader(9, 0), BasinFileRead::Ok},
    };
    for (const Case& c : cases) {
        BasinProjectRecord out = Sample();
        EXPECT_EQ(Read(c.bytes, out), c.expected) << c.what;
        if (c.expected != BasinFileRead::Ok) {
            EXPECT_EQ(out, Sample()) << c.what << ": untouched";
        }
    }
}

// Texts a flipped or lost byte leaves behind: each still reads as a text, and only what it says
// shows the damage.
TEST(records_BasinProject, TextsTheBackAnalysisDoesNotWriteAreDamage) {
    using D = BasinFileDamage;
    struct Case {
        const char* what;
        std::function<void(RawFile&)> change;
        D damage;  // None: the file is read
    };
    const auto structure = [](const char* from, const char* to) {
        return [=](RawFile& f) {
            f.basins[0].structure.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        };
    };
    const Case cases[] = {
        // A ';' turned into ':' joins two cells: "0,40" then stands as the second modulus.
        {"a lost separator", structure("0,30;NÃO ADERIDO;2", "0,30;NÃO ADERIDO:2"), D::Structure},
        {"a separator too many", structure("20,0;391", "20;0;391"), D::Structure},
        {"a count below its layers", structure("3;< 1 >", "2;< 1 >"), D::Structure},
        {"a count above its layers", structure("3;< 1 >", "4;< 1 >"), D::Structure},
        {"a count written 03", structure("3;< 1 >", "03;< 1 >"), D::Structure},
        {"no layer", [](RawFile& f) { f.basins[0].structure = QStringLiteral("0;"); },
         D::Structure},
        {"\"-\" as a modulus", structure(";152;", ";-;"), D::Structure},
        {"a modulus that is no number", structure(";391;", ";39l;"), D::Structure},
        {"an infinite thickness", structure("20,0;391", "inf;391"), D::Structure},
        {"an unknown kind", structure("Granulares", "Britadas"), D::Structure},
        {"an unknown interface", structure("0,40;NÃO ADERIDO", "0,40;COLADO"), D::Structure},
        {"a label that is no layer number", structure(";2;Camadas", ";2a;Camadas"), D::Structure},
        {"a fixed label without its spaces", structure("< 1 >", "<1>"), D::Structure},
        {"text after the last cell", structure("0,45;-;", "0,45;-;x"), D::Structure},
        {"a result short of a sensor",
         [](RawFile& f) { f.basins[0].result = QStringLiteral("0,812;412;318"); }, D::Result},
        {"a result that is not a number",
         [](RawFile& f) { f.basins[0].result.replace(u'3', u'#'); }, D::Result},
        {"an offset written Infinity",
         [](RawFile& f) { f.distances[3] = QStringLiteral("Infinity"); }, D::Distance},
        {"an offset with a decimal", [](RawFile& f) { f.distances[1] = QStringLiteral("20,5"); },
         D::Distance},
        {"an empty offset", [](RawFile& f) { f.distances[0].clear(); }, D::Distance},
        {"an offset beyond the sensors", [](RawFile& f) { f.distances[8] = QStringLiteral("160"); },
         D::Distance},
        {"quality 4", [](RawFile& f) { f.basins[1].quality = 4; }, D::Quality},
        {"quality -1", [](RawFile& f) { f.basins[1].quality = -1; }, D::Quality},
        // What the program itself writes.
        {"a negative offset", [](RawFile& f) { f.distances[0] = QStringLiteral("-20"); }, D::None},
        {"a number cell left empty", structure(";20,0;391", ";;391"), D::None},
        // A row pasted from elsewhere in the grid keeps its number.
        {"a label of another row", structure(";2;Camadas", ";5;Camadas"), D::None},
        {"a number typed with a dot", structure("10,0;4870", "10.5;4870"), D::None},
        {"eight layers (the design program reads them)",
         [](RawFile& f) {
             QString s = QStringLiteral("8;");
             for (int k = 1; k <= 8; ++k)
                 s += QStringLiteral("%1;Camadas Granulares;10,0;300;0,35;NÃO ADERIDO;").arg(k);
             f.basins[0].structure = s;
         },
         D::None},
    };
    for (const Case& c : cases) {
        RawFile changed = SampleFile();
        c.change(changed);
        BasinProjectRecord out = Sample();
        BasinFileProblem problem;
        const BasinFileRead read = Read(Bytes(changed), out, &problem);
        if (c.damage == D::None) {
            EXPECT_EQ(read, BasinFileRead::Ok) << c.what;
            // Read, it is written again as it stood.
            EXPECT_EQ(Written(out), Bytes(changed)) << c.what;
            continue;
        }
        EXPECT_EQ(read, BasinFileRead::Damaged) << c.what;
        EXPECT_EQ(problem.damage, c.damage) << c.what;
        EXPECT_EQ(out, Sample()) << c.what << ": untouched";
        if (c.damage == D::Distance) {
            EXPECT_TRUE(problem.basinNumber.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(problem.basinNumber, c.damage == D::Quality ? "2" : "1") << c.what;
        }
    }
}

// What the program writes for values it worked out: the moduli in whole MPa, the RMS to three
// decimals and the deflections to whole micrometres, and the values it keeps are those the file
// gives back.
TEST(records_BasinProject, WorkedValuesAreHeldAsTheFileKeepsThem) {
    BasinProjectRecord p = Sample();
    p.basins[0].structure.layers[1].modulus = EnteredNumber::Worked(391.5, ModulusDecimals);
    p.basins[0].structure.layers[2].modulus = EnteredNumber::Worked(152.49, ModulusDecimals);
    p.basins[0].result =
        BasinFit::Stored(0.0625, {412.4, 317.5, 262.5, -0.2, 139, 90, 60.5, 7, 8}, 7);
    const BasinRecord& b = p.basins[0];
    // Exact halves go to the even neighbour, as printf writes them.
    EXPECT_EQ(b.structure.layers[1].modulus.value(), 392);
    EXPECT_EQ(b.structure.layers[2].modulus.value(), 152);
    EXPECT_EQ(b.result->rms, 0.062);
    EXPECT_EQ(b.result->computedUm,
              (std::array<double, 9>{412, 318, 262, -0.0, 139, 90, 60, 0, 0}));
    EXPECT_EQ(BasinRecordText(b, 7),
              QStringLiteral("1|Estaca: 1 + 0m|D|E|E1;25;30;4100,0;1;0;D;E;412;318|"
                             "0,062;412;318;262;-0;139;90;60|"
                             "3;< 1 >;Camadas Asfálticas;10,0;4870;0,30;NÃO ADERIDO;"
                             "2;Camadas Granulares;20,0;392;0,40;NÃO ADERIDO;"
                             "3;Subleito;0;152;0,45;-;|"));
    BasinProjectRecord back;
    ASSERT_EQ(Read(Written(p), back), BasinFileRead::Ok);
    EXPECT_EQ(back.basins[0].result, b.result);
    EXPECT_EQ(back.basins[0].structure.layers[1].modulus.value(), 392);
}

}  // namespace
