#pragma once
// Brazilian Portuguese numbers: printf-style formatting with a decimal comma and the matching
// parsers. Independent of the process locale (Qt calls setlocale on start-up, so the C library's
// own conversions cannot be trusted to use either separator).

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <variant>

namespace ptbr {

// One argument of a printf-style pattern.
using Arg = std::variant<int, long long, double, QString>;

// Formats `pattern` as the C library's printf does in the "C" locale, then writes the decimal
// point of every floating conversion (%f, %e, %g) as a comma. Integers take %d/%i/%u/%x; %s takes
// a QString; %% is a percent sign. A conversion with a missing or mismatched argument prints as
// if given 0 (or the empty text).
QString sprintf(const char* pattern, std::initializer_list<Arg> args);

// One number with a one-conversion pattern such as "%1.2f" or "%d".
QString format(const char* pattern, double value);
QString formatInt(const char* pattern, long long value);

// Reads a real number: leading blanks, optional sign, digits with an optional decimal comma,
// optional exponent; stops at the first character that does not fit (a dot ends the number).
// A text that does not start with a number reads as 0.
double parseNumber(QStringView text);

// Reads an integer from the leading decimal digits (after blanks and an optional sign):
// "20,5" reads 20. A text that does not start with a digit reads as 0.
int parseInt(QStringView text);

// A number as typed into a grid cell, or nothing when the whole text (blanks around it aside) is
// not one number. A dot is a thousands mark only in a valid grouping ("1.234", "12.345,6",
// "1.234.567"); otherwise a single dot is the decimal mark ("7.5" is 7,5, "0.500" is 0,5). The
// decimal comma, a sign and an exponent ("1,5e-3") are read as usual.
std::optional<double> readGridNumber(QStringView text);

// The text a grid keeps for a typed number: the digits as typed, with the decimal comma and
// without thousands dots or a plus sign ("7.5" → "7,5", "1.234,5" → "1234,5", ".5" → "0,5",
// "1.5e-3" → "1,5e-3"); nothing when readGridNumber does not read the text. It reads back as the
// same number with parseNumber too.
std::optional<QString> canonicalGridNumber(QStringView text);

// What a number item or cell says when it refuses a text that is not a number.
QString invalidNumberText();

// Grid cells read as numbers: readGridNumber, or for a text that is not a number its leading
// number as parseNumber reads it (0 when none).
double parseGridNumber(QStringView text);

}  // namespace ptbr
