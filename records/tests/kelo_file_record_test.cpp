// The ".pKL" record: what each version holds, a round trip, and the files it refuses.

#include "records/kelo_file_record.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>
#include <functional>

using namespace records;

namespace {

KeloFileRecord Sample(int version) {
    KeloFileRecord f;
    f.version = version;
    for (int i = 0; i < 2; ++i) {
        QStringList row;
        for (int k = 0; k < KeloLayerTexts; ++k) row << QString::number(10 * i + k);
        f.layers << row;
    }
    f.load = {.listIndex = 0,
              .type = 3001,
              .pressure = 0.56,
              .radius = 10.79,
              .area = 365.7,
              .axleLoad = 8.2,
              .wheelSpacing = 32.4,
              .axleSpacing = 0,
              .track = version == KeloFileVersion ? 181.0 : 0.0,
              .fullAxle = version == KeloFileVersion ? 1 : 0,
              .wheels = {{16.2, 0}, {-16.2, 0}}};
    f.resultsPresent = true;
    f.statusText = QStringLiteral(" ");
    QStringList point{"0,000", "0,000", "10,000"};
    for (int k = 3; k < KeloPointTexts; ++k) point << QStringLiteral(" ");
    f.points << point;
    return f;
}

QByteArray Bytes(const KeloFileRecord& f) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteKeloFileRecord(b, f));
    return b.data();
}

bool Read(const QByteArray& bytes, KeloFileRecord& out) {
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return ReadKeloFileRecord(b, out);
}

TEST(records_KeloFile, EachVersionRoundTrips) {
    for (int version : {KeloFileVersion, KeloFileVersion2400}) {
        KeloFileRecord back;
        ASSERT_TRUE(Read(Bytes(Sample(version)), back)) << version;
        EXPECT_EQ(back, Sample(version)) << version;
    }
    // The 2420 form holds the track (8 bytes) and the full axle (4 bytes) more.
    EXPECT_EQ(Bytes(Sample(KeloFileVersion)).size() - Bytes(Sample(KeloFileVersion2400)).size(),
              12);
}

TEST(records_KeloFile, The2014FormHasNoDensity) {
    const KeloFileRecord f = Sample(KeloFileVersion2014);
    KeloFileRecord back;
    ASSERT_TRUE(Read(Bytes(f), back));
    for (int i = 0; i < f.layers.size(); ++i) {
        QStringList expected = f.layers[i];
        expected[1] = KeloDefaultDensityText;
        EXPECT_EQ(back.layers[i], expected) << i;
    }
    EXPECT_EQ(back.load, f.load);
}

TEST(records_KeloFile, RefusedFilesLeaveTheRecord) {
    const QByteArray good = Bytes(Sample(KeloFileVersion));
    KeloFileRecord wheels0 = Sample(KeloFileVersion), wheels7 = wheels0, layers13 = wheels0;
    wheels0.load.wheels.clear();
    wheels7.load.wheels.fill({0, 0}, 7);
    layers13.layers.fill(layers13.layers[0], 13);
    KeloFileRecord points401 = Sample(KeloFileVersion);
    points401.points.fill(points401.points[0], 401);
    // Load values no program writes: the tool would show "nan" in its panel and compute with it.
    const auto withLoad = [](const std::function<void(KeloLoadRecord&)>& change) {
        KeloFileRecord f = Sample(KeloFileVersion);
        change(f.load);
        return f;
    };
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"unknown version", QByteArray::fromHex("e8030000") + good.mid(4)},
        {"cut short", good.left(good.size() - 1)},
        {"bytes after the end", good + QByteArray(1, 0)},
        {"no wheel", Bytes(wheels0)},
        {"seven wheels", Bytes(wheels7)},
        {"thirteen layers", Bytes(layers13)},
        {"401 points", Bytes(points401)},
        {"Tx not a number", Bytes(withLoad([&](KeloLoadRecord& l) { l.wheelSpacing = nan; }))},
        {"Ty infinite", Bytes(withLoad([&](KeloLoadRecord& l) { l.axleSpacing = inf; }))},
        {"pressure not a number", Bytes(withLoad([&](KeloLoadRecord& l) { l.pressure = nan; }))},
        {"axle load infinite", Bytes(withLoad([&](KeloLoadRecord& l) { l.axleLoad = -inf; }))},
        {"track not a number", Bytes(withLoad([&](KeloLoadRecord& l) { l.track = nan; }))},
        {"radius not a number", Bytes(withLoad([&](KeloLoadRecord& l) { l.radius = nan; }))},
        {"area infinite", Bytes(withLoad([&](KeloLoadRecord& l) { l.area = inf; }))},
        {"wheel centre not a number",
         Bytes(withLoad([&](KeloLoadRecord& l) { l.wheels[1].y = nan; }))},
    };
    for (const Case& c : cases) {
        KeloFileRecord out = Sample(KeloFileVersion2400);
        EXPECT_FALSE(Read(c.bytes, out)) << c.what;
        EXPECT_EQ(out, Sample(KeloFileVersion2400)) << c.what;
    }
}

}  // namespace
