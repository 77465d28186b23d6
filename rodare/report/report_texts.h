#pragma once
// The numbered user texts the report prints: program texts, names of families, modulus models,
// axle types, road classes and material data items, and the page fragments of the deflection
// tables. A text may hold a label and a description separated by "|".

#include <QString>

#include "common/text_table.h"

namespace rodare {

// The texts only the report uses.
const TextTable& ReportTexts();

// A program text by number: the analysis's table first, since the summary and the report show the
// same alerts and must not drift apart, then the report's own.
QString ProgramText(int id);
// Part k of it ("|"-separated).
QString ProgramTextPart(int id, int k);

// Text numbers the report uses beyond the shared ids of the project.
constexpr int TextVersion = 18;
constexpr int TextFileOpenError = 4016;
constexpr int TextSectionTitle = 4032;   // analysed | designed
constexpr int TextLayerRutAlert = 4036;  // upper layer | subgrade
constexpr int TextModulusDropAlert = 4037;
constexpr int TextSupportDeflectionAlert = 4038;
constexpr int TextPeriod = 4039;  // ten years or more | up to nine years
constexpr int TextRutLimitAlert = 4040;
constexpr int TextStabilizedNote = 4041;
constexpr int TextHeavyTrafficAlert = 4048;
constexpr int TextNoFatigue = 4049;
constexpr int TextSurfaceTreatmentAlert = 4050;
constexpr int TextNotAnalysed = 4195;
constexpr int TextMinThickness = 4197;
constexpr int TextMonthlyDamage = 11601;
constexpr int TextMonthlyDamageNoRut = 11602;
constexpr int TextLayerRut = 11607;
constexpr int TextFatigueClass = 11321;
constexpr int TextFatigueFactor = 11322;
constexpr int TextEi = 11525;
constexpr int TextEf = 11526;
constexpr int TextDeflectionTable = 20010;       // Benkelman and FWD rows
constexpr int TextDeflectionTableShort = 20011;  // Benkelman row only
constexpr int TextVmd = 10039;
constexpr int TextFv = 10040;
constexpr int TextNAnnual = 10035;
constexpr int TextLanePercent = 1519;
constexpr int TextNAnnualLane = 10036;
constexpr int TextGrowth = 10037;
constexpr int TextNTotal = 10038;

}  // namespace rodare
