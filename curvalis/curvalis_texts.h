#pragma once
// Curvalis's numbered user texts, one home for the window, the controller, the report and the
// batch mode. Texts that carry a number in the program (the title 143/144, the layer kinds
// 200…205, the controls 1001…1025, the menu commands 32771…57665) keep it; the others live in
// the 5000 range (messages), 5100 (grid and list labels), 5200 (menus and window), 5300
// (batch mode) and 5400 (how far a fit can be trusted). A text may hold parts separated by "|".

#include "common/ptbr.h"
#include "common/text_table.h"

namespace curvalis {

enum TextId : int {
    TxtProgram = 143,  // "Curvalis|subtitle"
    TxtVersion = 144,

    // Layer kinds: the number is the kind's id (LayerKind).
    TxtKindAsphalt = 200,
    TxtKindSurfaceTreatment = 201,
    TxtKindStabilised = 202,
    TxtKindGranular = 203,
    TxtKindNaturalSoil = 204,
    TxtKindSubgrade = 205,

    // Controls.
    TxtStructureButton = 1001,
    TxtBackAnalyseButton = 1008,
    TxtBackAnalyseAllButton = 1012,
    TxtSectionLabel = 1022,

    // Menu commands keep their command numbers ("text\tkey").
    CmdOpen = 32771,
    CmdAbout = 32777,
    CmdHelp = 32779,
    CmdImport = 32780,
    CmdClose = 32781,
    CmdSave = 32782,
    CmdSaveAs = 32783,
    CmdExport = 32775,
    CmdTemplate = 32789,
    CmdExit = 57665,

    // Messages.
    TxtFileOpenError = 5001,  // + path
    TxtTooFewSensors = 5002,  // + 5
    TxtBasinLimit = 5003,     // + 300
    TxtTemplateOpenError = 5004,
    TxtTemplateFile = 5005,
    TxtImported = 5006,
    TxtBacFilter = 5007,
    TxtCsvFilter = 5008,
    TxtReportFilter = 5009,
    TxtNotSaved = 5010,
    TxtSaveError = 5011,
    TxtOpenError = 5012,
    TxtWrongVersion = 5013,
    TxtReportOpenError = 5014,
    TxtThicknessRange = 5015,
    TxtInvalidModulus = 5016,
    TxtPoissonRange = 5017,
    TxtAskInterrupt = 5018,
    TxtAskSaveWorse = 5019,
    TxtAllWarning = 5020,
    TxtAllApply = 5021,
    TxtPendingWarning = 5022,
    TxtPendingApply = 5023,
    TxtInterrupted = 5024,
    TxtNoBasins = 5025,
    TxtNoSelection = 5026,
    TxtBasinNotAnalysed = 5027,  // %s: the basin's number
    TxtAskApplyOthers = 5028,
    TxtAskSaveChanges = 5029,
    TxtAskDeleteBasin = 5030,  // "before|after" the basin's number
    TxtAskChangeKind = 5031,   // %d row, %s old kind, %s new kind
    TxtHelpError = 5032,
    TxtHelpFolder = 5033,
    TxtHelpFile = 5034,
    TxtNothingToRefine = 5035,
    // A damaged project file: the second line of "ERRO 4", with the path first.
    TxtDamagedLayout = 5060,
    TxtDamagedDistance = 5061,   // %d: the sensor
    TxtDamagedQuality = 5062,    // %s: the basin's number
    TxtDamagedResult = 5063,     // %s: the basin's number
    TxtDamagedStructure = 5064,  // %s: the basin's number
    // Basins whose measured deflections cannot be back-analysed.
    TxtUnusableBasins = 5065,          // the heading of the list
    TxtUnusableBasinLine = 5066,       // %s number, %s station, %s reason
    TxtUnusableBasinsMore = 5067,      // %d: basins beyond the listed ones
    TxtUnusableResultsDropped = 5068,  // after an open that dropped their results
    TxtDeflectionFault = 5069,         // "blank|not a number|zero|negative", %d: the sensor
    TxtBasinUnusable = 5070,           // %s number, %s reason: the basin's own search refused
    TxtUnusableSkipped = 5071,         // %s: the numbers of the basins a batch skipped
    TxtStructurePasteRefused = 5072,   // a paste the structure cannot hold

    // Grid and list labels: basin grid rows 5100 + row, structure header 5110 + column, list
    // columns 5120 + column.
    TxtBasinRow0 = 5100,
    TxtStructureHeader0 = 5110,
    TxtListColumn0 = 5120,
    TxtBonded = 5130,
    TxtUnbonded = 5131,
    TxtNoInterface = 5132,
    TxtNewLayerThickness = 5133,  // the layer "Insere uma camada acima" adds
    TxtNewLayerModulus = 5134,
    TxtNewLayerPoisson = 5135,
    TxtAtBound = 5136,  // a free layer's modulus on a bound of its kind, after "Refinar"
    TxtLane = 5140,
    TxtWheelPath = 5141,
    TxtAirTemperature = 5142,
    TxtPavementTemperature = 5143,
    TxtDegrees = 5144,

    // Report.
    TxtReportTitle = 5150,  // "Programa Curvalis"
    TxtReportSection = 5151,
    TxtReportMeasuredBlock = 5152,
    TxtReportComputedBlock = 5153,
    TxtReportLayerLine = 5154,

    // Menus and window.
    TxtMenuProject = 5200,
    TxtMenuHelp = 5201,
    TxtInsertBelow = 5202,
    TxtInsertAbove = 5203,
    TxtDeleteLayer = 5204,
    TxtApplyToOthers = 5205,
    TxtRemoveBasin = 5206,
    TxtAllBasins = 5207,
    TxtPendingBasins = 5208,
    TxtAboutTitle = 5209,
    TxtAboutVersion = 5210,  // " - versão: "
    TxtAboutWhat = 5211,
    TxtAboutDetail = 5212,
    TxtChartMeasured = 5213,
    TxtChartComputed = 5214,
    TxtChartDistance = 5215,
    TxtChartRelative = 5216,
    TxtChartBasin = 5217,    // tab of the basin chart
    TxtChartSegment = 5218,  // tab of the moduli along the segment
    TxtSegmentAxisBasin = 5219,
    TxtSegmentAxisModulus = 5220,
    TxtSegmentPoor = 5221,
    TxtSegmentLayer = 5222,  // "Camada %d"
    TxtElapsedLabel = 5223,
    TxtRefine = 5224,     // the option beside "RETROANALISAR" and the entry of its batch menu
    TxtRefineTip = 5225,  // what the option does

    // Batch mode.
    TxtBatchStopHint = 5300,
    TxtBatchStopped = 5301,
    TxtQualityGood = 5302,
    TxtQualityFair = 5303,
    TxtQualityPoor = 5304,
    TxtQualityNone = 5305,
    TxtBatchUnrecognised = 5306,  // + path
    TxtBatchMissing = 5307,       // %d: basins left without a result
    TxtBatchUsage = 5308,
    TxtBatchNoResult = 5309,
    TxtBatchInterruptedBasin = 5310,
    TxtBatchBasinLine = 5311,  // progress line of one basin
    TxtBatchRefined = 5312,
    TxtBatchRefineNoGain = 5313,
    TxtBatchNotRefined = 5314,
    TxtBatchRefinePrefix = 5315,
    TxtBatchHeader = 5316,
    TxtBatchBadStructure = 5317,
    TxtBatchLayerAtBound = 5318,         // %d: the layer whose modulus ended on a bound
    TxtBatchInterruptedInCommit = 5340,  // Ctrl+C while the finished files were being put in place
    TxtBatchTooManyBasins = 5341,        // %d: the basin limit

    // How far a fit can be trusted: the confidence of a modulus and the plausibility marks.
    TxtPoorlyDetermined = 5400,       // a modulus whose 95 % interval is wider than ±50 %
    TxtMarkBaseBelowSubgrade = 5401,  // %d layer, %s kind, %s its modulus, %s the subgrade's
    TxtMarkOutOfRange = 5402,         // %d layer, %s kind, %s modulus, %s lower, %s upper bound
    TxtMarkCentreMissed = 5403,       // %s computed, %s measured (µm), %s difference (%)
};

const TextTable& CurvalisTexts();
inline QString T(int id) { return CurvalisTexts().text(id); }
inline QString TPart(int id, int k) { return CurvalisTexts().part(id, k); }
// Text `id` as a printf-style pattern ("%d", "%s") filled with `args`.
inline QString TFormat(int id, std::initializer_list<ptbr::Arg> args) {
    return ptbr::sprintf(T(id).toUtf8().constData(), args);
}
// The caption of every message box: "Curvalis".
inline QString Caption() { return TPart(TxtProgram, 0); }

}  // namespace curvalis
