#include "common/fields.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldAt, FieldsOfALine) {
    const QString line = "1;12+300;D;E;;45,2";
    EXPECT_EQ(FieldAt(line, 0), "1");
    EXPECT_EQ(FieldAt(line, 1), "12+300");
    EXPECT_EQ(FieldAt(line, 4), "");
    EXPECT_EQ(FieldAt(line, 5), "45,2");
}

TEST(FieldAt, BeyondTheLastFieldIsEmpty) {
    // Wrapping around to the start would hand the search a deflection from another column.
    EXPECT_EQ(FieldAt(u"a;b;c", 3), "");
    EXPECT_EQ(FieldAt(u"a;b;c", 4), "");
    EXPECT_EQ(FieldAt(u"a;b;c;", 3), "");
    EXPECT_EQ(FieldAt(u"a;b;c;", 4), "");
    EXPECT_EQ(FieldAt(u"a;b", -1), "");
}

TEST(FieldAt, TextWithoutSeparatorAndEmptyText) {
    EXPECT_EQ(FieldAt(u"abc", 0), "abc");
    EXPECT_EQ(FieldAt(u"abc", 1), "");
    EXPECT_EQ(FieldAt(u"", 0), "");
    EXPECT_EQ(FieldAt(u"", 2), "");
}

TEST(FieldAt, OtherSeparator) {
    const QString record = "1|10+000|D||1;2;3|||";
    EXPECT_EQ(FieldAt(record, 1, u'|'), "10+000");
    EXPECT_EQ(FieldAt(record, 4, u'|'), "1;2;3");
    EXPECT_EQ(FieldAt(record, 6, u'|'), "");
}

}  // namespace
