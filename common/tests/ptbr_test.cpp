#include "common/ptbr.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct FormatCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Expected texts are what printf writes in the C locale with the point turned into a comma.
TEST(PtbrFormat, FloatingPatterns) {
    const FormatCase cases[] = {
        {"%f", 3.5, "3,500000"},
        {"%1.0f", 2.5, "2"},  // round-half-even of the C library
        {"%1.0f", 3.5, "4"},
        {"%1.1f", 10.0, "10,0"},
        {"%1.2f", -0.005, "-0,01"},
        {"%1.3f", 1.2345, "1,234"},  // 1.2345 is stored just below, as printf sees it
        {"%1.4f", 0.37373, "0,3737"},
        {"%1.5f", 1.0 / 3.0, "0,33333"},
        {"%1.2e", 5e6, "5,00e+06"},
        {"%1.2e", 1.234e-5, "1,23e-05"},
        {"%1.3e", -0.000123456, "-1,235e-04"},
        {"%11.5e", 1.5, "1,50000e+00"},
        {"%11.5e", -1.5, "-1,50000e+00"},
        {"%12.5e", 1.5, " 1,50000e+00"},
        {"%1.2f", 1234567.891, "1234567,89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ptbr::format(c.pattern, c.value), QString::fromUtf8(c.expected)) << c.pattern;
}

TEST(PtbrFormat, IntegerPatterns) {
    EXPECT_EQ(ptbr::formatInt("%d", -42), "-42");
    EXPECT_EQ(ptbr::formatInt("%1d", 7), "7");
    EXPECT_EQ(ptbr::formatInt("%2d", 7), " 7");
    EXPECT_EQ(ptbr::formatInt("%2d", 123), "123");
}

TEST(PtbrFormat, MixedPatternKeepsLiteralDots) {
    EXPECT_EQ(ptbr::sprintf("Processamento: %1.3f s", {0.0625}), "Processamento: 0,062 s");
    EXPECT_EQ(ptbr::sprintf("v1.%d = %1.1f%% (%s.)", {2, 12.25, QString("ok")}),
              "v1.2 = 12,2% (ok.)");
    EXPECT_EQ(ptbr::sprintf("ERRO: %d", {110}), "ERRO: 110");
}

TEST(PtbrFormat, MissingArgumentPrintsZero) {
    EXPECT_EQ(ptbr::sprintf("%d e %1.1f", {3}), "3 e 0,0");
}

TEST(PtbrFormat, IgnoresProcessLocale) {
    // A process locale with a decimal comma must not double-convert or break parsing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(ptbr::format("%1.2f", 1.5), "1,50");
        EXPECT_DOUBLE_EQ(ptbr::parseNumber(u"1,5"), 1.5);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(ptbr::format("%1.2f", 1.5), "1,50");
}

struct ParseCase {
    const char16_t* text;
    double expected;
};

TEST(PtbrParse, NumberRules) {
    const ParseCase cases[] = {
        {u"0,30", 0.30},    {u"  10,5", 10.5},   {u"\t-2,25xyz", -2.25},
        {u"+7", 7.0},       {u"1993,7", 1993.7}, {u"1,5e3", 1500.0},
        {u"1,5E-2", 0.015}, {u"2e", 2.0},  // an exponent without digits is not part of the number
        {u"3,", 3.0},       {u",5", 0.5},        {u"20.5", 20.0},  // a dot ends the number
        {u"1.234,5", 1.0},  {u"abc", 0.0},       {u"", 0.0},
        {u"-", 0.0},        {u",", 0.0},         {u"5,0;6,0", 5.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ptbr::parseNumber(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(PtbrParse, IntegerTakesLeadingDigits) {
    EXPECT_EQ(ptbr::parseInt(u"20,5"), 20);
    EXPECT_EQ(ptbr::parseInt(u" 180"), 180);
    EXPECT_EQ(ptbr::parseInt(u"-3"), -3);
    EXPECT_EQ(ptbr::parseInt(u"x1"), 0);
    EXPECT_EQ(ptbr::parseInt(u""), 0);
}

TEST(PtbrParse, GridDropsThousandsDots) {
    EXPECT_DOUBLE_EQ(ptbr::parseGridNumber(u"1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ptbr::parseGridNumber(u"10.000"), 10000.0);
    EXPECT_DOUBLE_EQ(ptbr::parseGridNumber(u"2.5"), 2.5);  // not a grouping: the decimal mark
}

// What a number item hands on: the typed digits with the decimal comma.
TEST(PtbrParse, CanonicalGridNumberWritesTheDecimalComma) {
    const struct {
        const char16_t* typed;
        const char16_t* stored;  // nullptr: not a number
    } cases[] = {
        {u"7.5", u"7,5"},
        {u"0.40", u"0,40"},
        {u"9.27e5", u"9,27e5"},
        {u"1.234", u"1234"},
        {u"12.345,6", u"12345,6"},
        {u"1.234.567", u"1234567"},
        {u"2,10E-04", u"2,10E-04"},
        {u"-3,5", u"-3,5"},
        {u"+2", u"2"},
        {u",5", u"0,5"},
        {u"5,", u"5"},
        {u"  8  ", u"8"},
        {u"-.5", u"-0,5"},
        {u"abc", nullptr},
        {u"1.2.3", nullptr},
        {u"12.34,5", nullptr},
        {u"1e999", nullptr},
        {u"", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> text = ptbr::canonicalGridNumber(c.typed);
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        if (!c.stored) {
            EXPECT_FALSE(text.has_value());
            continue;
        }
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, QString::fromUtf16(c.stored));
        EXPECT_DOUBLE_EQ(ptbr::parseNumber(*text), *ptbr::readGridNumber(c.typed));
    }
}

TEST(PtbrRoundTrip, FormatThenParse) {
    for (double v : {0.0, 0.35, -12.5, 4500.0, 1.25e-4, 7.3e8}) {
        EXPECT_NEAR(ptbr::parseNumber(ptbr::format("%1.5e", v)), v, std::abs(v) * 1e-5);
        EXPECT_NEAR(ptbr::parseGridNumber(ptbr::format("%1.3f", v)), v, 5e-4);
    }
}

}  // namespace
