/*
 * Supplies the Brazilian Portuguese wording that the pavement design program shows in menus,
 * charts, reports, command-line help and error messages, each text paired with the identifier that
 * stands for it. The single function holds the pairs in one constant table and hands out a view
 * over it, so nothing is copied or built per call and no order of calls is needed. Many texts are
 * templates or carry control marks rather than plain prose: printf conversions, numbered markers,
 * menu access keys, HTML tags and lists split by vertical bars. Editing the wording therefore
 * means keeping those marks intact, since they are part of what the text does.
 */
#include "rodare/project/rodare_texts.h"

// The second half of the design program's text table, kept apart only for the file's length.
namespace rodare {

// Returns a view, not a container: the span holds just a pointer and a count, so the caller owns
// nothing and must not free it. Every call yields the same range over the same entries, and the
// const element type stops callers from changing the wording through it. Identical wording may sit
// under separate identifiers, such as "Mês" for both TextChartMonth and TextColumnMonth, so one
// use can be reworded without touching the other. Change the entry for the identifier concerned
// instead of searching by its text.
std::span<const TextEntry> MoreRodareTexts() {
    // Must stay static, because the returned span points into this array and a plain local would
    // be gone on return. In printf templates the conversions take arguments by position and type:
    // "Camada %d: %s não é um número." needs an integer, then a string, so rewording must not swap
    // them. A literal percent is doubled there: 30 in "limite: %1.0f%%" gives "limite: 30%". Plain
    // captions such as "Área trincada (%)" keep one percent and must not be used as formats. In
    // lists split by bars, such as "em branco|não numérica|nula|negativa", reordering or dropping
    // a part changes what each position holds.
    static const TextEntry kEntries[] = {
        {TextSaveMaterial, "Salvar o Material: "},
        {TextUpdateMaterial, "Atualizar o Material: "},
        {TextDeleteMaterial, "Excluir o Material: "},
        {TextSaveBeforeOk, "Antes de encerrar, Salve seu material na base de dados!"},
        {TextSaveBeforeCancel,
         "Antes de encerrar, Salve seu material na base de dados, ou selecione outro da base!"},
        {TextSubgradeProperties, "Propriedades do Subleito"},
        {TextLayerProperties, "Propriedades da Camada "},
        {TextHelpBack, "&Voltar"},
        {TextHelpForward, "&Avançar"},
        {TextHelpHome, "&Início"},
        {TextPreviewPrint, "&Imprimir..."},
        {TextPreviewSavePdf, "&Salvar PDF..."},
        {TextPreviewClose, "&Fechar"},
        {TextPreviewPages, "%d páginas"},
        {TextPrintReportCaption, "Imprimir relatório"},
        {TextPrintFailed, "O relatório não pôde ser impresso."},
        {TextPdfFilter, "Arquivos PDF (*.pdf)|*.pdf|"},
        {TextFileWriteError, "Erro ao gravar o arquivo!\n"},
        {TextExportCsv, "Exportar &CSV..."},
        {TextExportCsvTip, "Grava a tabela da evolução mensal dos danos para uma planilha"},
        {TextExportPdf, "Exportar &PDF..."},
        {TextExportPdfTip, "Grava o relatório completo em PDF"},
        {TextPrintPrepareFailed, "O relatório não pôde ser preparado para impressão."},
        {TextSplashCaption, "Dimensionamento Mecanístico-Empírico de Pavimentos Asfálticos"},
        {TextSplashVersion, "versão "},
        {TextSplashContinue, "Tecle ou clique para continuar"},
        {TextChartMonth, "Mês"},
        {TextChartDesignEnd, "fim do período de projeto"},
        {TextMenuReinforcement, "R&eforço"},
        {TextMenuNewData, "&Dados Novos"},
        {TextMenuImportBackAnalysis, "&Importar Retroanálise"},
        {TextChartCrackedTitle, "Área trincada ao longo do período"},
        {TextChartCrackedAxis, "Área trincada (%)"},
        {TextChartCrackedSeries, "Área trincada"},
        {TextChartCrackedLimit, "limite: %1.0f%%"},
        {TextChartRutTitle, "Afundamento de trilha de roda ao longo do período"},
        {TextChartRutAxis, "ATR (mm)"},
        {TextChartRutSeries, "ATR"},
        {TextChartRutLimit, "limite: %1.1f mm"},
        {TextChartModulusTitle, "Módulo das camadas estabilizadas"},
        {TextChartModulusAxis, "Módulo (MPa)"},
        {TextChartLayer, "Camada %d"},
        {TextViewCharts, "Gráficos"},
        {TextViewChartsTip,
         "Evolução dos danos: área trincada e afundamento de trilha de roda mês a mês, com os "
         "critérios e o fim do período de projeto"},
        {TextCsvFilter, "Arquivos CSV (*.csv)|*.csv|"},
        {TextBatchNoPdf, "Este Rodare foi compilado sem a janela e não grava PDF."},
        {TextMenuProject, "&Projeto"},
        {TextMenuNewPavement, "Pavimento &Novo"},
        {TextMenuOpen, "&Abrir..."},
        {TextMenuSave, "&Salvar"},
        {TextMenuSaveAs, "Salvar &como..."},
        {TextMenuExit, "Sai&r\tAlt+F4"},
        {TextMenuEdit, "&Editar"},
        {TextMenuStructure, "&Estrutura..."},
        {TextMenuModels, "&Modelagem..."},
        {TextMenuRestoreLibrary, "&Recuperar a Base de Dados"},
        {TextMenuAnalysis, "A&nálise"},
        {TextMenuDesign, "&Dimensionar"},
        {TextMenuEvaluate, "A&valiar a estrutura"},
        {TextMenuExportKelo, "&Tensões e Deformações no Kelo"},
        {TextMenuResults, "&Resultados"},
        {TextMenuHelp, "&Ajuda"},
        {TextMenuHelpContents, "&Conteúdo"},
        {TextMenuAbout, "&Sobre o Rodare..."},
        {TextAboutHelpLink, "Clique para acessar a ajuda"},
        {TextViewMonthlyDamage, "Danos Mensais"},
        {TextViewLayerRut, "ATR"},
        {TextViewFieldBasins, "Bacias de campo"},
        {TextViewFullReport, "Completo"},
        {TextViewMonthlyDamageTip, "Tabela da evolução mensal dos danos"},
        {TextViewLayerRutTip,
         "Tabela com o resumo do Afundamento de Trilha de Roda na estrutura (mm)"},
        {TextViewFieldBasinsTip, "Tabela das deflexões para controle de campo (0,01mm)"},
        {TextViewFullReportTip, "Relatório completo da análise"},
        {TextOpenBrowserTip, "Abre o relatório no navegador de internet"},
        {TextPrintTip, "Envia o relatório para Impressora"},
        {TextPrintAction, "Imprimir"},
        {TextOpenBrowserAction, "Abrir no Navegador"},
        {TextLibraryInUse,
         "A base de dados de materiais está sendo utilizada por outro programa!\r\nFeche o outro "
         "programa e abra o Rodare novamente.\r\n"},
        {TextLibraryDamaged,
         "A base de dados de materiais está danificada!\r\n%1\r\n%2\r\nDeseja recuperar a base de "
         "dados original? O arquivo danificado será guardado como %3; os materiais salvos pelo "
         "usuário não estarão na base recuperada."},
        {TextBackupNewer,
         "Foi encontrada uma cópia da base de dados de materiais mais recente que a base em "
         "uso:\r\n%1"
         "\r\nA última atualização da base de dados pode não ter terminado. Deseja recuperar essa "
         "cópia?"},
        {TextLibraryMigrated,
         "A base de dados foi atualizada. %d materiais foram importados com sucesso da base de "
         "dados "
         "antiga para a base de dados nova."},
        {TextBatchMissingValue, "Falta o valor de %1"},
        {TextBatchUnknownOption, "Opção desconhecida: %1"},
        {TextBatchBothActions, "Use --evaluate ou --design, não ambos"},
        {TextBatchUnknownMode, "Modo desconhecido: %1 (novo ou reforco)"},
        {TextBatchNoAction, "Indique --evaluate ou --design"},
        {TextBatchNoProject, "Indique um arquivo .pvt, --new ou --import-backanalysis"},
        {TextColumnMonth, "Mês"},
        {TextColumnEquivalentN, "N equiv"},
        {TextColumnModulus, "CAM %d\r\nEVOLUÇÃO DO MÓDULO (MPa)"},
        {TextColumnCrackedArea, "ÁREA TRINCADA\r\n(%)"},
        {TextColumnRut, "ATR\r\n(mm)"},
        {TextColumnLayerUpper, "CAMADA"},
        {TextColumnLayerRut, "Afundamento de Trilha de Roda\r\n(mm)"},
        {TextRowTotal, "TOTAL"},
        {TextColumnLayer, "Camada"},
        {TextColumnEquipment, "Equipamento"},
        {TextColumnRadius, "Raio (cm)"},
        {TextColumnLoad, "Carga (ton)"},
        {TextColumnSensor, "Sensor %d\n%1.0f cm"},
        {TextBenkelmanBeam, "Viga Benkelman"},
        {TextAboutProgram,
         "Rodare - Dimensionamento Mecanístico-Empírico de Pavimentos Asfálticos"},
        {TextAboutProgramVersion, "versão do programa: "},
        {TextAboutLibraryVersion, "versão da base de dados: "},
        {TextAboutUnavailable, "indisponível"},
        {TextHelpWindowTitle, "Ajuda do Rodare"},
        {TextReportPreviewTitle, "Visualizar impressão do relatório"},
        {TextAboutTitle, "Sobre o programa Rodare"},
        {TextLibraryLacksNewProject,
         "A base de materiais não tem todos os materiais do projeto novo."},
        {TextWindowCaption, "Rodare - v."},
        {TextBatchCannotWrite, "Não foi possível gravar o arquivo %1"},
        {TextBatchLibraryLacksNewProject,
         "A base de materiais não tem os materiais do projeto novo."},
        {TextBatchCannotOpen, "Não foi possível abrir o arquivo %1"},
        {TextBatchUsage,
         "Uso: rodare [ARQUIVO.pvt]\n"
         "     rodare --evaluate ARQUIVO.pvt | --design ARQUIVO.pvt [--save SAIDA.pvt]\n"
         "     rodare --evaluate --new | --design --new [--mode novo|reforco] [--save SAIDA.pvt]\n"
         "     rodare --import-backanalysis SECAO.bac [--evaluate | --design] [--save SAIDA.pvt]\n"
         "     rodare --restaurar-biblioteca [--library PASTA]\n"
         "\n"
         "  --evaluate [ARQUIVO]  avalia a estrutura (F3)\n"
         "  --design [ARQUIVO]    dimensiona a camada selecionada (F2)\n"
         "  --new                 usa um projeto novo em vez de um arquivo\n"
         "  --mode novo|reforco   tipo do projeto novo (padrão: novo)\n"
         "  --save SAIDA.pvt      grava o projeto depois da análise\n"
         "  --report SAIDA.htm    grava o relatório HTML da análise\n"
         "  --pdf SAIDA.pdf       grava o relatório da análise em PDF\n"
         "  --empresa TEXTO       empresa, no relatório (e no projeto gravado com --save)\n"
         "  --projeto TEXTO       nome do projeto, no relatório (e no projeto gravado)\n"
         "  --responsavel TEXTO   responsável pelo projeto, no relatório (e no projeto gravado)\n"
         "  --library PASTA       pasta da base de materiais do usuário\n"
         "  --import-backanalysis SECAO.bac  projeto de reforço a partir da retroanálise do\n"
         "                        Curvalis (como \"Importar Retroanálise\")\n"
         "  --export-kelo SAIDA.pKL  grava a estrutura e o eixo padrão como projeto do Kelo\n"
         "                        (\"rodare --export-kelo SAIDA.pKL ARQUIVO.pvt | --new\" não\n"
         "                        analisa; com --evaluate/--design grava depois da análise)\n"
         "  --restaurar-biblioteca  faz o que a janela faz quando o usuário aceita: guarda a\n"
         "                        base de materiais danificada e copia a original em seu lugar,\n"
         "                        ou recupera a cópia deixada por uma atualização interrompida.\n"
         "                        Sem ela, o programa explica o problema e termina com saída 1.\n"
         "                        Sozinha, só verifica (e recupera) a base.\n"
         "  --help                mostra esta ajuda\n"
         "\n"
         "O resumo da análise vai para a saída padrão; mensagens e perguntas (com a resposta\n"
         "dada) para a saída de erros. Saída 0: concluído; 1: não concluído; 2: dimensionamento\n"
         "com alertas.\n"},
        {TextBatchModulusByMonth, "\nMódulo da camada %d por mês (MPa):\n"},
        {TextBatchFinalModulus, "Módulo ao fim do período: %1.0f MPa\n"},
        {TextBatchLayerThickness, "Espessura da camada %d: %1.1f cm\n"},
        {TextProjectNamePlaceholder, "Identificação da via, rodovia, trecho, km, estaca, etc"},
        {TextResponsiblePlaceholder, "Nome do autor ou dos autores do projeto"},
        {TextCompanyPlaceholder, "Nome da empresa projetista"},
        {TextProjectNameLabel, "PROJETO:"},
        {TextResponsibleLabel, "RESPONSÁVEL:"},
        {TextCompanyLabel, "EMPRESA:"},
        {TextModeLabel, "MODO:"},
        {TextChangeStructureButton, "Alterar Estrutura >>"},
        {TextChangeStructureTip, "Clique para abrir as opções"},
        {TextStructureTableTip, "Entre com os dados dos materiais"},
        {TextTrafficTableTip, "Entre com os dados do carregamento"},
        {TextTrafficFrame, "Carregamento"},
        {TextSelectedLayerFrame, "Camada selecionada"},
        {TextSummaryFrame, "Resumo da análise"},
        {TextMenuAddLayer, "Adicionar camada"},
        {TextMenuRemoveLayer, "Remover camada"},
        {TextMenuDesignLayer, "Seleciona Camada para Dimensionar"},
        {TextMenuChangeMaterial, "Alterar material"},
        {TextMenuLayerProperties, "Propriedades"},
        {TextAxleListTip, "Biblioteca de eixos - Duplo clique para inserir."},
        {TextAxleInsert, "Inserir >>"},
        {TextAxleInsertTip, "Insere o Eixo selecionado da lista acima na tabela de Eixos."},
        {TextAxleRemove, "<< Remover"},
        {TextAxleRemoveTip, "Remove o Eixo selecionado da tabela de Eixos."},
        {TextAxleRemoveAllTip, "Restaura a Tabela para a condição inicial"},
        {TextVehicleFactorTotalTip, "FV - Fator de Veículo"},
        {TextAxleTableTip, "Insira os eixos da lista ao lado."},
        {TextVehicleFactorTransport, "Transportar"},
        {TextVehicleFactorTransportTip, "Copia o valor e transporta para o Rodare"},
        {TextVehicleFactorExit, "Sair"},
        {TextVehicleFactorExitTip, "Volta para o Rodare sem salvar as alterações"},
        {TextModelsTreeTip,
         "Selecione \"CALIBRAÇÃO\" para ver os parâmetros das funções campo-laboratório ou\nclique "
         "nas \"CAMADAS\" para ver os coeficientes dos modelos."},
        {TextModelsGridTip,
         "Espaço apenas para consulta\nClique nas propriedades para ver a equação dos modelos."},
        {TextModelsPictureFrame, "Expressão matemática do modelo:"},
        {TextMaterialListHeader, "BASE DE DADOS"},
        {TextMaterialListTip,
         "Clique no material a ser aplicado ou\nselecione \"Projeto\" para entrar com dados de "
         "novos materiais"},
        {TextMaterialGridTip,
         "Os parâmetros são fixos para materiais da Base de Dados.\nPara alterar, crie o material "
         "na opção \"Projeto\" ao lado"},
        {TextMaterialSave, "Salvar"},
        {TextMaterialDelete, "Excluir"},
        {TextMaterialUpdate, "Atualizar"},
        {TextStructureColumnLayer, "CAMADA"},
        {TextStructureColumnType, "TIPO"},
        {TextStructureColumnPoisson, "Coeficiente de\nPoisson"},
        {TextReportNotNewDesign,
         "Esta análise não constitui o dimensionamento da estrutura do pavimento!"},
        {TextReportNotReinforcementDesign,
         "Esta análise não constitui o dimensionamento do reforço do pavimento!"},
        {TextReportNewDesign, "Dimensionamento do pavimento"},
        {TextReportNewAnalysis, "Análise do pavimento"},
        {TextReportReinforcementDesign, "Dimensionamento do reforço do pavimento"},
        {TextReportReinforcementAnalysis, "Análise do reforço do pavimento"},
        {TextReportDeflectionControl, "Controle por Deflexões"},
        {TextReportDeflections, "Deflexões"},
        {TextFallingWeightDeflectometer, "FWD"},
        {TextReportCrackedAreaOverNew,
         "Área trincada prevista no pavimento no fim do período: <font "
         "color=\"darkred\"><b>%1.1f%%.</b></font>!AAT"},
        {TextReportCrackedAreaNew,
         "Área trincada prevista no pavimento no fim do período: <b>%1.1f%%</b>!AAT"},
        {TextReportRutOver,
         "Afundamento de Trilha de Roda previsto no pavimento no fim do período: <b>\r\n<font "
         "color=\"darkred\">%1.1fmm.</font></b><br/>"},
        {TextReportRut,
         "Afundamento de Trilha de Roda previsto no pavimento no fim do período: "
         "<b>%1.1fmm</b><br/>"},
        {TextReportCrackedAreaOverReinforcement,
         "Área trincada prevista no pavimento no fim do período: <font "
         "color=\"darkred\">%1.1f%%.</font>"},
        {TextReportCrackedAreaReinforcement,
         "Área trincada prevista no pavimento no fim do período: <b>%1.1f%%</b>"},
        {TextAxleColumnAxle, "EIXO"},
        {TextAxleColumnConfiguration, "CONFIGURAÇÃO"},
        {TextAxleColumnWheels, "RODAS"},
        {TextAxleColumnShare, "FATOR DE EIXO (%)\n(1º Ano)"},
        {TextAxleColumnLoad, "CARGA\n(ton)"},
        {TextAxleColumnLoadFactor, "FATOR DE CARGA\n(FC)"},
        {TextAxleColumnVehicleFactor, "FATOR DE VEÍCULO\n(FVi)"},
        {TextRoadConditionExcellent, "ÓTIMA"},
        {TextRoadConditionGood, "BOA"},
        {TextRoadConditionFair, "REGULAR"},
        {TextRoadConditionPoor, "RUIM"},
        {TextRoadConditionVeryPoor, "PÉSSIMA"},
        {TextAxleSingle, "Eixo Simples"},
        {TextAxleTwoSingleSteering, "Dois eixos simples (direcional)"},
        {TextAxleSingleDual, "Eixo simples de roda dupla "},
        {TextAxleTwoDual, "Dois eixos duplos"},
        {TextAxleTandemDouble, "Dois eixos duplos em tandem"},
        {TextAxleTandemTriple, "Três eixos duplos em tandem"},
        {TextAxleSpecial, "Eixo especial"},
        {TextAxleTwoSuperSingle, "Dois eixos simples (super single)"},
        {TextAxleThreeSuperSingle, "Três eixos simples (super single)"},
        {TextAxleStandard, "Eixo padrão rodoviário"},
        {TextKeloExportWriteError, "Erro do Sistema!"},
        {TextKeloExportStartError, "Erro de Sistema!"},
        {TextValueOutOfRangeIn, "Valor fora do intervalo permitido em \"%s\": %s"},
        {TextLayerValueOutOfRangeIn, "Camada %d: valor fora do intervalo permitido em \"%s\": %s"},
        {TextAxleValueOutOfRangeIn, "Eixo %d: valor fora do intervalo permitido em \"%s\": %s"},
        {TextUnknownFamily, "Camada %d: família de material desconhecida: %d."},
        {TextUnknownAxleType, "Eixo %d: configuração de eixo desconhecida: %d."},
        {TextLayerNotDesignable,
         "Camada a dimensionar: a camada %d (%s) não pode ser dimensionada."},
        {TextNoLayerDesignable,
         "Camada a dimensionar: nenhuma camada desta estrutura pode ser dimensionada."},
        {TextFatigueLifeNotFinite,
         "A vida de fadiga a 100µ ou 250µ não é um número finito: verifique \"%s\" (%s) e "
         "\"%s\" (%s)."},
        {TextNotFiniteDamage, "Dano de fadiga no mês %d."},
        {TextNotFiniteCrackedArea, "Área trincada no mês %d."},
        {TextNotFiniteRut, "Afundamento de Trilha de Roda da camada %d no mês %d."},
        {TextNotFiniteModulus, "Módulo da camada %d no mês %d."},
        {TextLibraryEmpty, "O arquivo está vazio (0 bytes)."},
        {TextLibraryNotADatabase, "O arquivo não é uma base de dados."},
        {TextLibraryDamagedPages, "A verificação do arquivo encontrou páginas danificadas."},
        {TextLibraryReadError, "Erro ao ler o arquivo: %1"},
        {TextLibraryMissingTable, "Falta a tabela %1."},
        {TextLibraryMissingColumn, "Falta a coluna %1 da tabela %2."},
        {TextLibraryWrongValue,
         "A coluna %1 da tabela %2 tem um valor de tipo errado: %3 (COD %4)."},
        {TextBatchLibraryDamaged,
         "A base de dados de materiais está danificada!\r\n%1\r\n%2\r\nCom --restaurar-biblioteca, "
         "o "
         "arquivo danificado será guardado como %3 e a base de dados original será copiada em seu "
         "lugar; os materiais salvos pelo usuário não estarão na base recuperada."},
        {TextBatchBackupNewer,
         "Foi encontrada uma cópia da base de dados de materiais mais recente que a base em "
         "uso:\r\n%1\r\nA última atualização da base de dados pode não ter terminado. Com "
         "--restaurar-biblioteca, essa cópia será recuperada e a base em uso será guardada como "
         "%2."},
        {TextBatchBackupWithoutLibrary,
         "Foi encontrada uma cópia da base de dados de materiais, mas não a base em "
         "uso:\r\n%1\r\nA "
         "última atualização da base de dados pode não ter terminado. Com --restaurar-biblioteca, "
         "essa cópia será recuperada."},
        {TextKeloExportRefused, "A estrutura não foi exportada: o Kelo recusaria o cálculo."},
        {TextKeloRefusesModulus, "CAM %d: módulo de resiliência inválido para o Kelo."},
        {TextKeloRefusesThickness, "CAM %d: espessura fora do limite do Kelo, ]0,0; 75,0] cm."},
        {TextKeloRefusesBond,
         "CAM %d: aderência fora do intervalo [0 (não aderido), 1 (aderido)] do Kelo."},
        {TextKeloRefusesPoisson,
         "CAM %d: coeficiente de Poisson fora do limite do Kelo, ]0,05; 0,499[."},
        {TextKeloRefusesDensity,
         "CAM %d: massa específica fora do limite do Kelo, ]0,0; 4,0[ g/cm³."},
        {TextKeloRefusesLoad,
         "Carregamento fora dos limites do Kelo (raio de contato até 100 cm, pressão até 10 "
         "MPa)."},
        {TextKeloRefusesSubgradeThickness,
         "CAM %d: a espessura do subleito (%s cm) deve ser um número maior ou igual a 0,0 cm."},
        {TextKeloRefusesPoint, "Ponto %d de fadiga: profundidade %s cm inválida."},
        {TextBackAnalysisSkippedBasins,
         "As bacias abaixo ficam fora da importação, porque suas deflexões medidas não podem "
         "ser retroanalisadas:"},
        {TextBackAnalysisSkippedBasin, "Bacia %s: deflexão do sensor %d %s"},
        {TextBackAnalysisDeflectionFaults, "em branco|não numérica|nula|negativa"},
        {TextProblemLine, "CAM %d: %s \r\n"},
        {TextTooManyLayers, "O programa analisa estruturas de no máximo %d camadas."},
        {TextAlertsHeading, "--- ALERTAS ---"},
        {TextOverlayReflectionWarning,
         "\r\nATENÇÃO:\r\nA análise não considera a reflexão de trincas do pavimento "
         "existente!\r\n"},
        {TextOverlayExistingData, "\r\nDados da estrutura existente para auxiliar o projetista:"},
        {TextOverlayCrackedArea, "\r\n- Área Trincada:  %1.1f%%"},
        {TextOverlayCrackReflectionAdvice,
         "\r\n>> Considerar a adoção de medidas para evitar a reflexão de trincas"},
        {TextOverlayCrackReliefNote, "\r\n>>>> - Incluída camada antireflexão de trincas"},
        {TextOverlayRoadCondition, "\r\n- Condição de tráfego: %s (IRI = %1.1f m/km)"},
        {TextOverlayIrregularityAdvice,
         "\r\n>> Considerar a adoção de medidas para correção de irregularidades"},
        {TextOverlayMillingNote, "\r\n>>>> - Incluída fresagem na camada asfáltica existente"},
        {TextOverlayDeflection, "\r\n- Deflexão característica:  dc = %1.1f (0,01mm)"},
        {TextOverlayBaseNote,
         "\r\n- Camada de base: Considerar a adoção de medidas para reconstrução ou reciclagem"},
        {TextLayerValueNotANumber, "Camada %d: %s não é um número."},
        {TextLayerValueNames, "espessura|módulo|coeficiente de Poisson|contato|k1|k2|k3|k4"},
        {TextUnknownMode, "Modo de análise desconhecido: %d."},
        {TextDataAfterProject, "O arquivo tem dados depois do fim do projeto."},
        {TextBackAnalysisUnknownKind,
         "O material \"%s\" da camada %d não corresponde a nenhum material do Rodare.\nA camada "
         "será importada como camada asfáltica."},
        {TextMenuUndo, "&Desfazer"},
        {TextMenuRedo, "Re&fazer"},
        {TextRecoverQuestion, "Recuperar o projeto não salvo de %s?"},
        {TextReportDesignedThickness, "Espessura dimensionada da camada %d (%s): <b>%1.1f cm</b>"},
        {TextReportOverlayDiagnosis, "Diagnóstico do pavimento existente"},
        {TextReportYearlyDamageNote,
         "Valores no fim de cada ano do período; a tabela mês a mês é gravada pelo botão "
         "\"Exportar CSV...\" da aba RESULTADOS."},
    };
    // The array converts to a span whose length is taken from the array's type, so an entry added
    // or removed above changes the count by itself; there is no end marker and no separate total
    // to keep in step. Long texts written as several adjacent literals still count as one entry,
    // because the compiler joins them: "Camada " followed by "%d" would become "Camada %d". The
    // joining adds no space, so each piece must carry its own at the break. The view remains
    // usable after the return since the entries have static storage.
    return kEntries;
}

}  // namespace rodare
