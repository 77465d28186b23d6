#include "common/archive.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <limits>

#include "common/cp1252.h"

namespace {

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list) out += static_cast<char>(b);
    return out;
}

QByteArray written(const QString& text) {
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    ArchiveWriter w(buf);
    w.writeString(text);
    EXPECT_TRUE(w.ok());
    return data;
}

QString readBack(const QByteArray& data, bool* ok = nullptr) {
    QByteArray copy = data;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    ArchiveReader r(buf);
    QString s = r.readString();
    if (ok) *ok = r.ok();
    return s;
}

TEST(ArchiveString, LengthPrefixes) {
    EXPECT_EQ(written(""), bytes({0xFF, 0xFE, 0xFF, 0x00}));
    EXPECT_EQ(written("Aã"), bytes({0xFF, 0xFE, 0xFF, 0x02, 'A', 0, 0xE3, 0}));
    EXPECT_EQ(written(QString(254, 'x')).left(4), bytes({0xFF, 0xFE, 0xFF, 0xFE}));
    EXPECT_EQ(written(QString(255, 'x')).left(6), bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}));
    EXPECT_EQ(written(QString(300, 'x')).left(6), bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
    EXPECT_EQ(written(QString(65533, 'x')).left(6), bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}));
    EXPECT_EQ(written(QString(65534, 'x')).left(10),
              bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}));
}

TEST(ArchiveString, RoundTripAtEveryLengthForm) {
    for (int n : {0, 1, 254, 255, 300, 65533, 65534, 70000}) {
        QString text(n, QChar(u'é'));
        if (n > 0) text[0] = QChar(u'\u20AC');
        bool ok = false;
        EXPECT_EQ(readBack(written(text), &ok), text) << n;
        EXPECT_TRUE(ok) << n;
    }
}

TEST(ArchiveString, SingleByteFormsAreWindows1252) {
    EXPECT_EQ(readBack(bytes({3, 'S', 0xE3, 0x80})), QString::fromUtf8("Sã€"));
    EXPECT_EQ(readBack(bytes({0xFF, 0x02, 0x00, 'o', 'k'})), "ok");
    EXPECT_EQ(readBack(bytes({0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'z'})), "z");
    EXPECT_EQ(
        readBack(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 'q'})),
        "q");
}

TEST(ArchiveString, MalformedOrTruncatedIsAnError) {
    const QByteArray cases[] = {
        bytes({}),
        bytes({0xFF}),
        bytes({0xFF, 0xFE}),
        bytes({0xFF, 0xFE, 0xFF}),
        bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0}),                              // 3 units, 1 present
        bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),  // 2 GB claimed
        bytes({5, 'a', 'b'}),
        bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0}),  // > 2^31-1
    };
    for (const auto& data : cases) {
        bool ok = true;
        EXPECT_TRUE(readBack(data, &ok).isEmpty());
        EXPECT_FALSE(ok) << data.toHex().toStdString();
    }
}

TEST(Archive, NumbersAreLittleEndianAndErrorsStick) {
    QByteArray data;
    QBuffer out(&data);
    out.open(QIODevice::WriteOnly);
    ArchiveWriter w(out);
    w.writeInt32(1100);
    w.writeDouble(-2.5);
    out.close();
    EXPECT_EQ(data, bytes({0x4C, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0xC0}));

    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    ArchiveReader r(in);
    EXPECT_EQ(r.readInt32(), 1100);
    EXPECT_EQ(r.readDouble(), -2.5);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.readInt32(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.readDouble(), 0.0);
    EXPECT_FALSE(r.ok());
}

TEST(Cp1252, RoundTripAndUnmappable) {
    const QString text = QString::fromUtf8("Módulo ÇÃÕ – “ok” €");
    EXPECT_EQ(fromCp1252(toCp1252(text)), text);
    EXPECT_EQ(toCp1252(QString::fromUtf8("ã")), bytes({0xE3}));
    EXPECT_EQ(toCp1252(QString::fromUtf8("µ")), bytes({0xB5}));
    EXPECT_EQ(toCp1252(QString::fromUtf8("Ω")), "?");
}

}  // namespace
