#pragma once
// The texts a basin of a ".bac" file holds besides its CSV line, read the same way by the
// back-analysis that writes them and by the design program that imports them: the structure text
// ("count;" and six cells per layer), the result text (the RMS and the computed deflections), and
// the rule that says whether a basin's measured deflections can be back-analysed at all.

#include <QStringView>
#include <array>

namespace records {

// The layer kinds and interfaces a structure cell may name, as the back-analysis writes them.
inline constexpr std::array<const char16_t*, 6> BasinLayerKindNames = {
    u"Camadas Asfálticas", u"Tratamento Superficial",    u"Camadas Estabilizadas",
    u"Camadas Granulares", u"Camadas em Solos Naturais", u"Subleito"};
inline constexpr std::array<const char16_t*, 3> BasinInterfaceNames = {u"ADERIDO", u"NÃO ADERIDO",
                                                                       u"-"};

// A structure text as the back-analysis writes it: empty (no structure of its own), or the layer
// count ("%d", at least 1), ";", then per layer six cells each followed by ";" and nothing
// after the last one: the label (a layer number "k" from 1, or "< k >" for a modulus held fixed),
// a kind name, the thickness, modulus and Poisson's ratio (each empty, or one number as a
// grid cell reads it: ptbr::readGridNumber), and an interface name. A ';' lost or gained moves
// every later cell into another column, which this catches.
bool StructureTextReadable(QStringView text);

// A result text as the back-analysis writes it: empty, or the RMS and one computed deflection per
// sensor, `sensorCount` + 1 numbers separated by ';'.
bool ResultTextReadable(QStringView text, int sensorCount);

// Why a basin's measured deflections cannot be back-analysed. Sensor i's deflection is field 8 + i
// of the CSV line (a line too short for its sensors has blank ones); it must be a number as a grid
// cell reads it, and the value the search takes from it (ptbr::parseNumber) must be above zero.
enum class DeflectionFault { None, Blank, NotANumber, Zero, Negative };
struct DeflectionCheck {
    DeflectionFault fault = DeflectionFault::None;
    int sensor = -1;  // 0-based, the first sensor at fault
    bool ok() const { return fault == DeflectionFault::None; }
};
DeflectionCheck CheckMeasuredDeflections(QStringView sourceLine, int sensorCount);

}  // namespace records
