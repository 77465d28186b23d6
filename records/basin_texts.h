#pragma once
// The texts of a ".bac" file's basin parts, read and written here only: the structure text
// ("count;" and six cells per layer), the result text (the RMS and the computed deflections), the
// label of a layer and the names of the layer kinds and interfaces. These are the file's tokens:
// the programs' windows show their own texts and map them to the values of
// records/basin_values.h.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

#include "records/basin_values.h"

namespace records {

// The layer kinds by LayerKind and the interfaces by LayerInterface, as the file names them.
inline constexpr std::array<const char16_t*, LayerKindCount> BasinLayerKindNames = {
    u"Camadas Asfálticas", u"Tratamento Superficial",    u"Camadas Estabilizadas",
    u"Camadas Granulares", u"Camadas em Solos Naturais", u"Subleito"};
inline constexpr std::array<const char16_t*, 3> BasinInterfaceNames = {u"ADERIDO", u"NÃO ADERIDO",
                                                                       u"-"};
QString LayerKindFileName(LayerKind kind);
QString InterfaceFileName(LayerInterface interface);

// A layer's label: "k", or "< k >" for a modulus held fixed.
QString LayerLabelText(int number, bool fixed);
// The label's number and whether it is fixed; nothing for a text that is no label (a number of at
// most six digits, no leading zero).
struct LayerLabel {
    int number = 0;
    bool fixed = false;
};
std::optional<LayerLabel> ReadLayerLabel(QStringView text);

// A structure cell's number: empty, or one number as a grid cell reads it (ptbr::readGridNumber),
// kept as typed. Nothing for any other text.
std::optional<EnteredNumber> ReadCellNumber(QStringView cell);
// The cells' texts: as typed, or a worked value by its column's decimals (moduli whole MPa).
inline constexpr int ThicknessDecimals = 1, ModulusDecimals = 0, PoissonDecimals = 2;

// A structure text: empty (no structure of its own), or the layer count ("%d", at least 1), ";",
// then per layer six cells each followed by ";" and nothing after the last one: the label, a kind
// name, the thickness, modulus and Poisson's ratio, and an interface name. A ';' lost or gained
// moves every later cell into another column, which the reading catches. Nothing when `text` is
// not one.
std::optional<BasinStructure> ReadStructureText(QStringView text);
QString StructureText(const BasinStructure& structure);

// A result text: empty (no result), or the RMS "%1.3f" and one computed deflection "%1.0f" per
// sensor, `sensorCount` + 1 numbers separated by ';'. False when `text` is not one.
bool ReadResultText(QStringView text, int sensorCount, std::optional<BasinFit>& out);
QString ResultText(const std::optional<BasinFit>& fit, int sensorCount);

// The station part of a basin imported from `reading`: "Estaca: " station " + " offset "m", the
// two fields as typed.
QString StationText(const BasinReading& reading);

// The plate radius (cm) as a deflectometer file types it: its leading number (a dot ends it).
EnteredNumber PlateRadius(QString text);

// A sensor's offset, "%d" of the centimetres.
std::optional<int> ReadOffsetText(QStringView text);

}  // namespace records
