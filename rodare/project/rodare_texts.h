#pragma once
// The design program's numbered user texts, in one table for the windows, the controllers, the
// analysis, the report and batch mode. A text may hold parts separated by "|": a label and its
// help line, a long and a short name, the analysed and the designed form. The numbers of
// families, modes, models and data items are in ids.h; the other texts are named here.

#include <QString>

#include "common/ptbr.h"
#include "common/text_table.h"
#include "rodare/project/ids.h"

namespace rodare {

const TextTable& RodareTexts();
// The table's second half (rodare_texts_more.cpp).
std::span<const TextEntry> MoreRodareTexts();

// The whole text of `id`; empty for an unknown number.
QString ProgramText(int id);
// Part k of it ("|"-separated; the whole text when it has none).
QString ProgramTextPart(int id, int k);
// The label (part 0) and the help line (part 1; the label when the text has no "|").
QString TextLabel(int id);
QString TextHelp(int id);
// A text holding printf-style "%d"/"%s"/"%1.1f" fields, filled in the C locale with the decimal
// comma (ptbr::sprintf).
QString FormatText(int id, std::initializer_list<ptbr::Arg> args);
// The text on one line, for a message that names a column heading ("CARGA (ton)").
QString OneLineText(int id);

// Result codes of a run.
constexpr int CodeOk = 0;
constexpr int CodeEngineFailed = 4019;
constexpr int CodeCancelled = 4196;
constexpr int CodeMinThickness = 4197;
constexpr int CodeMaxThickness = 4198;
constexpr int CodeTooManyAttempts = 4199;
constexpr int CodeNotConverging = 4201;
constexpr int CodeNotFinite = 4203;  // a result of the run is not a finite number
// The text of a result code as shown to the user (the part before any "|").
QString ResultCodeText(int code);

// Texts of the analysis commands.
constexpr int TextAlreadyAnalysed = 4192;
constexpr int TextCancelQuestion = 4200;  // "Deseja cancelar o processo de análise?"
constexpr int TextNotDesignable = 4202;

// Texts of the summary and the report.
constexpr int TextVersion = 18;
constexpr int TextReliability = 1515;
constexpr int TextDataProblems = 3904;
constexpr int TextThicknessLimits = 3905;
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

// Texts of the input checks, each a line "CAM n: text".
constexpr int TextCheckPoisson = 3910;
constexpr int TextCheckModulus = 3911;
constexpr int TextFatigueModelProblem = 3912;
constexpr int TextCheckTensileStrength = 3913;
constexpr int TextNotAllowedOnStabilized = 3914;
constexpr int TextRutModelProblem = 3915;
constexpr int TextCrackReliefWithoutStabilized = 3916;
constexpr int TextNotAllowedOnCrackRelief = 3917;
constexpr int TextExistingPavementData = 3918;
constexpr int TextSurfaceTreatmentTraffic = 3920;
constexpr int TextCheckDensity = 3921;
constexpr int TextTrafficAboveLimit = 3922;
constexpr int TextSmaOnAsphalt = 3923;
// Lines of the summary box: the titles (analysed | designed), the cracked area and the rut, the
// closing note of a design.
constexpr int TextCrackedAreaLine = 4027;
constexpr int TextNewPavementTitle = 4030;
constexpr int TextReinforcementTitle = 4031;
constexpr int TextClosingNote = 4033;
constexpr int TextRutLine = 4034;

// Traffic items (label | help line), also the items' ids in the structure page.
constexpr int TextRoadClassItem = 1516;
constexpr int TextPeriodItem = 1518;
constexpr int TextLanePercent = 1519;
constexpr int TextNAnnual = 10035;
constexpr int TextNAnnualLane = 10036;
constexpr int TextGrowth = 10037;
constexpr int TextNTotal = 10038;
constexpr int TextVmd = 10039;
constexpr int TextFv = 10040;
constexpr int TextStandardAxle = 3001;  // the standard-axle group
constexpr int TextTrafficGroup = 3002;
constexpr int TextAxleLoad = 10030;
constexpr int TextTyrePressure = 10031;
constexpr int TextWheelSpacing = 10032;
constexpr int TextContactArea = 10033;
constexpr int TextContactRadius = 10034;

// Models tab.
constexpr int TextCalibrationRoot = 1;
constexpr int TextFatigueCalibration = 2;
constexpr int TextRutCalibration = 3;
constexpr int TextTransferFunction = 11552;

// Model coefficient rows.
constexpr int TextModelName = 10254;  // "Modelo:", always greyed

// Messages, questions, captions and filters of the windows, controllers and batch mode; the
// texts with "%d"/"%s" are patterns for FormatText.
constexpr int TextSaveQuestion = 30001;
constexpr int TextNotSaved = 30002;
constexpr int TextHelpError = 30003;
constexpr int TextNewProject = 30004;
constexpr int TextTableTooltip = 30005;
constexpr int TextOutOfRange = 30006;
constexpr int TextMasterMissing = 30007;
constexpr int TextRestoreQuestion = 30008;
constexpr int TextBadProjectFile = 30009;
constexpr int TextProjectFileFilter = 30010;
constexpr int TextCodLimit = 30011;
constexpr int TextDuplicateName = 30012;
constexpr int TextMaterialAdded = 30013;
constexpr int TextLibraryUnreadable = 30014;
constexpr int TextBackAnalysisFilter = 30015;
constexpr int TextBackAnalysisWrongVersion = 30016;
constexpr int TextBackAnalysisNotHomogeneous = 30017;
constexpr int TextBackAnalysisDispersion = 30018;
constexpr int TextWarningCaption = 30019;
constexpr int TextBackAnalysisBonding = 30020;
constexpr int TextTooManyAxles = 30021;
constexpr int TextRemoveAxle = 30022;
constexpr int TextRemoveAllAxles = 30023;
constexpr int TextVehicleFactorNotAllowed = 30024;
constexpr int TextLoseChanges = 30025;
constexpr int TextVehicleFactorCaption = 30026;
constexpr int TextAddLayer = 30027;
constexpr int TextAddCrackRelief = 30028;
constexpr int TextRemoveLayer = 30029;
constexpr int TextChangeFamily = 30030;
constexpr int TextSaveMaterial = 30031;
constexpr int TextUpdateMaterial = 30032;
constexpr int TextDeleteMaterial = 30033;
constexpr int TextSaveBeforeOk = 30034;
constexpr int TextSaveBeforeCancel = 30035;
constexpr int TextSubgradeProperties = 30036;
constexpr int TextLayerProperties = 30037;
// The library's start-up messages: in use (the file's name follows), damaged (%1 the library, %2
// what is wrong, %3 where the damaged file is kept), a newer ".bak" (%1), upgraded ("%d"
// materials carried over).
constexpr int TextLibraryInUse = 30038;
constexpr int TextLibraryDamaged = 30039;
constexpr int TextBackupNewer = 30040;
constexpr int TextLibraryMigrated = 30041;
// Batch mode's command-line errors (%1 the argument or the mode given).
constexpr int TextBatchMissingValue = 30042;
constexpr int TextBatchUnknownOption = 30043;
constexpr int TextBatchBothActions = 30044;
constexpr int TextBatchUnknownMode = 30045;
constexpr int TextBatchNoAction = 30046;
constexpr int TextBatchNoProject = 30047;

// Texts of the help window, the report preview and export, the opening picture, the charts and
// the Projeto menu.
constexpr int TextHelpBack = 30101;
constexpr int TextHelpForward = 30102;
constexpr int TextHelpHome = 30103;
constexpr int TextPreviewPrint = 30104;
constexpr int TextPreviewSavePdf = 30105;
constexpr int TextPreviewClose = 30106;
constexpr int TextPreviewPages = 30107;
constexpr int TextPrintReportCaption = 30108;
constexpr int TextPrintFailed = 30109;
constexpr int TextPdfFilter = 30110;
constexpr int TextFileWriteError = 30111;
constexpr int TextExportCsv = 30112;
constexpr int TextExportCsvTip = 30113;
constexpr int TextExportPdf = 30114;
constexpr int TextExportPdfTip = 30115;
constexpr int TextPrintPrepareFailed = 30116;
constexpr int TextSplashCaption = 30117;
constexpr int TextSplashVersion = 30118;
constexpr int TextSplashContinue = 30119;
constexpr int TextChartMonth = 30120;
constexpr int TextChartDesignEnd = 30121;
constexpr int TextMenuReinforcement = 30122;
constexpr int TextMenuNewData = 30123;
constexpr int TextMenuImportBackAnalysis = 30124;
constexpr int TextChartCrackedTitle = 30125;
constexpr int TextChartCrackedAxis = 30126;
constexpr int TextChartCrackedSeries = 30127;
constexpr int TextChartCrackedLimit = 30128;
constexpr int TextChartRutTitle = 30129;
constexpr int TextChartRutAxis = 30130;
constexpr int TextChartRutSeries = 30131;
constexpr int TextChartRutLimit = 30132;
constexpr int TextChartModulusTitle = 30133;
constexpr int TextChartModulusAxis = 30134;
constexpr int TextChartLayer = 30135;
constexpr int TextViewCharts = 30136;
constexpr int TextViewChartsTip = 30137;
constexpr int TextCsvFilter = 30138;
constexpr int TextBatchNoPdf = 30139;
constexpr int TextMenuProject = 30140;
constexpr int TextMenuNewPavement = 30141;
constexpr int TextMenuOpen = 30142;
constexpr int TextMenuSave = 30143;
constexpr int TextMenuSaveAs = 30144;
constexpr int TextMenuExit = 30145;
constexpr int TextMenuEdit = 30146;
constexpr int TextMenuStructure = 30147;
constexpr int TextMenuModels = 30148;
constexpr int TextMenuRestoreLibrary = 30149;
constexpr int TextMenuAnalysis = 30150;
constexpr int TextMenuDesign = 30151;
constexpr int TextMenuEvaluate = 30152;
constexpr int TextMenuExportKelo = 30153;
constexpr int TextMenuResults = 30154;
constexpr int TextMenuHelp = 30155;
constexpr int TextMenuHelpContents = 30156;
constexpr int TextMenuAbout = 30157;
constexpr int TextAboutHelpLink = 30158;
constexpr int TextViewMonthlyDamage = 30159;
constexpr int TextViewLayerRut = 30160;
constexpr int TextViewFieldBasins = 30161;
constexpr int TextViewFullReport = 30162;
constexpr int TextViewMonthlyDamageTip = 30163;
constexpr int TextViewLayerRutTip = 30164;
constexpr int TextViewFieldBasinsTip = 30165;
constexpr int TextViewFullReportTip = 30166;
constexpr int TextOpenBrowserTip = 30167;
constexpr int TextPrintTip = 30168;
constexpr int TextPrintAction = 30169;
constexpr int TextOpenBrowserAction = 30170;
constexpr int TextColumnMonth = 30171;
constexpr int TextColumnEquivalentN = 30172;
constexpr int TextColumnModulus = 30173;
constexpr int TextColumnCrackedArea = 30174;
constexpr int TextColumnRut = 30175;
constexpr int TextColumnLayerUpper = 30176;
constexpr int TextColumnLayerRut = 30177;
constexpr int TextRowTotal = 30178;
constexpr int TextColumnLayer = 30179;
constexpr int TextColumnEquipment = 30180;
constexpr int TextColumnRadius = 30181;
constexpr int TextColumnLoad = 30182;
constexpr int TextColumnSensor = 30183;
constexpr int TextBenkelmanBeam = 30184;
constexpr int TextAboutProgram = 30185;
constexpr int TextAboutProgramVersion = 30186;
constexpr int TextAboutLibraryVersion = 30187;
constexpr int TextAboutUnavailable = 30188;
constexpr int TextHelpWindowTitle = 30189;
constexpr int TextReportPreviewTitle = 30190;
constexpr int TextAboutTitle = 30191;
constexpr int TextLibraryLacksNewProject = 30192;
constexpr int TextWindowCaption = 30193;
constexpr int TextBatchCannotWrite = 30194;
constexpr int TextBatchLibraryLacksNewProject = 30195;
constexpr int TextBatchCannotOpen = 30196;
constexpr int TextBatchUsage = 30197;
constexpr int TextBatchModulusByMonth = 30198;
constexpr int TextBatchFinalModulus = 30199;
constexpr int TextBatchLayerThickness = 30200;
constexpr int TextProjectNamePlaceholder = 30201;
constexpr int TextResponsiblePlaceholder = 30202;
constexpr int TextCompanyPlaceholder = 30203;
constexpr int TextProjectNameLabel = 30204;
constexpr int TextResponsibleLabel = 30205;
constexpr int TextCompanyLabel = 30206;
constexpr int TextModeLabel = 30207;
constexpr int TextChangeStructureButton = 30208;
constexpr int TextChangeStructureTip = 30209;
constexpr int TextStructureTableTip = 30210;
constexpr int TextTrafficTableTip = 30211;
constexpr int TextTrafficFrame = 30212;
constexpr int TextSelectedLayerFrame = 30213;
constexpr int TextSummaryFrame = 30214;
constexpr int TextMenuAddLayer = 30215;
constexpr int TextMenuRemoveLayer = 30216;
constexpr int TextMenuDesignLayer = 30217;
constexpr int TextMenuChangeMaterial = 30218;
constexpr int TextMenuLayerProperties = 30219;
constexpr int TextAxleListTip = 30220;
constexpr int TextAxleInsert = 30221;
constexpr int TextAxleInsertTip = 30222;
constexpr int TextAxleRemove = 30223;
constexpr int TextAxleRemoveTip = 30224;
constexpr int TextAxleRemoveAllTip = 30225;
constexpr int TextVehicleFactorTotalTip = 30226;
constexpr int TextAxleTableTip = 30227;
constexpr int TextVehicleFactorTransport = 30228;
constexpr int TextVehicleFactorTransportTip = 30229;
constexpr int TextVehicleFactorExit = 30230;
constexpr int TextVehicleFactorExitTip = 30231;
constexpr int TextModelsTreeTip = 30232;
constexpr int TextModelsGridTip = 30233;
constexpr int TextModelsPictureFrame = 30234;
constexpr int TextMaterialListHeader = 30235;
constexpr int TextMaterialListTip = 30236;
constexpr int TextMaterialGridTip = 30237;
constexpr int TextMaterialSave = 30238;
constexpr int TextMaterialDelete = 30239;
constexpr int TextMaterialUpdate = 30240;
constexpr int TextStructureColumnLayer = 30241;
constexpr int TextStructureColumnType = 30242;
constexpr int TextStructureColumnPoisson = 30243;
constexpr int TextReportNotNewDesign = 30244;
constexpr int TextReportNotReinforcementDesign = 30245;
constexpr int TextReportNewDesign = 30246;
constexpr int TextReportNewAnalysis = 30247;
constexpr int TextReportReinforcementDesign = 30248;
constexpr int TextReportReinforcementAnalysis = 30249;
constexpr int TextReportDeflectionControl = 30250;
constexpr int TextReportDeflections = 30251;
constexpr int TextFallingWeightDeflectometer = 30252;
constexpr int TextReportCrackedAreaOverNew = 30253;
constexpr int TextReportCrackedAreaNew = 30254;
constexpr int TextReportRutOver = 30255;
constexpr int TextReportRut = 30256;
constexpr int TextReportCrackedAreaOverReinforcement = 30257;
constexpr int TextReportCrackedAreaReinforcement = 30258;
constexpr int TextAxleColumnAxle = 30259;
constexpr int TextAxleColumnConfiguration = 30260;
constexpr int TextAxleColumnWheels = 30261;
constexpr int TextAxleColumnShare = 30262;
constexpr int TextAxleColumnLoad = 30263;
constexpr int TextAxleColumnLoadFactor = 30264;
constexpr int TextAxleColumnVehicleFactor = 30265;
constexpr int TextRoadConditionExcellent = 30266;
constexpr int TextRoadConditionGood = 30267;
constexpr int TextRoadConditionFair = 30268;
constexpr int TextRoadConditionPoor = 30269;
constexpr int TextRoadConditionVeryPoor = 30270;
constexpr int TextAxleSingle = 30271;
constexpr int TextAxleTwoSingleSteering = 30272;
constexpr int TextAxleSingleDual = 30273;
constexpr int TextAxleTwoDual = 30274;
constexpr int TextAxleTandemDouble = 30275;
constexpr int TextAxleTandemTriple = 30276;
constexpr int TextAxleSpecial = 30277;
constexpr int TextAxleTwoSuperSingle = 30278;
constexpr int TextAxleThreeSuperSingle = 30279;
constexpr int TextAxleStandard = 30280;
constexpr int TextKeloExportWriteError = 30281;
constexpr int TextKeloExportStartError = 30282;
// Refused values, in a project file and in the input checks (patterns: the field's label and the
// value, after the layer or axle row where there is one).
constexpr int TextValueOutOfRangeIn = 30400;
constexpr int TextLayerValueOutOfRangeIn = 30401;
constexpr int TextAxleValueOutOfRangeIn = 30402;
constexpr int TextUnknownFamily = 30403;
constexpr int TextUnknownAxleType = 30404;
constexpr int TextLayerNotDesignable = 30405;
constexpr int TextNoLayerDesignable = 30406;
constexpr int TextFatigueLifeNotFinite = 30407;
// What a run ended by CodeNotFinite could not compute (patterns: the layer, the month).
constexpr int TextNotFiniteDamage = 30408;
constexpr int TextNotFiniteCrackedArea = 30409;
constexpr int TextNotFiniteRut = 30410;
constexpr int TextNotFiniteModulus = 30411;
// What is wrong with a damaged library, the second line of TextLibraryDamaged: an empty file, not
// a database, damaged pages, another error of SQLite (%1 its words), a missing table (%1), a
// missing column (%1 of table %2), a value of the wrong type (column %1 of table %2, the value
// %3, the material's COD %4).
constexpr int TextLibraryEmpty = 30420;
constexpr int TextLibraryNotADatabase = 30421;
constexpr int TextLibraryDamagedPages = 30422;
constexpr int TextLibraryReadError = 30423;
constexpr int TextLibraryMissingTable = 30424;
constexpr int TextLibraryMissingColumn = 30425;
constexpr int TextLibraryWrongValue = 30426;
// Batch mode, where nobody answers the start-up offers: the problem and what
// --restaurar-biblioteca would do. Damaged (as TextLibraryDamaged), a newer ".bak" (%1) beside
// the library in use (set aside as %2), a ".bak" without a library (%1).
constexpr int TextBatchLibraryDamaged = 30427;
constexpr int TextBatchBackupNewer = 30428;
constexpr int TextBatchBackupWithoutLibrary = 30429;
// What Kelo would refuse in the hand-over file: the first line, then the layer, load or point.
constexpr int TextKeloExportRefused = 30440;
constexpr int TextKeloRefusesModulus = 30441;
constexpr int TextKeloRefusesThickness = 30442;
constexpr int TextKeloRefusesBond = 30443;
constexpr int TextKeloRefusesPoisson = 30444;
constexpr int TextKeloRefusesDensity = 30445;
constexpr int TextKeloRefusesLoad = 30446;
constexpr int TextKeloRefusesSubgradeThickness = 30447;
constexpr int TextKeloRefusesPoint = 30448;
// Basins a back-analysis import leaves out: the heading, one line per basin (%s number, %d sensor,
// %s fault) and the faults ("blank|not a number|zero|negative").
constexpr int TextBackAnalysisSkippedBasins = 30470;
constexpr int TextBackAnalysisSkippedBasin = 30471;
constexpr int TextBackAnalysisDeflectionFaults = 30472;
// The input checks' line (%d the layer, %s the text) and their limit on the layers (%d).
constexpr int TextProblemLine = 30500;
constexpr int TextTooManyLayers = 30501;
// The summary's alert heading and the notes on the existing pavement of a reinforcement: the
// warning on crack reflection, the heading, the cracked area (%1.1f%%) with its advice and the
// crack-relief note, the condition (%s) with the IRI (%1.1f) and its advice and the milling
// note, the characteristic deflection (%1.1f) and the note on the base.
constexpr int TextAlertsHeading = 30502;
constexpr int TextOverlayReflectionWarning = 30503;
constexpr int TextOverlayExistingData = 30504;
constexpr int TextOverlayCrackedArea = 30505;
constexpr int TextOverlayCrackReflectionAdvice = 30506;
constexpr int TextOverlayCrackReliefNote = 30507;
constexpr int TextOverlayRoadCondition = 30508;
constexpr int TextOverlayIrregularityAdvice = 30509;
constexpr int TextOverlayMillingNote = 30510;
constexpr int TextOverlayDeflection = 30511;
constexpr int TextOverlayBaseNote = 30512;
// A project file refused: a layer's value that is not a number (%d the layer, %s the value's name,
// one of the parts of TextLayerValueNames), a mode without an analysis (%d), data after the end.
constexpr int TextLayerValueNotANumber = 30513;
constexpr int TextLayerValueNames = 30514;
constexpr int TextUnknownMode = 30515;
constexpr int TextDataAfterProject = 30516;
// A back-analysis layer whose kind names no material (%s the kind, %d the layer).
constexpr int TextBackAnalysisUnknownKind = 30517;
// Undo and redo.
// Undo and redo, and the recovery of an unsaved project (%s the time its copy was written).
constexpr int TextMenuUndo = 30700;
constexpr int TextMenuRedo = 30701;
constexpr int TextRecoverQuestion = 30702;
// The report's summary (the designed layer, its material, the thickness) and damage table.
constexpr int TextReportDesignedThickness = 30703;
constexpr int TextReportOverlayDiagnosis = 30704;
constexpr int TextReportYearlyDamageNote = 30705;

}  // namespace rodare
