#pragma once
// The analysis and design texts of the design program, by number.

#include "common/text_table.h"

namespace rodare {

// Result codes of a run.
constexpr int CodeOk = 0;
constexpr int CodeEngineFailed = 4019;
constexpr int CodeCancelled = 4196;
constexpr int CodeMinThickness = 4197;
constexpr int CodeMaxThickness = 4198;
constexpr int CodeTooManyAttempts = 4199;
constexpr int CodeNotConverging = 4201;

// Other texts of the commands.
constexpr int TextAlreadyAnalysed = 4192;
constexpr int TextCancelQuestion = 4200;  // "Deseja cancelar o processo de análise?"
constexpr int TextNotDesignable = 4202;

const TextTable& AnalysisTexts();

// The text of a result code as shown to the user (the part before any "|").
QString ResultCodeText(int code);

}  // namespace rodare
