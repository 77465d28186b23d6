#include "rodare/project/backanalysis_import.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <optional>
#include <random>
#include <vector>

#include "common/archive.h"
#include "common/ptbr.h"
#include "records/section_statistics.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

const QString kAsphalt = QStringLiteral("Camadas Asfálticas");
const QString kGranular = QStringLiteral("Camadas Granulares");
const QString kSoil = QStringLiteral("Camadas em Solos Naturais");
const QString kSubgrade = QStringLiteral("Subleito");
const QString kBonded = QStringLiteral("ADERIDO");
const QString kUnbonded = QStringLiteral("NÃO ADERIDO");

QString data(const char* name) { return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name; }

struct Layer {
    QString kind, thickness, modulus, poisson, interface;
};

QString structureOf(const QList<Layer>& layers) {
    QString s = QString::number(layers.size()) + u';';
    int n = 0;
    for (const Layer& l : layers)
        s += QString::number(++n) + u';' + l.kind + u';' + l.thickness + u';' + l.modulus + u';' +
             l.poisson + u';' + l.interface + u';';
    return s;
}

struct Basin {
    QString load, deflection, structure;
};

// The basin's CSV line: label, temperatures, load, station, offset, lane, path, deflections.
QString sourceLine(const Basin& b) {
    return QStringLiteral("E;25,0;31,0;") + b.load + QStringLiteral(";100;0;Direita;Externa;") +
           b.deflection + QStringLiteral(";300;250;180;130");
}

QByteArray bacBytes(const QList<Basin>& basins, std::optional<int32_t> declaredCount = {}) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    ArchiveWriter w(buf);
    w.writeInt32(1010);
    w.writeString(QStringLiteral("Trecho"));
    w.writeString(QStringLiteral("15,0"));
    w.writeInt32(5);
    w.writeInt32(3);
    w.writeInt32(declaredCount.value_or(static_cast<int32_t>(basins.size())));
    for (const char* d : {"0", "20", "30", "45", "60", "", "", "", ""})
        w.writeString(QString::fromLatin1(d));
    int n = 0;
    for (const Basin& b : basins) {
        w.writeInt32(0);
        ++n;
        w.writeString(QString::number(n) + QStringLiteral("|Estaca: 100 + 0m|Direita|Externa|") +
                      sourceLine(b) + QStringLiteral("||") + b.structure + u'|');
    }
    return bytes;
}

BackAnalysisRead readBytes(const QByteArray& bytes, BackAnalysisSection& out) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    return ReadBackAnalysisSection(buf, out);
}

const QList<Layer> kThreeLayers = {{kAsphalt, "10,0", "5000", "0,30", kUnbonded},
                                   {kGranular, "20,0", "400", "0,40", kUnbonded},
                                   {kSubgrade, "0", "150", "0,45", "-"}};

}  // namespace

TEST(rodare_project_BackAnalysisRead, OneBasinHasNoDeviationAndItsOwnDeflection) {
    BackAnalysisSection s;
    ASSERT_EQ(readBytes(bacBytes({{"8000,00", "500", structureOf(kThreeLayers)}}), s),
              BackAnalysisRead::Ok);
    EXPECT_EQ(s.basinCount, 1);
    EXPECT_DOUBLE_EQ(s.meanDeflection, 250);
    EXPECT_DOUBLE_EQ(s.deflectionStdDev, 0);
    ASSERT_EQ(s.layers.size(), 3);
    EXPECT_EQ(s.projectLayerCount(), 4);
    const int codes[] = {145, 141, 144};
    const double moduli[] = {5000, 400, 150};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.layers[k].libraryCode, codes[k]);
        EXPECT_DOUBLE_EQ(s.layers[k].modulus, moduli[k]);
        EXPECT_DOUBLE_EQ(s.layers[k].minModulus, moduli[k]);
        EXPECT_DOUBLE_EQ(s.layers[k].maxModulus, moduli[k]);
        EXPECT_DOUBLE_EQ(s.layers[k].modulusStdDev, 0);
        EXPECT_DOUBLE_EQ(s.layers[k].characteristicDeflection, 250);
    }
    EXPECT_FALSE(s.dispersed());
}

TEST(rodare_project_BackAnalysisRead, DeflectionsAreBroughtToTheStandardLoad) {
    struct Case {
        const char* load;
        const char* deflection;
        double normalised;
    };
    const Case cases[] = {
        {"4000,00", "500", 500}, {"8000,00", "500", 250}, {"2000", "412,5", 825}, {"0", "500", 500},
        {"", "500", 500},        {"5000.9", "500", 400},  // read to the dot
    };
    for (const Case& c : cases) {
        BackAnalysisSection s;
        ASSERT_EQ(readBytes(bacBytes({{c.load, c.deflection, structureOf(kThreeLayers)}}), s),
                  BackAnalysisRead::Ok)
            << c.load;
        EXPECT_DOUBLE_EQ(s.meanDeflection, c.normalised) << c.load;
    }
}

// A structure cell holds the number the back-analysis searched with: a dot groups thousands
// ("4.870" is 4870 MPa) or, alone, is the decimal mark ("12.5" cm), as the structure grid reads it.
TEST(rodare_project_BackAnalysisRead, StructureNumbersAreTheOnesTheBackAnalysisUsed) {
    const QList<Layer> typed = {{kAsphalt, "12.5", "4.870", "0,30", kUnbonded},
                                {kGranular, "20,0", "1.250,5", "0.40", kUnbonded},
                                {kSubgrade, "0", "150", "0,45", "-"}};
    BackAnalysisSection s;
    ASSERT_EQ(readBytes(bacBytes({{"4000,00", "500", structureOf(typed)}}), s),
              BackAnalysisRead::Ok);
    ASSERT_EQ(s.layers.size(), 3);
    EXPECT_DOUBLE_EQ(s.layers[0].thickness, 12.5);
    EXPECT_DOUBLE_EQ(s.layers[0].modulus, 4870);
    EXPECT_DOUBLE_EQ(s.layers[1].modulus, 1250.5);
    EXPECT_DOUBLE_EQ(s.layers[1].poisson, 0.4);
}

TEST(rodare_project_BackAnalysisRead, SectionStatisticsByHand) {
    QFile f(data("section_three_basins_loads_4000_8000_5000.bac"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    BackAnalysisSection s;
    ASSERT_EQ(ReadBackAnalysisSection(f, s), BackAnalysisRead::Ok);
    // Normalised deflections 400, 500, 600: mean 500, sample deviation 100.
    EXPECT_EQ(s.basinCount, 3);
    EXPECT_DOUBLE_EQ(s.meanDeflection, 500);
    EXPECT_DOUBLE_EQ(s.deflectionStdDev, 100);
    ASSERT_EQ(s.layers.size(), 3);
    struct Expected {
        int code;
        double h, hSd, e, eSd, eMin, eMax, nu;
    };
    const Expected ex[] = {{145, 10, 1, 5000, 1000, 4000, 6000, 0.30},
                           {141, 20, 0, 400, 100, 300, 500, 0.40},
                           {144, 0, 0, 150, 10, 140, 160, 0.45}};
    for (int k = 0; k < 3; ++k) {
        const ImportedLayer& l = s.layers[k];
        EXPECT_EQ(l.libraryCode, ex[k].code) << k;
        EXPECT_NEAR(l.thickness, ex[k].h, 1e-12) << k;
        EXPECT_NEAR(s.thicknessStdDev[k], ex[k].hSd, 1e-12) << k;
        EXPECT_NEAR(l.modulus, ex[k].e, 1e-9) << k;
        EXPECT_NEAR(l.modulusStdDev, ex[k].eSd, 1e-9) << k;
        EXPECT_DOUBLE_EQ(l.minModulus, ex[k].eMin) << k;
        EXPECT_DOUBLE_EQ(l.maxModulus, ex[k].eMax) << k;
        EXPECT_NEAR(l.poisson, ex[k].nu, 1e-12) << k;
        EXPECT_NEAR(s.poissonStdDev[k], 0, 1e-12) << k;
        EXPECT_EQ(l.bonded, 0) << k;
        EXPECT_DOUBLE_EQ(l.characteristicDeflection, 600) << k;
    }
    // The largest variation is the granular modulus, 25 %.
    EXPECT_FALSE(s.dispersed());
}

TEST(rodare_project_BackAnalysisRead, SegmentsThatAreNotHomogeneous) {
    const QString three = structureOf(kThreeLayers);
    QList<Layer> four = kThreeLayers;
    four.insert(2, {kSoil, "20,0", "200", "0,45", kUnbonded});
    QList<Layer> bondedTop = kThreeLayers;
    bondedTop[0].interface = kBonded;
    QList<Layer> nine;
    for (int k = 0; k < 8; ++k) nine << Layer{kGranular, "10,0", "300", "0,35", kUnbonded};
    nine << Layer{kSubgrade, "0", "100", "0,45", "-"};
    QList<Layer> eight = nine.mid(1);
    // Curvalis keeps up to 300 basins in a section.
    const QList<Basin> many(301, Basin{"4000", "500", three});

    struct Case {
        const char* what;
        QByteArray bytes;
        BackAnalysisRead expected;
    };
    const Case cases[] = {
        {"second basin without structure", bacBytes({{"4000", "500", three}, {"4000", "500", ""}}),
         BackAnalysisRead::NotHomogeneous},
        {"first basin without structure", bacBytes({{"4000", "500", ""}, {"4000", "500", three}}),
         BackAnalysisRead::NotHomogeneous},
        {"only a subgrade",
         bacBytes({{"4000", "500", structureOf({{kSubgrade, "0", "150", "0,45", "-"}})}}),
         BackAnalysisRead::NotHomogeneous},
        {"three then four layers",
         bacBytes({{"4000", "500", three}, {"4000", "500", structureOf(four)}}),
         BackAnalysisRead::NotHomogeneous},
        {"bond differs",
         bacBytes({{"4000", "500", three}, {"4000", "500", structureOf(bondedTop)}}),
         BackAnalysisRead::NotHomogeneous},
        {"nine layers", bacBytes({{"4000", "500", structureOf(nine)}}),
         BackAnalysisRead::NotHomogeneous},
        {"eight layers", bacBytes({{"4000", "500", structureOf(eight)}}), BackAnalysisRead::Ok},
        {"301 basins", bacBytes(many), BackAnalysisRead::Damaged},
        {"300 basins", bacBytes(many.mid(1)), BackAnalysisRead::Ok},
        {"201 basins", bacBytes(many.mid(100)), BackAnalysisRead::Ok},
        {"no basin", bacBytes({}), BackAnalysisRead::NotHomogeneous},
        {"negative count", bacBytes({}, -3), BackAnalysisRead::Damaged},
        {"count beyond the records", bacBytes({{"4000", "500", three}}, 2),
         BackAnalysisRead::Damaged},
        {"count below the records", bacBytes({{"4000", "500", three}, {"4000", "500", three}}, 1),
         BackAnalysisRead::Damaged},
    };
    for (const Case& c : cases) {
        BackAnalysisSection s;
        s.basinCount = -7;
        EXPECT_EQ(readBytes(c.bytes, s), c.expected) << c.what;
        if (c.expected != BackAnalysisRead::Ok) {
            EXPECT_EQ(s.basinCount, -7) << c.what;
        }
    }
}

TEST(rodare_project_BackAnalysisRead, KindsGiveLibraryCodes) {
    const QList<Layer> layers = {
        {kGranular, "10,0", "3000", "0,30", kUnbonded},
        {QStringLiteral("Tratamento Superficial"), "2,0", "2000", "0,30", kUnbonded},
        {QStringLiteral("Camadas Estabilizadas"), "15,0", "8000", "0,20", kUnbonded},
        {kSoil, "20,0", "200", "0,45", kUnbonded},
        {kSubgrade, "20,0", "180", "0,45", kUnbonded},
        {kAsphalt, "0", "150", "0,45", "-"}};
    BackAnalysisSection s;
    ASSERT_EQ(readBytes(bacBytes({{"4000", "500", structureOf(layers)}}), s), BackAnalysisRead::Ok);
    // The first layer is asphalt and the last the subgrade whatever they are called.
    const int codes[] = {145, 145, 143, 142, 144, 144};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.layers[k].libraryCode, codes[k]) << k;
    ASSERT_EQ(s.unknownKinds.size(), 1);
    EXPECT_EQ(s.unknownKinds[0].first, 2);
    EXPECT_EQ(s.unknownKinds[0].second, QStringLiteral("Tratamento Superficial"));
}

TEST(rodare_project_BackAnalysisRead, DispersionAboveThirtyPercent) {
    struct Case {
        const char* what;
        int layer;       // which layer of the second basin changes
        Layer second;    // its values in the second basin
        const char* d2;  // second basin's deflection at 4000 kgf
        bool dispersed;
    };
    // Two values a and b: deviation |a − b| / √2, mean (a + b) / 2.
    const Case cases[] = {
        {"same basins", 0, kThreeLayers[0], "500", false},
        // 5000 and 3000: 1414,2 / 4000 = 35 %
        {"modulus", 0, {kAsphalt, "10,0", "3000", "0,30", kUnbonded}, "500", true},
        // 5000 and 3500: 1060,7 / 4250 = 25 %
        {"modulus within", 0, {kAsphalt, "10,0", "3500", "0,30", kUnbonded}, "500", false},
        // 10 and 5: 3,54 / 7,5 = 47 %
        {"thickness", 0, {kAsphalt, "5,0", "5000", "0,30", kUnbonded}, "500", true},
        // 0,40 and 0,20: 0,141 / 0,30 = 47 %
        {"poisson", 1, {kGranular, "20,0", "400", "0,20", kUnbonded}, "500", true},
        // 500 and 250: 176,8 / 375 = 47 %
        {"deflection", 0, kThreeLayers[0], "250", true},
        // 500 and 350: 106,1 / 425 = 25 %
        {"deflection within", 0, kThreeLayers[0], "350", false},
    };
    for (const Case& c : cases) {
        QList<Layer> other = kThreeLayers;
        other[c.layer] = c.second;
        BackAnalysisSection s;
        ASSERT_EQ(readBytes(bacBytes({{"4000", "500", structureOf(kThreeLayers)},
                                      {"4000", c.d2, structureOf(other)}}),
                            s),
                  BackAnalysisRead::Ok)
            << c.what;
        EXPECT_EQ(s.dispersed(), c.dispersed) << c.what;
    }
}

namespace {
struct rodare_project_BackAnalysisImport : ::testing::Test {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};
    const UserIdentity identity{QStringLiteral("Ana"), QStringLiteral("TRIVEL")};

    QString writeBac(const QByteArray& bytes) {
        const QString path = lib.dir.filePath(QStringLiteral("secao.bac"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    Project freshReinforcement() {
        Project p;
        ScriptedPrompter quiet;
        MaterialsLibrary lib2{lib.paths.workingFile, quiet};
        ResetForNewProject(p, ModeReinforcement, lib2, identity);
        return p;
    }
};
}  // namespace

TEST_F(rodare_project_BackAnalysisImport, BuildsTheReinforcementProject) {
    struct DialogPrompter : ScriptedPrompter {
        QStringList asked;
        QString openFileName(const QString& f, const QString& e, const QString& n) override {
            asked << f << e << n;
            return ScriptedPrompter::openFileName(f, e, n);
        }
    } dialog;
    Project p;
    p.projectName = QStringLiteral("anterior");
    p.layerCount = 6;
    dialog.fileNames.push_back(u'"' + data("section_three_basins_loads_4000_8000_5000.bac") + u'"');
    ASSERT_EQ(ImportBackAnalysis(p, library, identity, dialog), BackAnalysisImport::Imported);
    EXPECT_TRUE(dialog.shown.empty()) << dialog.texts().join(u'\n').toStdString();
    EXPECT_EQ(dialog.asked,
              (QStringList{QStringLiteral("Arquivos de Bacias do Curvalis (*.bac)|*.bac|"),
                           QStringLiteral("bac"), QStringLiteral("*.bac")}));

    EXPECT_EQ(p.mode, ModeReinforcement);
    EXPECT_TRUE(p.projectName.isEmpty());
    EXPECT_EQ(p.responsible, QStringLiteral("Ana"));
    ASSERT_EQ(p.layerCount, 4);
    const int cods[] = {11, 140, 141, 144};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(p.layers[s].cod(), cods[s]) << s;
    // The overlay keeps the library's values.
    EXPECT_DOUBLE_EQ(p.layers[0].thickness, 10);
    EXPECT_DOUBLE_EQ(p.layers[0].modulus, 5500);
    EXPECT_EQ(p.layers[0].contact, 0);
    const double h[] = {10, 20, 0}, e[] = {5000, 400, 150}, nu[] = {0.30, 0.40, 0.45};
    const char* minimum[] = {"4000", "300", "140"};
    const char* maximum[] = {"6000", "500", "160"};
    const char* deviation[] = {"1000", "100", "10"};
    const char* variation[] = {"20,0", "25,0", "6,7"};
    for (int k = 0; k < 3; ++k) {
        const PavementLayer& l = p.layers[k + 1];
        EXPECT_NEAR(l.thickness, h[k], 1e-12) << k;
        EXPECT_NEAR(l.modulus, e[k], 1e-9) << k;
        EXPECT_NEAR(l.poisson, nu[k], 1e-12) << k;
        EXPECT_EQ(l.contact, 0) << k;
        EXPECT_EQ(l.properties.value(ParamModulusMin), QString::fromLatin1(minimum[k])) << k;
        EXPECT_EQ(l.properties.value(ParamModulusMax), QString::fromLatin1(maximum[k])) << k;
        EXPECT_EQ(l.properties.value(ParamModulusStdDev), QString::fromLatin1(deviation[k])) << k;
        EXPECT_EQ(l.properties.value(ParamModulusCv), QString::fromLatin1(variation[k])) << k;
    }
    const PropertyList& top = p.layers[1].properties;
    EXPECT_EQ(top.value(ParamFieldThickness), QStringLiteral("10,0"));
    EXPECT_EQ(top.value(ParamMilledThickness), QStringLiteral("0,0"));
    // 600 µm is 60 hundredths of a millimetre.
    EXPECT_EQ(top.value(ParamCharacteristicDeflection), QStringLiteral("60"));
    // Only the top existing layer carries the field values.
    EXPECT_EQ(p.layers[2].properties.position(ParamCharacteristicDeflection), -1);
    EXPECT_EQ(p.layers[4], PavementLayer{}) << "the reset's fourth layer is gone";
    EXPECT_EQ(p.layers[5], PavementLayer{});
    EXPECT_EQ(p.designedLayer, 1);
}

TEST_F(rodare_project_BackAnalysisImport, BondingRule) {
    const QString asphalt = kAsphalt;
    struct Case {
        const char* what;
        QList<Layer> layers;
        bool accepted;
    };
    const Layer granular{kGranular, "20,0", "400", "0,40", kUnbonded};
    const Layer subgrade{kSubgrade, "0", "150", "0,45", "-"};
    const Case cases[] = {
        {"two asphalt bonded over granular",
         {{asphalt, "5,0", "4000", "0,30", kBonded},
          {asphalt, "8,0", "3000", "0,30", kUnbonded},
          granular,
          subgrade},
         true},
        {"two asphalt unbonded",
         {{asphalt, "5,0", "4000", "0,30", kUnbonded},
          {asphalt, "8,0", "3000", "0,30", kUnbonded},
          granular,
          subgrade},
         false},
        {"asphalt bonded to granular",
         {{asphalt, "5,0", "4000", "0,30", kBonded},
          {asphalt, "8,0", "3000", "0,30", kBonded},
          granular,
          subgrade},
         false},
        {"single asphalt bonded to granular",
         {{asphalt, "5,0", "4000", "0,30", kBonded}, granular, subgrade},
         false},
        {"first layer named granular, bonded to asphalt",
         {{kGranular, "5,0", "4000", "0,30", kBonded},
          {asphalt, "8,0", "3000", "0,30", kUnbonded},
          granular,
          subgrade},
         true},
        {"first layer named granular, unbonded to asphalt",
         {{kGranular, "5,0", "4000", "0,30", kUnbonded},
          {asphalt, "8,0", "3000", "0,30", kUnbonded},
          granular,
          subgrade},
         false},
        {"granular bonded to the subgrade",
         {{asphalt, "5,0", "4000", "0,30", kUnbonded},
          {kGranular, "20,0", "400", "0,40", kBonded},
          subgrade},
         false},
    };
    const Project reset = freshReinforcement();
    for (const Case& c : cases) {
        prompter.shown.clear();
        Project p;
        const QString path = writeBac(bacBytes({{"4000", "500", structureOf(c.layers)}}));
        const BackAnalysisImport r = ImportBackAnalysis(p, library, identity, prompter, path);
        if (c.accepted) {
            EXPECT_EQ(r, BackAnalysisImport::Imported) << c.what;
            EXPECT_TRUE(prompter.shown.empty()) << c.what;
            ASSERT_EQ(p.layerCount, static_cast<int>(c.layers.size()) + 1) << c.what;
            EXPECT_EQ(p.layers[1].cod(), 140) << c.what;
            for (qsizetype k = 0; k + 1 < c.layers.size(); ++k)
                EXPECT_EQ(p.layers[k + 1].contact, c.layers[k].interface == kBonded ? 1 : 0)
                    << c.what << " layer " << k + 1;
        } else {
            EXPECT_EQ(r, BackAnalysisImport::Refused) << c.what;
            ASSERT_EQ(prompter.shown.size(), 1u) << c.what;
            EXPECT_EQ(prompter.shown[0].text,
                      QStringLiteral("A condição de aderência entre camadas utilizada na "
                                     "retroanálise não é compatível com o modelo utilizado no "
                                     "Rodare.\nA retroanálise não será importada!"));
            EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
            EXPECT_EQ(p, reset) << c.what;
        }
    }
}

TEST_F(rodare_project_BackAnalysisImport, FirstLayerNamedGranularIsFilledFromTheTopMaterial) {
    const QList<Layer> layers = {{kGranular, "12,0", "3500", "0,30", kUnbonded},
                                 {kSoil, "20,0", "200", "0,45", kUnbonded},
                                 {kSubgrade, "0", "120", "0,45", "-"}};
    Project p;
    const QString path = writeBac(bacBytes({{"4000", "480", structureOf(layers)}}));
    ASSERT_EQ(ImportBackAnalysis(p, library, identity, prompter, path),
              BackAnalysisImport::Imported);
    const int cods[] = {11, 140, 142, 144};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(p.layers[s].cod(), cods[s]) << s;
    EXPECT_EQ(p.layers[1].family, FamilyExistingAsphalt);
    EXPECT_DOUBLE_EQ(p.layers[1].modulus, 3500);
    EXPECT_EQ(p.layers[1].properties.value(ParamFieldThickness), QStringLiteral("12,0"));
    // One basin: 480 µm, 48 hundredths, and no deviation.
    EXPECT_EQ(p.layers[1].properties.value(ParamCharacteristicDeflection), QStringLiteral("48"));
    EXPECT_EQ(p.layers[1].properties.value(ParamModulusStdDev), QStringLiteral("0"));
    EXPECT_EQ(p.layers[1].properties.value(ParamModulusCv), QStringLiteral("0,0"));
}

TEST_F(rodare_project_BackAnalysisImport, UnknownKindIsAsphaltAndTheUserIsTold) {
    const QList<Layer> layers = {
        {kAsphalt, "4,0", "4000", "0,30", kBonded},
        {QStringLiteral("Tratamento Superficial"), "2,0", "2000", "0,30", kUnbonded},
        {kGranular, "20,0", "400", "0,40", kUnbonded},
        {kSubgrade, "0", "150", "0,45", "-"}};
    Project p;
    const QString path = writeBac(bacBytes({{"4000", "500", structureOf(layers)}}));
    ASSERT_EQ(ImportBackAnalysis(p, library, identity, prompter, path),
              BackAnalysisImport::Imported);
    ASSERT_EQ(prompter.texts(),
              QStringList{QStringLiteral(
                  "O material \"Tratamento Superficial\" da camada 2 não corresponde a nenhum "
                  "material do Rodare.\nA camada será importada como camada asfáltica.")});
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(p.layers[2].cod(), 145);
    EXPECT_DOUBLE_EQ(p.layers[2].thickness, 2);
}

TEST_F(rodare_project_BackAnalysisImport, FailuresLeaveTheResetProjectWithTheirMessage) {
    using P = Prompter;
    QList<Layer> softer = kThreeLayers;
    softer[0].modulus = QStringLiteral("3000");
    const QByteArray dispersed = bacBytes(
        {{"4000", "500", structureOf(kThreeLayers)}, {"4000", "500", structureOf(softer)}});
    const QString question = QStringLiteral(
        "Os coeficientes de variação dos parâmetros (MR, espessura ou coeficiente de poisson) "
        "estão acima de 30%!\r\nDeseja continuar assim mesmo?");
    struct Case {
        const char* what;
        QString path;  // empty: the dialog is cancelled
        std::deque<P::Answer> answers;
        QStringList texts;
        P::Icon lastIcon;
        BackAnalysisImport result;
    };
    const QString dispersedPath = writeBac(dispersed);
    const Case cases[] = {
        {"dialog cancelled", {}, {}, {}, P::Icon::None, BackAnalysisImport::Cancelled},
        {"missing file",
         lib.dir.filePath(QStringLiteral("nao_existe.bac")),
         {},
         {QStringLiteral(
             "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro programa.")},
         P::Icon::Error,
         BackAnalysisImport::Refused},
        {"version 1011",
         data("section_version_1011.bac"),
         {},
         {QStringLiteral("Arquivo não reconhecido por essa versão do Curvalis!")},
         P::Icon::Warning,
         BackAnalysisImport::Refused},
        {"truncated",
         data("section_truncated_in_third_record.bac"),
         {},
         {QStringLiteral(
             "O Rodare não reconheceu esse arquivo!\r\nEsse arquivo não tem um formato válido!")},
         P::Icon::Warning,
         BackAnalysisImport::Refused},
        {"dispersed, No",
         dispersedPath,
         {P::Answer::No},
         {question, QStringLiteral("A retroanálise não pode ser importada porque a estrutura "
                                   "parece não corresponder a um segmento homogêneo!")},
         P::Icon::Warning,
         BackAnalysisImport::Refused},
    };
    const Project reset = freshReinforcement();
    for (const Case& c : cases) {
        prompter.shown.clear();
        prompter.answers = c.answers;
        if (!c.path.isEmpty()) prompter.fileNames.push_back(c.path);
        Project p;
        p.projectName = QStringLiteral("anterior");
        EXPECT_EQ(ImportBackAnalysis(p, library, identity, prompter), c.result) << c.what;
        EXPECT_EQ(prompter.texts(), c.texts) << c.what;
        if (!prompter.shown.empty()) {
            EXPECT_EQ(prompter.shown.back().icon, c.lastIcon) << c.what;
        }
        EXPECT_EQ(p, reset) << c.what;
    }

    // The question's own form, and Yes goes on.
    prompter.shown.clear();
    prompter.answers = {P::Answer::Yes};
    Project p;
    EXPECT_EQ(ImportBackAnalysis(p, library, identity, prompter, dispersedPath),
              BackAnalysisImport::Imported);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, question);
    EXPECT_EQ(prompter.shown[0].icon, P::Icon::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, P::Buttons::YesNo);
    EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("Aviso"));
    // 5000 and 3000: mean 4000, deviation 1414,2, 35,4 %.
    EXPECT_EQ(p.layers[1].properties.value(ParamModulusStdDev), QStringLiteral("1414"));
    EXPECT_EQ(p.layers[1].properties.value(ParamModulusCv), QStringLiteral("35,4"));
}

TEST_F(rodare_project_BackAnalysisImport, FileWrittenByCurvalis) {
    // Curvalis's shipped template, searched in batch mode and saved: five basins of 9 sensors.
    Project p;
    const QString path = data("section_template_written_by_curvalis.bac");
    ASSERT_EQ(ImportBackAnalysis(p, library, identity, prompter, path),
              BackAnalysisImport::Imported);
    EXPECT_TRUE(prompter.shown.empty());
    ASSERT_EQ(p.layerCount, 4);
    // Moduli 12264, 10607, 13496, 9598, 11407 / 87, 79, 92, 79, 86 / 181, 171, 187, 166, 177.
    EXPECT_NEAR(p.layers[1].modulus, 11474.4, 1e-9);
    EXPECT_NEAR(p.layers[2].modulus, 84.6, 1e-9);
    EXPECT_NEAR(p.layers[3].modulus, 176.4, 1e-9);
    const char* deviation[] = {"1499", "6", "8"};
    const char* variation[] = {"13,1", "6,6", "4,7"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p.layers[k + 1].properties.value(ParamModulusStdDev),
                  QString::fromLatin1(deviation[k]));
        EXPECT_EQ(p.layers[k + 1].properties.value(ParamModulusCv),
                  QString::fromLatin1(variation[k]));
    }
    // 4000 / P · d over 412 µm at 4105,3 kgf, 455 at 4098,7, 389 at 4112,0, 478 at 4087,6 and
    // 431 at 4120,9: mean 422,00, deviation 35,06, characteristic 457,06 µm.
    EXPECT_EQ(p.layers[1].properties.value(ParamCharacteristicDeflection), QStringLiteral("46"));
}

// A byte flipped in a structure text moves every later cell one column ("0,40" stands as a
// modulus): read as Curvalis writes it, the file is damaged, not a section with odd moduli.
TEST_F(rodare_project_BackAnalysisImport, AStructureThatDoesNotParseIsADamagedFile) {
    Project p;
    p.projectName = QStringLiteral("anterior");
    EXPECT_EQ(ImportBackAnalysis(p, library, identity, prompter,
                                 data("section_separator_flipped_in_second_basin.bac")),
              BackAnalysisImport::Refused);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("O Rodare não reconheceu esse "
                                                           "arquivo!\r\nEsse arquivo não tem um "
                                                           "formato válido!")});
    EXPECT_EQ(p, freshReinforcement());
}

// A basin whose sensor 2 reads -250 µm was fitted and saved by an earlier Curvalis: whatever was
// fitted to it is no result, so the section is the other three basins, and the user is told.
TEST_F(rodare_project_BackAnalysisImport, ABasinWithANegativeDeflectionTakesNoPart) {
    const QString path = data("section_fourth_basin_negative_deflection.bac");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    BackAnalysisSection s;
    ASSERT_EQ(ReadBackAnalysisSection(f, s), BackAnalysisRead::Ok);
    // The three basins of section_three_basins_loads_4000_8000_5000.bac: normalised deflections
    // 400, 500, 600 and moduli 4000/5000/6000, 300/400/500, 140/150/160.
    EXPECT_EQ(s.basinCount, 3);
    EXPECT_DOUBLE_EQ(s.meanDeflection, 500);
    EXPECT_DOUBLE_EQ(s.deflectionStdDev, 100);
    ASSERT_EQ(s.layers.size(), 3);
    const double moduli[] = {5000, 400, 150}, highest[] = {6000, 500, 160};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(s.layers[k].modulus, moduli[k], 1e-9) << k;
        EXPECT_DOUBLE_EQ(s.layers[k].maxModulus, highest[k]) << k;
    }
    EXPECT_NEAR(s.layers[0].thickness, 10, 1e-12);
    ASSERT_EQ(s.skippedBasins.size(), 1);
    EXPECT_EQ(s.skippedBasins[0].first, QStringLiteral("4"));

    Project p;
    EXPECT_EQ(ImportBackAnalysis(p, library, identity, prompter, path),
              BackAnalysisImport::Imported);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("As bacias abaixo ficam fora da importação, porque suas "
                                         "deflexões medidas não podem ser retroanalisadas:\nBacia "
                                         "4: deflexão do sensor 2 negativa")});
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_NEAR(p.layers[1].modulus, 5000, 1e-9);
    EXPECT_NEAR(p.layers[1].thickness, 10, 1e-12);
    // Characteristic deflection 500 + 100 µm, in hundredths of a millimetre.
    EXPECT_EQ(p.layers[1].properties.value(ParamCharacteristicDeflection), QStringLiteral("60"));
}

// Only basins of unusable deflections: nothing to average.
TEST(rodare_project_BackAnalysisRead, NoBasinThatCanBeBackAnalysedIsNoSection) {
    for (const char* d : {"0", "-400", "", "abc"}) {
        BackAnalysisSection s;
        EXPECT_EQ(readBytes(bacBytes({{"4000", d, structureOf(kThreeLayers)}}), s),
                  BackAnalysisRead::NotHomogeneous)
            << d;
    }
}

// The import's figures are those of the statistics both programs share, bit for bit, on sections
// of uneven loads, deflections and moduli.
TEST(rodare_project_BackAnalysisRead, SectionFiguresAreTheSharedStatistics) {
    std::mt19937 random(25);
    const auto between = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (const int count : {1, 2, 7, 40, 300}) {
        QList<Basin> basins;
        std::vector<records::SectionBasin> values;
        std::vector<double> thickness, poisson;
        for (int j = 0; j < count; ++j) {
            const QString load = ptbr::format("%1.2f", between(3700, 4500));
            const QString d0 = ptbr::format("%1.1f", between(250, 900));
            const QList<Layer> layers = {
                {kAsphalt, ptbr::format("%1.1f", between(5, 12)),
                 ptbr::format("%1.0f", between(1500, 9000)), "0,30", kUnbonded},
                {kGranular, "20,0", ptbr::format("%1.0f", between(120, 600)),
                 ptbr::format("%1.2f", between(0.33, 0.42)), kUnbonded},
                {kSubgrade, "0", ptbr::format("%1.0f", between(50, 250)), "0,45", "-"}};
            basins << Basin{load, d0, structureOf(layers)};
            records::SectionBasin b{ptbr::parseNumber(d0), ptbr::parseNumber(load), {}};
            for (const Layer& l : layers) b.moduli.push_back(ptbr::parseNumber(l.modulus));
            values.push_back(b);
            thickness.push_back(ptbr::parseNumber(layers[0].thickness));
            poisson.push_back(ptbr::parseNumber(layers[1].poisson));
        }
        BackAnalysisSection s;
        ASSERT_EQ(readBytes(bacBytes(basins), s), BackAnalysisRead::Ok) << count;
        const records::SectionStatistics shared =
            records::SectionStatisticsOf(values, BackAnalysisStandardLoad);
        EXPECT_EQ(s.basinCount, shared.basinCount) << count;
        EXPECT_EQ(s.meanDeflection, shared.deflection.mean) << count;
        EXPECT_EQ(s.deflectionStdDev, shared.deflection.stdDev) << count;
        ASSERT_EQ(s.layers.size(), 3) << count;
        for (int k = 0; k < 3; ++k) {
            const records::SampleStatistics& e = shared.moduli[static_cast<size_t>(k)];
            EXPECT_EQ(s.layers[k].modulus, e.mean) << count << " layer " << k;
            EXPECT_EQ(s.layers[k].modulusStdDev, e.stdDev) << count << " layer " << k;
            EXPECT_EQ(s.layers[k].minModulus, e.min) << count << " layer " << k;
            EXPECT_EQ(s.layers[k].maxModulus, e.max) << count << " layer " << k;
            EXPECT_EQ(s.layers[k].characteristicDeflection, shared.characteristicDeflection)
                << count << " layer " << k;
        }
        const records::SampleStatistics h = records::SampleStatisticsOf(thickness);
        const records::SampleStatistics nu = records::SampleStatisticsOf(poisson);
        EXPECT_EQ(s.layers[0].thickness, h.mean) << count;
        EXPECT_EQ(s.thicknessStdDev[0], h.stdDev) << count;
        EXPECT_EQ(s.layers[1].poisson, nu.mean) << count;
        EXPECT_EQ(s.poissonStdDev[1], nu.stdDev) << count;
    }
}

// The extremes of a layer's modulus are the basins' own, however large or small.
TEST(rodare_project_BackAnalysisRead, ModulusExtremesAreTheBasinsOwn) {
    QList<Layer> first = kThreeLayers, second = kThreeLayers;
    first[2].modulus = QStringLiteral("300000000");
    second[2].modulus = QStringLiteral("200000000");
    BackAnalysisSection s;
    ASSERT_EQ(readBytes(bacBytes({{"4000", "500", structureOf(first)},
                                  {"4000", "500", structureOf(second)}}),
                        s),
              BackAnalysisRead::Ok);
    EXPECT_EQ(s.layers[2].minModulus, 2e8);
    EXPECT_EQ(s.layers[2].maxModulus, 3e8);
}
