// The program's texts as the engineers know them: each id against its exact wording, so that a
// changed text is caught here and not in the field.
#include "curvalis/curvalis_texts.h"

#include <gtest/gtest.h>

#include "curvalis/basin_structure.h"
#include "records/basin_texts.h"

using namespace curvalis;

namespace {
struct Row {
    int id;
    const char* text;
};

const Row kTexts[] = {
    {TxtVersion, "1.2.0 (julho/2020)"},
    {TxtKindAsphalt, "Camadas Asfálticas"},
    {TxtKindSurfaceTreatment, "Tratamento Superficial"},
    {TxtKindStabilised, "Camadas Estabilizadas"},
    {TxtKindGranular, "Camadas Granulares"},
    {TxtKindNaturalSoil, "Camadas em Solos Naturais"},
    {TxtKindSubgrade, "Subleito"},
    {TxtStructureButton, "ESTRUTURA >>"},
    {TxtBackAnalyseButton, "RETROANALISAR"},
    {TxtBackAnalyseAllButton, "RETROANALISAR TODAS >>"},
    {TxtSectionLabel, "SEÇÃO HOMOGÊNEA"},
    {CmdOpen, "&Abrir\tCtrl+A"},
    {CmdSave, "&Salvar\tCtrl+B"},
    {CmdSaveAs, "Salvar &Como"},
    {CmdClose, "&Fechar"},
    {CmdTemplate, "Modelo de arquivo de bacias"},
    {CmdImport, "&Importar arquivo de bacias\tCtrl+I"},
    {CmdExport, "&Exportar resultados para o Excel   \tCtrl+E"},
    {CmdExit, "Sai&r\tAlt+F4"},
    {CmdHelp, "&Conteúdo \tF1"},
    {CmdAbout, "&Sobre...\tAlt+F1"},
    {TxtFileOpenError, "ERRO 1\n Problemas ao abrir o arquivo\n"},
    {TxtTooFewSensors, "ERRO 2\nO número de sensores deve ser igual ou superior a "},
    {TxtBasinLimit, "O número de bacias atingiu o limite máximo de "},
    {TxtTemplateOpenError, "ERRO 6\nProblemas ao abrir a planilha Modelo!"},
    {TxtTemplateFile, "Modelo_Arquivo_Bacias.csv"},
    {TxtImported, "Arquivo Importado"},
    {TxtBacFilter, "Arquivos de Bacias do Curvalis (*.bac)|*.bac|"},
    {TxtCsvFilter, "Arquivos CSV (*.csv)|*.csv|"},
    {TxtReportFilter, "Planilha Excel (*.csv)|*.csv|"},
    {TxtNotSaved, "O arquivo não foi salvo!"},
    {TxtSaveError, "ERRO 3\nProblemas para salvar o arquivo!"},
    {TxtOpenError, "ERRO 4\nProblemas para abrir o arquivo!"},
    {TxtWrongVersion, "Arquivo não reconhecido por essa versão do Curvalis!"},
    {TxtReportOpenError, "ERRO 3\nProblemas ao abrir a planilha CSV!"},
    {TxtThicknessRange, "Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm"},
    {TxtInvalidModulus, "Módulo de Resiliência Inválido.\r\n"},
    {TxtPoissonRange, "Coeficiente de Poisson fora do limite de cálculo [0,05, 0,499]\r\n"},
    {TxtAskInterrupt, "Deseja interromper o processo de cálculo?"},
    {TxtAskSaveWorse,
     "O valor do RMS calculado é maior do que o obtido na última análise. Salvar assim mesmo?"},
    {TxtAllWarning,
     "Este processo poderá levar um tempo elevado.\nAs bacias já retroanalisadas serão "
     "recalculadas.\nPara interromper o processo de cálculo, pressione <Esc>.\nPara pular a "
     "bacia, pressione a tecla <TAB>."},
    {TxtAllApply,
     "Será necessário aplicar a estrutura da seção selecionada nas bacias que serão "
     "retroanalisadas!\nConfirma?"},
    {TxtPendingWarning,
     "Este processo poderá levar um tempo elevado.\nPara interromper o processo de cálculo, "
     "pressione <Esc>.\nPara pular a bacia, pressione a tecla <TAB>."},
    {TxtPendingApply,
     "Será necessário aplicar a estrutura da seção selecionada nas demais bacias que ainda não "
     "foram retroanalisadas!\nConfirma?"},
    {TxtInterrupted, "A retroanálise foi interrompida!"},
    {TxtNoBasins, "Carregue um arquivo de bacias de deflexão!"},
    {TxtNoSelection, "Selecione uma bacia de deflexão na lista!"},
    {TxtAskApplyOthers,
     "Aplicar a estrutura desta seção nas demais bacias que ainda não foram retroanalisadas?"},
    {TxtAskSaveChanges, "Deseja salvar as alterações do Projeto?"},
    {TxtAskChangeKind,
     "Tem certeza que deseja alterar o material da camada %d conforme abaixo:\n de \t %s \n para "
     "\t %s"},
    {TxtHelpError, "Problemas ao apresentar a ajuda em um navegador de internet."},
    {TxtBasinRow0 + 0, "ENSAIO:"},
    {TxtBasinRow0 + 1, "CARGA (kgf):"},
    {TxtBasinRow0 + 2, "RAIO (cm):"},
    {TxtBasinRow0 + 3, "SENSORES:"},
    {TxtBasinRow0 + 4, "DISTÂNCIA (cm):"},
    {TxtBasinRow0 + 5, "DEFLEXÕES (µm):"},
    {TxtBasinRow0 + 6, "CALCULADAS (µm):"},
    {TxtBasinRow0 + 7, "DIFERENÇAS (µm):"},
    {TxtBasinRow0 + 8, "ERRO (%):"},
    {TxtStructureHeader0 + 0, "CAMADA"},
    {TxtStructureHeader0 + 1, "MATERIAL"},
    {TxtStructureHeader0 + 2, "ESPESSURA (cm)"},
    {TxtStructureHeader0 + 3, "MÓDULO (MPa)"},
    {TxtStructureHeader0 + 4, "COEF POISSON"},
    {TxtStructureHeader0 + 5, "ADERÊNCIA"},
    {TxtListColumn0 + 0, "BACIA"},
    {TxtListColumn0 + 1, "ESTACA"},
    {TxtListColumn0 + 2, "FAIXA"},
    {TxtListColumn0 + 3, "TRILHA"},
    {TxtBonded, "ADERIDO"},
    {TxtUnbonded, "NÃO ADERIDO"},
    {TxtNoInterface, "-"},
    {TxtLane, "Faixa:"},
    {TxtWheelPath, "Trilha:"},
    {TxtAirTemperature, "T AR:"},
    {TxtPavementTemperature, "T PAV:"},
    {TxtDegrees, "ºC"},
    {TxtReportTitle, "Programa Curvalis"},
    {TxtReportSection, "Análise das bacias do trecho homogêneo: "},
    {TxtReportMeasuredBlock,
     "!ESTACA;;;FAIXA:;!FAIXA; ;TRILHA:;!TRILHA\nCARGA(kgf) :; !CARGA;; RAIO(cm) :; !RAIO\nTEMP "
     "AR(C) :; !TAR;; TEMP PAV(C) :; !TPAV\nSENSOR; 0; 1; 2; 3; 4; 5; 6; 7; 8\nDIST(cm) :; !DT0; "
     "!DT1; !DT2; !DT3; !DT4; !DT5; !DT6; !DT7; !DT8\nDEFLX MEDIDA(um); !D0; !D1; !D2; !D3; !D4; "
     "!D5; !D6; !D7; !D8\n"},
    {TxtReportComputedBlock,
     "DEFLX CALCULADA(um); !C0; !C1; !C2; !C3; !C4; !C5; !C6; !C7; !C8\nERRO(um) :; "
     "!ERR\nESTRUTURA; ESPESSURA(cm); MR(MPa); COEF POISSON; INTERFACE\n"},
    {TxtReportLayerLine, "!CAM - !MAT; !ESP; !MR; !CP; !CDI\n"},
    {TxtInsertBelow, "Insere uma camada abaixo"},
    {TxtInsertAbove, "Insere uma camada acima"},
    {TxtDeleteLayer, "Exclui a camada selecionada"},
    {TxtApplyToOthers, "Aplicar nas demais bacias"},
    {TxtRemoveBasin, "Remover"},
    {TxtAllBasins, "Todas as bacias"},
    {TxtPendingBasins, "Bacias não calculadas"},
    {TxtAboutTitle, "Sobre o programa Curvalis"},
    {TxtAboutWhat, "Programa para Retroanálise de Bacias Deflectométricas"},
    {TxtAboutDetail,
     "Permite retroanalisar bacias deflectométricas levantadas no campo por equipamentos de "
     "ensaios não destrutivos do tipo FWD."},
    {TxtDamagedLayout, "%s: o arquivo está incompleto ou danificado."},
    {TxtDamagedDistance, "%s: a distância do sensor %d está danificada."},
    {TxtDamagedQuality, "%s: a qualidade da bacia %s está danificada."},
    {TxtDamagedResult, "%s: o resultado da bacia %s está danificado."},
    {TxtDamagedStructure, "%s: a estrutura da bacia %s está danificada."},
    {TxtUnusableBasins,
     "As bacias abaixo não serão retroanalisadas: as deflexões medidas devem ser números "
     "positivos."},
    {TxtUnusableBasinLine, "Bacia %s (%s): %s"},
    {TxtUnusableBasinsMore, "... e mais %d bacia(s)."},
    {TxtUnusableResultsDropped, "Os resultados gravados para essas bacias foram descartados."},
    {TxtDeflectionFault,
     "deflexão do sensor %d em branco|deflexão do sensor %d não é um número|deflexão do sensor "
     "%d nula|deflexão do sensor %d negativa"},
    {TxtBasinUnusable, "A bacia %s não foi retroanalisada: %s."},
    {TxtUnusableSkipped,
     "Bacias não retroanalisadas porque suas deflexões medidas não são números positivos: %s."},
    {TxtStructurePasteRefused,
     "Valor inválido na estrutura: espessura, módulo e coeficiente de Poisson aceitam só "
     "números; camada, material e aderência mudam com duplo clique. A estrutura não foi "
     "alterada."},
    {TxtBatchInterruptedInCommit,
     "Ctrl+C durante a gravação final: ela não é interrompida, e os arquivos foram gravados por "
     "inteiro."},
    {TxtBatchTooManyBasins,
     "O arquivo tem mais de %d bacias: a seção não foi retroanalisada e nenhum arquivo foi "
     "gravado."},
    {TxtPoorlyDetermined, "mal determinado"},
    {TxtMarkBaseBelowSubgrade, "Camada %d (%s): módulo de %s MPa abaixo do subleito (%s MPa)"},
    {TxtMarkOutOfRange,
     "Camada %d (%s): módulo de %s MPa fora da faixa típica do material (%s a %s MPa)"},
    {TxtMarkCentreMissed,
     "Deflexão central calculada de %s µm para %s µm medidos: diferença de %s %%, acima de 5 %%"},
};
}  // namespace

TEST(curvalis_Texts, EachIdHoldsItsWording) {
    for (const Row& r : kTexts) EXPECT_EQ(T(r.id), QString::fromUtf8(r.text)) << r.id;
}

TEST(curvalis_Texts, ComposedTexts) {
    EXPECT_EQ(Caption(), "Curvalis");
    // "Deseja excluir a bacia " + number + " ?\nNão será possível desfazer.\nConfirma?"
    EXPECT_EQ(
        TPart(TxtAskDeleteBasin, 0) + "3" + TPart(TxtAskDeleteBasin, 1),
        QString::fromUtf8("Deseja excluir a bacia 3 ?\nNão será possível desfazer.\nConfirma?"));
    EXPECT_EQ(TFormat(TxtAskChangeKind, {2, QStringLiteral("A"), QStringLiteral("B")}),
              QString::fromUtf8(
                  "Tem certeza que deseja alterar o material da camada 2 conforme abaixo:\n de \t "
                  "A \n para \t B"));
    // The kinds' ids are their texts' numbers.
    EXPECT_EQ(layerKindName(LayerKind::Granular), QString::fromUtf8("Camadas Granulares"));
    EXPECT_EQ(layerKindFromName(QString::fromUtf8("Camadas em Solos Naturais")),
              LayerKind::NaturalSoil);
    EXPECT_EQ(kUnbonded, QString::fromUtf8("NÃO ADERIDO"));
}

// The grid's kind and interface texts stand for the values the file stores (under names of its
// own, records/basin_texts.h): each text maps to its value and back.
TEST(curvalis_Texts, KindAndInterfaceTextsMapToTheFilesValues) {
    for (int k = 0; k < records::LayerKindCount; ++k) {
        const auto kind = static_cast<LayerKind>(k);
        EXPECT_EQ(layerKindName(kind), T(TxtKindAsphalt + k));
        EXPECT_EQ(layerKindFromName(layerKindName(kind)), kind) << k;
    }
    const int interfaceTexts[] = {TxtBonded, TxtUnbonded, TxtNoInterface};
    for (int i = 0; i < 3; ++i) {
        const auto interface = static_cast<LayerInterface>(i);
        EXPECT_EQ(interfaceName(interface), T(interfaceTexts[i]));
        EXPECT_EQ(interfaceFromName(interfaceName(interface)), interface) << i;
    }
    EXPECT_FALSE(layerKindFromName(u"Britas"));
    EXPECT_FALSE(interfaceFromName(u"COLADO"));
}
