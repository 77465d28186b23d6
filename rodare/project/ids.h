#pragma once
// Numbers shared by the project, its file and the materials library. Each is the number of the
// item's text in the design program's text table, which is why they are not small enums.

#include <QString>

namespace rodare {

// ProjectMode
constexpr int ModeNewPavement = 257;
constexpr int ModeLevelB = 258;
constexpr int ModeLevelC = 259;
constexpr int ModeReinforcement = 260;

// MaterialFamily
constexpr int FamilyVersionRow = 5000;  // not a material: the library's version row
constexpr int FamilyAsphaltConcrete = 5120;
constexpr int FamilyModifiedAsphalt = 5122;
constexpr int FamilyRubberAsphalt = 5124;
constexpr int FamilySma = 5126;
constexpr int FamilyCpa = 5128;
constexpr int FamilySurfaceTreatment = 5134;
constexpr int FamilyOtherAsphalt = 5135;
constexpr int FamilySoilImprovedCement = 5137;
constexpr int FamilySoilCement = 5138;
constexpr int FamilyBgtc = 5140;
constexpr int FamilyCcr = 5142;
constexpr int FamilyGranular = 5152;
constexpr int FamilyBgs = 5154;
constexpr int FamilyCrackRelief = 5158;
constexpr int FamilyLateriticSoil = 5160;
constexpr int FamilyFineSoil = 5162;
constexpr int FamilySubgrade = 5167;
constexpr int FamilyExistingAsphalt = 5168;
constexpr int FamilyExistingLayer = 5170;
constexpr int FamilyExistingSubgrade = 5171;

// SISTEMA of a library entry
constexpr int SystemProjectEntry = 1;
constexpr int SystemLibrary = 10;
constexpr int SystemUser = 100;
constexpr int SystemEditableLibrary = 110;

// ModulusModel
constexpr int ModulusLinear = 9984;
constexpr int ModulusDynamic = 9987;
constexpr int ModulusNonLinear = 9990;
constexpr int ModulusSigmoidal = 9993;
constexpr int ModulusNone = 9999;

// Performance-model types
constexpr int ModelAsphaltFatigue = 10240;
constexpr int ModelPermanentDeformation = 10243;
constexpr int ModelAgeing = 10246;
constexpr int ModelSubgradeStress = 10247;
constexpr int ModelFatigueCcr = 10251;
constexpr int ModelFatigueBgtc = 10252;
constexpr int ModelFatigueSoilCement = 10253;
constexpr int ModelNone = 10255;
constexpr int ModelFatigueCurve = 12000;

// ParamId: core parameters
constexpr int ParamThickness = 11296;
constexpr int ParamContact = 11297;
constexpr int ParamPoisson = 11300;
constexpr int ParamModulus = 11520;
constexpr int ParamK1 = 11521;
constexpr int ParamK2 = 11522;
constexpr int ParamK3 = 11523;
constexpr int ParamK4 = 11524;
constexpr int ParamEi = 11525;
constexpr int ParamEf = 11526;
constexpr int ParamSigmoidA = 11527;
constexpr int ParamSigmoidB = 11528;
constexpr int ParamModulusModel = 11530;

// ParamId: properties the program reads
constexpr int ParamDescription = 11264;
constexpr int ParamDensity = 11265;
constexpr int ParamTensileStrength = 11294;
constexpr int ParamMaterialName = 11302;
constexpr int ParamMilledThickness = 11303;
constexpr int ParamFieldThickness = 11304;
constexpr int ParamCrackedArea = 11305;
constexpr int ParamIri = 11306;
constexpr int ParamPavementAge = 11307;
constexpr int ParamCharacteristicDeflection = 11308;
constexpr int ParamModulusMin = 11538;
constexpr int ParamModulusMax = 11539;
constexpr int ParamModulusStdDev = 11540;
constexpr int ParamModulusCv = 11541;

// ParamId: model coefficients
constexpr int ParamUseInDesign = 11295;  // "Considerar no projeto:", "SIM" or "NÃO"
constexpr int ParamCoefK1 = 11553;       // k1 or psi1
constexpr int ParamCoefK2 = 11554;
constexpr int ParamCoefK3 = 11555;
constexpr int ParamCoefK4 = 11556;
constexpr int ParamFatigueK1 = 12001;
constexpr int ParamFatigueK2 = 12002;
constexpr int ParamFatigueK3 = 12003;
constexpr int ParamModelType = 12100;  // library row holding a block's model type

constexpr int BlankParamId = 11561;  // a free entry after a library load

// RoadClass
constexpr int RoadClassArterialPrincipal = 1753;
constexpr int RoadClassArterialPrimary = 1754;
constexpr int RoadClassArterialSecondary = 1755;
constexpr int RoadClassCollectorPrimary = 1756;
constexpr int RoadClassCollectorSecondary = 1757;
constexpr int RoadClassLocal = 1758;

// AxleType ids (numbers of their texts); a new project's axle mix starts with AxleSingleDual.
constexpr int AxleSingle = 2976;
constexpr int AxleTwoSingleSteering = 2977;
constexpr int AxleSingleDual = 2978;
constexpr int AxleTwoDual = 2979;
constexpr int AxleTandemDouble = 2980;
constexpr int AxleTandemTriple = 2981;
constexpr int AxleSpecial = 2982;
constexpr int AxleTwoSuperSingle = 2994;
constexpr int AxleThreeSuperSingle = 2995;
constexpr int AxleStandard = 3001;

// Library version this program writes and expects
constexpr int LibraryVersion = 1100;

// Layer slots of a project, and how many of them a reset clears
constexpr int LayerSlots = 12;
constexpr int ClearedSlots = 8;
constexpr int ListEntries = 20;
constexpr int AxleRows = 100;

// Library CODs the program relies on
constexpr int CodAsphaltConcrete = 11;
constexpr int CodGranularBase = 95;
constexpr int CodSubBase = 121;
constexpr int CodSubgrade = 131;
constexpr int CodExistingAsphalt = 140;
constexpr int CodExistingGranular = 141;
constexpr int CodExistingSoil = 142;
constexpr int CodExistingStabilized = 143;
constexpr int CodExistingSubgrade = 144;
constexpr int CodExistingLowerAsphalt = 145;
constexpr int CodCrackRelief = 101;

// Values of a model block's "Considerar no projeto:" switch.
inline const QString SwitchYes = QStringLiteral("SIM");
inline const QString SwitchNo = QStringLiteral("NÃO");

}  // namespace rodare
