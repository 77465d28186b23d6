#pragma once
// What a user may type into a number cell of any of the three programs' grids, the value it
// must give (none: not a number, the cell keeps its previous value) and the text the cell then
// keeps, with the decimal comma files and exports carry. One table for every grid.

#include <optional>

struct TypedNumber {
    const char16_t* typed;
    std::optional<double> value;
    const char16_t* stored = nullptr;  // none: the text as typed
};

inline constexpr TypedNumber kTypedNumbers[] = {
    {u"20,4", 20.4},
    {u"7.5", 7.5, u"7,5"},  // a dot outside a thousands grouping is the decimal mark
    {u"0.500", 0.5, u"0,500"},
    {u"1.23", 1.23, u"1,23"},
    {u"1.2345", 1.2345, u"1,2345"},
    {u"1.234", 1234.0, u"1234"},  // groups of three: thousands
    {u"12.345,6", 12345.6, u"12345,6"},
    {u"1.234.567", 1234567.0, u"1234567"},
    {u"1.000,00", 1000.0, u"1000,00"},
    {u"-3,5", -3.5},
    {u"+2", 2.0, u"2"},
    {u",5", 0.5, u"0,5"},
    {u"5,", 5.0, u"5"},
    {u"  8  ", 8.0, u"8"},
    {u"1,5e3", 1500.0},
    {u"2,10E-04", 2.1e-4},
    {u"1.5e-3", 1.5e-3, u"1,5e-3"},
    {u"-0.35", -0.35, u"-0,35"},
    {u"abc", std::nullopt},
    {u"5a", std::nullopt},
    {u"3 cm", std::nullopt},
    {u"7,5,3", std::nullopt},
    {u"1.2.3", std::nullopt},
    {u"12.34,5", std::nullopt},  // a dot before the comma must group thousands
    {u"1.2345,6", std::nullopt},
    {u"-", std::nullopt},
    {u",", std::nullopt},
    {u"1e", std::nullopt},
    {u"1e999", std::nullopt},
};
