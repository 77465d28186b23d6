// The ".bac" record: the bytes of its start, a round trip, and each kind of damaged file.

#include "records/basin_project_record.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

#include "common/archive.h"

using namespace records;

namespace {

const QString kStructure = QStringLiteral(
    "3;< 1 >;Camadas Asfálticas;10,0;4870;0,30;NÃO ADERIDO;2;Camadas Granulares;20,0;391;0,40;"
    "NÃO ADERIDO;3;Subleito;0;152;0,45;-;");

BasinProjectRecord Sample() {
    BasinProjectRecord p;
    p.sectionName = QStringLiteral("BR-101 Trecho 2");
    p.plateRadius = QStringLiteral("15,0");
    p.sensorCount = 7;
    p.shownLayerCount = 3;
    // Offsets of the seven sensors; the two cells beyond them stay empty.
    for (int i = 0; i < 7; ++i) p.distances[i] = QString::number(20 * i);
    p.basins.append({1, "1", "Estaca: 1 + 0m", "D", "E", "E1;25;30;4100,0",
                     "0,812;412;318;262;191;139;90;60", kStructure});
    p.basins.append({0, "2", "Estaca: 2 + 0m", "D", "E", "E2;25;30;4100,0", "", ""});
    return p;
}

QByteArray Bytes(const BasinProjectRecord& p) {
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

TEST(records_BasinProject, StartsWithTheVersionAndRoundTrips) {
    const QByteArray bytes = Bytes(Sample());
    // 1010 little-endian, then the section name as an ArchiveString.
    EXPECT_EQ(bytes.left(4), QByteArray::fromHex("f2030000"));
    BasinProjectRecord back;
    ASSERT_EQ(Read(bytes, back), BasinFileRead::Ok);
    EXPECT_EQ(back, Sample());
    EXPECT_EQ(BasinRecordText(back.basins[1]), "2|Estaca: 2 + 0m|D|E|E2;25;30;4100,0|||");
}

TEST(records_BasinProject, DamagedAndForeignFiles) {
    const QByteArray good = Bytes(Sample());
    // Header fields: version, name, radius, then the sensor count and basin count as int32s.
    auto withHeader = [](int sensors, int basins) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        ArchiveWriter w(b);
        w.writeInt32(BasinFileVersion);
        w.writeString(QStringLiteral("T"));
        w.writeString(QStringLiteral("15,0"));
        w.writeInt32(sensors);
        w.writeInt32(1);
        w.writeInt32(basins);
        for (int i = 0; i < BasinDistanceTexts; ++i)
            w.writeString(i < sensors ? QString::number(20 * i) : QString());
        return b.data();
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
        std::function<void(BasinProjectRecord&)> change;
        D damage;  // None: the file is read
    };
    const auto structure = [](const char* from, const char* to) {
        return [=](BasinProjectRecord& p) {
            p.basins[0].structure.replace(QString::fromUtf8(from), QString::fromUtf8(to));
        };
    };
    const Case cases[] = {
        // A ';' turned into ':' joins two cells: "0,40" then stands as the second modulus.
        {"a lost separator", structure("0,30;NÃO ADERIDO;2", "0,30;NÃO ADERIDO:2"), D::Structure},
        {"a separator too many", structure("20,0;391", "20;0;391"), D::Structure},
        {"a count below its layers", structure("3;< 1 >", "2;< 1 >"), D::Structure},
        {"a count above its layers", structure("3;< 1 >", "4;< 1 >"), D::Structure},
        {"a count written 03", structure("3;< 1 >", "03;< 1 >"), D::Structure},
        {"no layer", [](BasinProjectRecord& p) { p.basins[0].structure = QStringLiteral("0;"); },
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
         [](BasinProjectRecord& p) { p.basins[0].result = QStringLiteral("0,812;412;318"); },
         D::Result},
        {"a result that is not a number",
         [](BasinProjectRecord& p) { p.basins[0].result.replace(u'3', u'#'); }, D::Result},
        {"an offset written Infinity",
         [](BasinProjectRecord& p) { p.distances[3] = QStringLiteral("Infinity"); }, D::Distance},
        {"an offset with a decimal",
         [](BasinProjectRecord& p) { p.distances[1] = QStringLiteral("20,5"); }, D::Distance},
        {"an empty offset", [](BasinProjectRecord& p) { p.distances[0].clear(); }, D::Distance},
        {"an offset beyond the sensors",
         [](BasinProjectRecord& p) { p.distances[8] = QStringLiteral("160"); }, D::Distance},
        {"quality 4", [](BasinProjectRecord& p) { p.basins[1].quality = 4; }, D::Quality},
        {"quality -1", [](BasinProjectRecord& p) { p.basins[1].quality = -1; }, D::Quality},
        // What the program itself writes.
        {"a negative offset", [](BasinProjectRecord& p) { p.distances[0] = QStringLiteral("-20"); },
         D::None},
        {"a number cell left empty", structure(";20,0;391", ";;391"), D::None},
        // A row pasted from elsewhere in the grid keeps its number.
        {"a label of another row", structure(";2;Camadas", ";5;Camadas"), D::None},
        {"a number typed with a dot", structure("10,0;4870", "10.5;4870"), D::None},
        {"eight layers (the design program reads them)",
         [](BasinProjectRecord& p) {
             QString s = QStringLiteral("8;");
             for (int k = 1; k <= 8; ++k)
                 s += QStringLiteral("%1;Camadas Granulares;10,0;300;0,35;NÃO ADERIDO;").arg(k);
             p.basins[0].structure = s;
         },
         D::None},
    };
    for (const Case& c : cases) {
        BasinProjectRecord changed = Sample();
        c.change(changed);
        BasinProjectRecord out = Sample();
        BasinFileProblem problem;
        const BasinFileRead read = Read(Bytes(changed), out, &problem);
        if (c.damage == D::None) {
            EXPECT_EQ(read, BasinFileRead::Ok) << c.what;
            EXPECT_EQ(out, changed) << c.what;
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

}  // namespace
