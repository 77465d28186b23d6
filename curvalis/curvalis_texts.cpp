#include "curvalis/curvalis_texts.h"

namespace curvalis {

const TextTable& CurvalisTexts() {
    static const TextTable table{
        {TxtProgram, "Curvalis|Retroanálise de bacias deflectométricas"},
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
         "O valor do RMS calculado é maior do que o obtido na última análise. Salvar assim "
         "mesmo?"},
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
         "Será necessário aplicar a estrutura da seção selecionada nas demais bacias que ainda "
         "não foram retroanalisadas!\nConfirma?"},
        {TxtInterrupted, "A retroanálise foi interrompida!"},
        {TxtNoBasins, "Carregue um arquivo de bacias de deflexão!"},
        {TxtNoSelection, "Selecione uma bacia de deflexão na lista!"},
        // Not in the original program, which silently emptied such a basin.
        {TxtBasinNotAnalysed,
         "A bacia %s não pôde ser retroanalisada: nenhuma combinação de módulos deu um erro "
         "válido.\nVerifique as deflexões medidas (valores nulos ou ausentes). A bacia foi "
         "mantida como estava."},
        {TxtAskApplyOthers,
         "Aplicar a estrutura desta seção nas demais bacias que ainda não foram "
         "retroanalisadas?"},
        {TxtAskSaveChanges, "Deseja salvar as alterações do Projeto?"},
        {TxtAskDeleteBasin, "Deseja excluir a bacia | ?\nNão será possível desfazer.\nConfirma?"},
        {TxtAskChangeKind,
         "Tem certeza que deseja alterar o material da camada %d conforme abaixo:\n de \t %s \n "
         "para \t %s"},
        {TxtHelpError, "Problemas ao apresentar a ajuda em um navegador de internet."},
        {TxtHelpFolder, "Ajuda"},
        {TxtHelpFile, "curvalis.htm"},
        {TxtNothingToRefine,
         "Nenhuma bacia foi retroanalisada ainda: o refinamento parte do resultado da busca."},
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
         "deflexão do sensor %d em branco|deflexão do sensor %d não é um número|deflexão do "
         "sensor %d nula|deflexão do sensor %d negativa"},
        {TxtBasinUnusable, "A bacia %s não foi retroanalisada: %s."},
        {TxtStructurePasteRefused,
         "Valor inválido na estrutura: espessura, módulo e coeficiente de Poisson aceitam só "
         "números; camada, material e aderência mudam com duplo clique. A estrutura não foi "
         "alterada."},
        {TxtUnusableSkipped,
         "Bacias não retroanalisadas porque suas deflexões medidas não são números positivos: "
         "%s."},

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
        {TxtStructureHeader0 + 6, "LIMITE"},
        {TxtListColumn0 + 0, "BACIA"},
        {TxtListColumn0 + 1, "ESTACA"},
        {TxtListColumn0 + 2, "FAIXA"},
        {TxtListColumn0 + 3, "TRILHA"},
        {TxtBonded, "ADERIDO"},
        {TxtUnbonded, "NÃO ADERIDO"},
        {TxtNoInterface, "-"},
        {TxtNewLayerThickness, "20,0"},
        {TxtNewLayerModulus, "200"},
        {TxtNewLayerPoisson, "0,45"},
        {TxtAtBound, "no limite"},
        {TxtLane, "Faixa:"},
        {TxtWheelPath, "Trilha:"},
        {TxtAirTemperature, "T AR:"},
        {TxtPavementTemperature, "T PAV:"},
        {TxtDegrees, "ºC"},

        {TxtReportTitle, "Programa Curvalis"},
        {TxtReportSection, "Análise das bacias do trecho homogêneo: "},
        {TxtReportMeasuredBlock,
         "!ESTACA;;;FAIXA:;!FAIXA; ;TRILHA:;!TRILHA\n"
         "CARGA(kgf) :; !CARGA;; RAIO(cm) :; !RAIO\n"
         "TEMP AR(C) :; !TAR;; TEMP PAV(C) :; !TPAV\n"
         "SENSOR; 0; 1; 2; 3; 4; 5; 6; 7; 8\n"
         "DIST(cm) :; !DT0; !DT1; !DT2; !DT3; !DT4; !DT5; !DT6; !DT7; !DT8\n"
         "DEFLX MEDIDA(um); !D0; !D1; !D2; !D3; !D4; !D5; !D6; !D7; !D8\n"},
        {TxtReportComputedBlock,
         "DEFLX CALCULADA(um); !C0; !C1; !C2; !C3; !C4; !C5; !C6; !C7; !C8\n"
         "ERRO(um) :; !ERR\n"
         "ESTRUTURA; ESPESSURA(cm); MR(MPa); COEF POISSON; INTERFACE\n"},
        {TxtReportLayerLine, "!CAM - !MAT; !ESP; !MR; !CP; !CDI\n"},

        {TxtMenuProject, "&Projeto"},
        {TxtMenuHelp, "&Ajuda"},
        {TxtInsertBelow, "Insere uma camada abaixo"},
        {TxtInsertAbove, "Insere uma camada acima"},
        {TxtDeleteLayer, "Exclui a camada selecionada"},
        {TxtApplyToOthers, "Aplicar nas demais bacias"},
        {TxtRemoveBasin, "Remover"},
        {TxtAllBasins, "Todas as bacias"},
        {TxtPendingBasins, "Bacias não calculadas"},
        {TxtAboutTitle, "Sobre o programa Curvalis"},
        {TxtAboutVersion, " - versão: "},
        {TxtAboutWhat, "Programa para Retroanálise de Bacias Deflectométricas"},
        {TxtAboutDetail,
         "Permite retroanalisar bacias deflectométricas levantadas no campo por equipamentos de "
         "ensaios não destrutivos do tipo FWD."},
        {TxtChartMeasured, "Medida"},
        {TxtChartComputed, "Calculada"},
        {TxtChartDistance, "Distância (cm)"},
        {TxtChartRelative, "Deflexão relativa d/D0"},
        {TxtChartBasin, "Bacia"},
        {TxtChartSegment, "Módulos ao longo do segmento"},
        {TxtSegmentAxisBasin, "Bacia (ordem das estacas)"},
        {TxtSegmentAxisModulus, "Módulo (MPa)"},
        {TxtSegmentPoor, "Qualidade Ruim"},
        {TxtSegmentLayer, "Camada %d"},
        {TxtElapsedLabel, "Tempo: "},
        {TxtRefine, "Refinar"},
        {TxtRefineTip,
         "Depois da busca, ajusta os módulos por mínimos quadrados dentro das faixas de cada "
         "material (F1: Refinar a retroanálise)"},

        {TxtBatchStopHint,
         "Para interromper o processo de cálculo, pressione Ctrl+C (nenhum arquivo será "
         "gravado)."},
        {TxtBatchStopped, "Processo interrompido (Ctrl+C): nenhum arquivo foi gravado."},
        {TxtQualityGood, "boa"},
        {TxtQualityFair, "regular"},
        {TxtQualityPoor, "ruim"},
        {TxtQualityNone, "não calculada"},
        {TxtBatchUnrecognised,
         "Arquivo de bacias não reconhecido (a primeira linha deve começar com CURVALIS): "},
        {TxtBatchMissing, "%d bacia(s) sem retroanálise."},
        {TxtBatchNoResult, "sem resultado novo"},
        {TxtBatchInterruptedBasin, "interrompida, "},
        {TxtBatchBasinLine, "[%d/%d] bacia %s: %s (%d avaliações, %s)"},
        {TxtBatchRefined, "refinada, RMS %s -> %s"},
        {TxtBatchRefineNoGain, "refinamento sem ganho, RMS "},
        {TxtBatchNotRefined, "não refinada"},
        {TxtBatchRefinePrefix, "refinamento: "},
        {TxtBatchHeader, "BACIA;ESTACA;QUALIDADE;RMS;MÓDULOS (MPa)"},
        {TxtBatchBadStructure, "Estrutura inválida em --structure: "},
        {TxtBatchLayerAtBound, "camada %d no limite"},
        {TxtBatchInterruptedInCommit,
         "Ctrl+C durante a gravação final: ela não é interrompida, e os arquivos foram gravados "
         "por inteiro."},
        {TxtBatchTooManyBasins,
         "O arquivo tem mais de %d bacias: a seção não foi retroanalisada e nenhum arquivo foi "
         "gravado."},
        {TxtPoorlyDetermined, "mal determinado"},
        {TxtMarkBaseBelowSubgrade, "Camada %d (%s): módulo de %s MPa abaixo do subleito (%s MPa)"},
        {TxtMarkOutOfRange,
         "Camada %d (%s): módulo de %s MPa fora da faixa típica do material (%s a %s MPa)"},
        {TxtMarkCentreMissed,
         "Deflexão central calculada de %s µm para %s µm medidos: diferença de %s %%, acima de "
         "5 %%"},
        {TxtBatchUsage,
         "Uso: curvalis --import BACIAS.csv [opções]\n"
         "     curvalis --open PROJETO.bac [opções]\n"
         "\n"
         "  --import BACIAS.csv      importa um arquivo de bacias (\"Importar arquivo de "
         "bacias\")\n"
         "  --open PROJETO.bac       abre um projeto do Curvalis\n"
         "  --backanalyse all        retroanalisa todas as bacias (\"Todas as bacias\")\n"
         "  --backanalyse pending    retroanalisa as bacias ainda não calculadas\n"
         "  --analyse                o mesmo que --backanalyse all\n"
         "  --structure TEXTO        estrutura de partida aplicada às bacias retroanalisadas, "
         "na\n"
         "                           forma gravada no projeto, por exemplo\n"
         "                           \"3;1;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;"
         "2;Camadas Granulares;20,0;400;0,40;NÃO ADERIDO;3;Subleito;0;150;0,45;-;\"\n"
         "                           (\"< 1 >\" no rótulo mantém fixo o módulo da camada)\n"
         "  --refine                 refina cada bacia retroanalisada (\"Refinar\"): ajuste "
         "por\n"
         "                           mínimos quadrados a partir do resultado da busca, dentro "
         "das\n"
         "                           faixas de módulo de cada material; sem --backanalyse, "
         "refina\n"
         "                           os resultados gravados no projeto\n"
         "  --threads N              linhas de execução da busca, de 0 a 256 (0: uma por "
         "núcleo,\n"
         "                           o padrão)\n"
         "  --save SAIDA.bac         grava o projeto\n"
         "  --report SAIDA.csv       grava o relatório (\"Exportar resultados para o Excel\")\n"
         "  --help                   mostra esta ajuda\n"
         "\n"
         "Na saída padrão sai uma linha por bacia: número; estaca; qualidade; RMS; módulos "
         "(MPa);\n"
         "depois deles, \"camada N no limite\" para cada módulo no limite da faixa do material.\n"
         "Mensagens e progresso vão para a saída de erros. Ctrl+C interrompe o processo sem "
         "gravar\n"
         "nenhum arquivo: o projeto e o relatório só tomam o lugar dos anteriores quando os "
         "dois\n"
         "estão prontos, e um Ctrl+C nesse último instante já não interrompe a gravação (os\n"
         "arquivos saem completos, com aviso). Código de saída: 0 sucesso, 1 falha de uma "
         "etapa\n"
         "(arquivo, estrutura, bacia não retroanalisada, arquivo com mais de 300 bacias), 2 "
         "linha\n"
         "de comando inválida, 130 interrompido (Ctrl+C)."},
    };
    return table;
}

}  // namespace curvalis
