#pragma once
// Kelo's numbered user texts. Numbers below 10000 that the program shares with its menus,
// commands and load types keep those numbers; the others live in the 5000 range.

#include "common/text_table.h"

namespace kelo {

enum TextId : int {
    TxtAboutMenu = 101,
    TxtProgram = 143,  // "Kelo|subtitle": caption of every message box | subtitle
    TxtVersion = 144,

    TxtThicknessLimits = 4021,
    TxtPoissonLimits = 4022,
    TxtInvalidModulus = 4023,
    TxtBondLimits = 4024,
    TxtDensityLimits = 4025,
    TxtCheckLoad = 4026,

    TxtOpenError = 5001,
    TxtSaveError = 5002,
    TxtNoPoints = 5003,
    TxtCsvCreateError = 5004,
    TxtCsvOpenError = 5005,
    TxtSaveQuestion = 5006,
    TxtNotSaved = 5007,
    TxtHelpError = 5008,
    TxtClearQuestion = 5009,
    TxtNewStructure = 5010,
    TxtProcessing = 5011,
    TxtRowError = 5012,
    TxtKeloFilter = 5013,
    TxtCsvFilter = 5014,
    TxtFullAxle = 5015,
    TxtHalfAxle = 5016,
    TxtAnalysisDescriptionLimited = 5017,
    TxtLinear = 5018,
    TxtNonLinear = 5019,
    TxtNoModulus = 5020,
    TxtLoadTypeLabel = 5021,
    TxtPointsLabel = 5022,
    TxtCalculate = 5023,
    TxtTools = 5024,
    TxtStructure = 5025,
    TxtMenuProject = 5026,
    TxtMenuHelp = 5027,
    TxtAboutTitle = 5028,
    TxtAboutVersion = 5029,
    TxtAboutHelpLink = 5030,
    TxtAboutCredit = 5031,
    TxtPointHeading0 = 5032,
    // Refusals naming the layer or the point.
    TxtSubgradeThickness = 5051,
    TxtPointNotANumber = 5052,
    TxtPointAboveSurface = 5053,
    // Batch mode: its usage, an option it does not know (%1), the points whose calculation
    // failed (%1) and the points calculated (%1) with the status line (%2).
    TxtBatchUsage = 5101,
    TxtBatchInvalidOption = 5102,
    TxtBatchFailedPoints = 5103,
    TxtBatchCalculatedPoints = 5104,

    // Menu and command texts keep their command numbers.
    CmdFreeze = 70,
    CmdGeneratePoints = 72,
    CmdClearPoints = 73,
    CmdExportCsv = 75,
    CmdInsertLayer = 81,
    CmdDeleteLayer = 82,
    CmdNew = 32780,
    CmdOpen = 32771,
    CmdSave = 32772,
    CmdSaveAs = 32773,
    CmdExit = 32774,
    CmdHelp = 32785,
    CmdAbout = 57664,

    // Load panel items: "label|description".
    PanelWheels = 10020,
    PanelAnalysis = 10025,
    PanelAxleLoad = 10030,
    PanelWheelLoad = 10040,
    PanelPressure = 10050,
    PanelTy = 10060,
    PanelTx = 10070,
    PanelLx = 10075,
    PanelArea = 10080,
    PanelRadius = 10090,

    // Headings: layer table 7000 + column, point table 7100 + column.
    LayerHeading0 = 7000,
    PointHeading0 = 7100,
};

const TextTable& KeloTexts();
inline QString T(int id) { return KeloTexts().text(id); }
// The caption of every message box: "Kelo".
inline QString Caption() { return KeloTexts().part(TxtProgram, 0); }

}  // namespace kelo
