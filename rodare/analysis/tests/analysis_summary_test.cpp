#include "rodare/analysis/analysis_summary.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

using namespace rodare;
using namespace rodare::testing;

TEST(BuildAnalysisSummary, DesignWithAlertsGivesTheAnalysisTitleAndTheAlerts) {
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    p.reliability = 85;
    AnalysisResults r;
    r.crackedArea = 31.26;
    r.totalRut = 14.04;
    r.rutLimit = 13;
    r.layerStrain[1] = 5.5;
    r.layerStrain[3] = 1.2;
    const AnalysisSummary summary = BuildAnalysisSummary(p, r, true);
    // The alerts take the design away.
    EXPECT_EQ(summary.alerts.size(), 4);
    EXPECT_EQ(summary.text,
              QStringLiteral(
                  "--- ANÁLISE DO PAVIMENTO NOVO ---\r\n"
                  "Seção do pavimento analisada considerando os dados inseridos pelo Engenheiro "
                  "Projetista no programa Rodare.\r\n\r\n"
                  "Nível de confiabilidade da análise: 85%\r\n"
                  "Área Trincada Estimada do pavimento no fim do período: 31,3%\r\n"
                  "Afundamento de Trilha de Roda: 14,0mm\r\n"
                  "\r\n--- ALERTAS ---\r\n"
                  "Tráfego elevado para a estrutura proposta.\r\n"
                  "A camada 2 apresentou Afundamento de Trilha de Roda acima do limite de 5%.\r\n"
                  "O Subleito apresentou Afundamento de Trilha de Roda acima do limite de 5mm.\r\n"
                  "A estrutura ultrapassou o limite de Afundamento de Trilha de Roda para o tipo "
                  "de via.\r\n"));
}

TEST(BuildAnalysisSummary, CleanDesignKeepsTheDesignTitleAndTheClosingNote) {
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), Subgrade()});
    p.reliability = 95;
    AnalysisResults r;
    r.crackedArea = 28.04;
    r.totalRut = 3.96;
    r.minThicknessReached = true;
    r.hasStabilizedLayer = true;
    const AnalysisSummary summary = BuildAnalysisSummary(p, r, true);
    EXPECT_FALSE(summary.hasAlerts());
    EXPECT_EQ(
        summary.text,
        QStringLiteral(
            "--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---\r\n"
            "Seção do pavimento dimensionada considerando os dados inseridos pelo Engenheiro "
            "Projetista no programa Rodare.\r\n\r\n"
            "Nível de confiabilidade da análise: 95%\r\n"
            "Área Trincada Estimada do pavimento no fim do período: 28,0%\r\n"
            "Análise encerrou por haver atingido a espessura mínima da camada.\r\n"
            ">>Atenção: o programa não calcula a Área Trincada proveniente da reflexão de "
            "trincas da base estabilizada.\r\n"
            "Afundamento de Trilha de Roda: 4,0mm\r\n"
            "\r\nOs resultados obtidos pelo programa devem ser avaliados criteriosamente antes "
            "de serem aprovados para a execução de campo.\r\n"));
}

TEST(BuildAnalysisSummary, SurfaceTreatmentSaysFatigueWasNotConsidered) {
    Project p =
        MakeProject({SurfaceTreatment(2), GranularLayer(20), GranularLayer(20), Subgrade()});
    AnalysisResults r;
    const QString text = BuildAnalysisSummary(p, r, false).text;
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Análise realizada não considerou o dano relativo à fadiga.\r\nAfundamento")));
    EXPECT_FALSE(text.contains(QStringLiteral("Área Trincada")));
}

TEST(OverlayDiagnosisText, ConditionByIri) {
    struct C {
        double iri;
        const char* text;
    };
    for (const C& c : {C{1.99, "ÓTIMA"}, C{2.0, "BOA"}, C{2.7, "REGULAR"}, C{3.49, "REGULAR"},
                       C{3.5, "RUIM"}, C{5.49, "RUIM"}, C{5.5, "PÉSSIMA"}})
        EXPECT_EQ(RoadConditionOfIri(c.iri), QString::fromUtf8(c.text)) << c.iri;
}

TEST(OverlayDiagnosisText, ExistingPavementNotes) {
    PavementLayer relief = AsphaltLayer(2);
    relief.family = FamilyCrackRelief;
    PavementLayer existing = AsphaltLayer(10, 3000);
    existing.family = FamilyExistingAsphalt;
    existing.properties.entries[2] = {ParamCrackedArea, QStringLiteral("35,0")};
    existing.properties.entries[3] = {ParamIri, QStringLiteral("5,6")};
    existing.properties.entries[4] = {ParamMilledThickness, QStringLiteral("3,0")};
    existing.properties.entries[5] = {ParamCharacteristicDeflection, QStringLiteral("85")};
    PavementLayer base = GranularLayer(20, FamilyExistingLayer);
    Project p =
        MakeProject({AsphaltLayer(5), relief, existing, base, Subgrade(FamilyExistingSubgrade)},
                    ModeReinforcement);
    EXPECT_EQ(
        OverlayDiagnosisText(p),
        QStringLiteral("\r\nATENÇÃO:\r\nA análise não considera a reflexão de trincas do pavimento "
                       "existente!\r\n"
                       "\r\nDados da estrutura existente para auxiliar o projetista:"
                       "\r\n- Área Trincada:  35,0%"
                       "\r\n>> Considerar a adoção de medidas para evitar a reflexão de trincas"
                       "\r\n>>>> - Incluída camada antireflexão de trincas"
                       "\r\n- Condição de tráfego: PÉSSIMA (IRI = 5,6 m/km)"
                       "\r\n>> Considerar a adoção de medidas para correção de irregularidades"
                       "\r\n>>>> - Incluída fresagem na camada asfáltica existente"
                       "\r\n- Deflexão característica:  dc = 85,0 (0,01mm)"
                       "\r\n- Camada de base: Considerar a adoção de medidas para reconstrução ou "
                       "reciclagem"));
}

TEST(OverlayDiagnosisText, WithoutAnExistingAsphaltLayerOnlyTheWarning) {
    Project p = MakeProject(
        {AsphaltLayer(5), GranularLayer(20, FamilyExistingLayer), Subgrade(FamilyExistingSubgrade)},
        ModeReinforcement);
    EXPECT_EQ(OverlayDiagnosisText(p),
              QStringLiteral("\r\nATENÇÃO:\r\nA análise não considera a reflexão de trincas do "
                             "pavimento existente!\r\n"));
}

TEST(BuildAnalysisSummary, ReinforcementHasNoRutLinesAndEndsWithTheExistingPavementNotes) {
    Project p = MakeProject(
        {AsphaltLayer(5), GranularLayer(20, FamilyExistingLayer), Subgrade(FamilyExistingSubgrade)},
        ModeReinforcement);
    p.reliability = 85;
    AnalysisResults r;
    r.crackedArea = 28.46;
    r.totalRut = 25;  // left by an earlier run: not part of this summary
    r.rutLimit = 13;
    r.layerStrain[1] = 6;  // idem
    r.hasStabilizedLayer = true;
    const QString warning = QStringLiteral(
        "\r\nATENÇÃO:\r\nA análise não considera a reflexão de trincas do pavimento "
        "existente!\r\n");
    const AnalysisSummary clean = BuildAnalysisSummary(p, r, true);
    EXPECT_EQ(
        clean.text,
        QStringLiteral(
            "--- DIMENSIONAMENTO DO REFORÇO DO PAVIMENTO ---\r\n"
            "Seção do pavimento dimensionada considerando os dados inseridos pelo Engenheiro "
            "Projetista no programa Rodare.\r\n\r\n"
            "Nível de confiabilidade da análise: 85%\r\n"
            "Área Trincada Estimada do pavimento no fim do período: 28,5%\r\n"
            "\r\nOs resultados obtidos pelo programa devem ser avaliados criteriosamente antes "
            "de serem aprovados para a execução de campo.\r\n") +
            warning);
    EXPECT_FALSE(clean.hasAlerts());
    // Over the limit: the one alert of a reinforcement, the analysis title, no closing note.
    r.crackedArea = 30.5;
    r.minThicknessReached = true;
    const AnalysisSummary over = BuildAnalysisSummary(p, r, true);
    EXPECT_EQ(over.text,
              QStringLiteral(
                  "--- ANÁLISE DO REFORÇO DO PAVIMENTO ---\r\n"
                  "Seção do pavimento analisada considerando os dados inseridos pelo Engenheiro "
                  "Projetista no programa Rodare.\r\n\r\n"
                  "Nível de confiabilidade da análise: 85%\r\n"
                  "Área Trincada Estimada do pavimento no fim do período: 30,5%\r\n"
                  "Análise encerrou por haver atingido a espessura mínima da camada.\r\n"
                  "\r\n--- ALERTAS ---\r\n"
                  "Tráfego elevado para a estrutura proposta.\r\n") +
                  warning);
    EXPECT_EQ(over.alerts,
              QStringList{QStringLiteral("Tráfego elevado para a estrutura proposta.")});
}

TEST(BuildAnalysisSummary, OtherModesGiveNoText) {
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()});
    p.mode = ModeLevelB;
    AnalysisResults r;
    r.crackedArea = 50;
    const AnalysisSummary summary = BuildAnalysisSummary(p, r, true);
    EXPECT_TRUE(summary.text.isEmpty());
    EXPECT_FALSE(summary.hasAlerts());
}

// An evaluation is titled as an analysis and closed by the note when it has no alert; the same
// results of a design run are titled as a design.
TEST(BuildAnalysisSummary, TheTitleFollowsTheRunAndTheAlerts) {
    struct C {
        const char* name;
        bool designRun;
        double crackedArea;
        const char* title;
        bool closingNote;
    };
    const C cases[] = {
        {"evaluation", false, 20, "--- ANÁLISE DO PAVIMENTO NOVO ---", false},
        {"design", true, 20, "--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---", true},
        {"design with an alert", true, 31, "--- ANÁLISE DO PAVIMENTO NOVO ---", false},
        {"evaluation with an alert", false, 31, "--- ANÁLISE DO PAVIMENTO NOVO ---", false},
    };
    const Project p =
        MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisResults r;
        r.crackedArea = c.crackedArea;
        const AnalysisSummary summary = BuildAnalysisSummary(p, r, c.designRun);
        EXPECT_TRUE(summary.text.startsWith(QString::fromUtf8(c.title) + "\r\n"));
        EXPECT_EQ(summary.text.contains(QStringLiteral("Os resultados obtidos pelo programa")),
                  c.closingNote);
        EXPECT_EQ(summary.hasAlerts(), c.crackedArea > 30);
    }
}
