/*
 * Holds the Portuguese wording of the program in one table keyed by number, which T and Caption in
 * the header read. Besides the TextId values, the load types of load_config.h serve as keys, so
 * T(type) gives the name of a load and the two sets of numbers must not overlap. The texts carry
 * their own small conventions for parts, placeholders and menu marks, and some are tied to loops
 * or stored data elsewhere, so an edit here can reach beyond the screen.
 */
#include "kelo/kelo_texts.h"

#include "kelo/load_config.h"

namespace kelo {

// A vertical bar splits a text into parts: Caption takes part 0 of TxtProgram, which is "Kelo",
// and the panel items hold a label and then a description, which is empty where the bar comes
// last, as in PanelAxleLoad. In the two file filters the bars separate a description from its
// pattern. In menu texts the ampersand marks the mnemonic letter and the tab sets off the
// shortcut, so both have to survive a change of wording.
const TextTable& KeloTexts() {
    // Placeholders come in two notations. Batch texts with %1 and %2 are numbered as for
    // QString::arg, so their order in the sentence is free. Those with %d, %s or %1.3f are printf
    // formats, filled by position: TxtPointNotANumber takes text, number, text, while
    // TxtPointAboveSurface takes number, text, and rewording must keep that order. TxtProcessing
    // shows why the two must not be mixed: as a printf format it turns 1.5 into "1.500 s", whereas
    // arg would replace just the "%1" and leave ".3f" behind.
    static const TextTable table{
        {TxtAboutMenu, "&Sobre o Kelo ..."},
        {TxtProgram, "Kelo|Módulo de cálculo de tensões e deformações"},
        {TxtVersion, "2.4.2 (jun/2020)"},

        {SingleAxle, "Eixo simples"},
        {TwoSingleSteering, "Dois eixos simples (direcional)"},
        {TwoSingleSuper, "Dois eixos simples (super single)"},
        {ThreeSingleSuper, "Três eixos simples (super single)"},
        {DualAxle, "Eixo duplo"},
        {TwoDual, "Dois eixos duplos"},
        {TwoDualTandem, "Dois eixos duplos em tandem"},
        {ThreeDualTandem, "Três eixos duplos em tandem"},
        {SpecialAxle, "Eixo especial"},
        {StandardAxle, "Eixo padrão rodoviário"},

        {TxtThicknessLimits,
         "Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm"},
        {TxtPoissonLimits, "Coeficiente de Poisson fora do limite de cálculo [0,05, 0,499]"},
        {TxtInvalidModulus, "Módulo de Resiliência Inválido."},
        {TxtBondLimits,
         "O coeficiente de Aderência fora do Intervalo [0 (não aderido), 1 (aderido)]"},
        {TxtDensityLimits, "Verifique a Massa Especìfica dos materiais ]0,0, 4,0["},
        {TxtCheckLoad, "Confira os dados do carregamento."},
        {TxtSubgradeThickness,
         "Verifique a espessura da camada %d (subleito): \"%s\". A espessura deve ser um número "
         "maior ou igual a 0,0 cm."},
        {TxtPointNotANumber, "Verifique a coordenada %s do ponto %d: \"%s\" não é um número."},
        {TxtPointAboveSurface,
         "Verifique a coordenada Z do ponto %d: %s cm. A profundidade deve ser maior ou igual a "
         "0,0 cm."},
        {TxtBatchUsage,
         "Uso: kelo [ARQUIVO.pKL]\n"
         "     kelo --calculate ARQUIVO.pKL [--csv SAIDA.csv] [--save SAIDA.pKL]\n"
         "\n"
         "Sem opções, abre a janela do programa (e o projeto indicado, se houver).\n"
         "\n"
         "  --calculate ARQUIVO.pKL  abre o projeto e calcula todos os pontos completos,\n"
         "                           como o botão \"Calcular\"\n"
         "  --csv SAIDA.csv          grava a planilha de \"Exportar para o Excel\"\n"
         "  --save SAIDA.pKL         grava o projeto com os resultados\n"
         "  --help                   mostra esta ajuda\n"
         "\n"
         "Mensagens vão para a saída de erros; o código de saída é 0 somente em caso de sucesso.\n"
         "Um ponto cujo cálculo falhou é marcado \"ERRO: código\" na planilha e no projeto\n"
         "gravados, e o código de saída é 1."},
        {TxtBatchInvalidOption, "Opção inválida: %1\n\n"},
        {TxtBatchFailedPoints, "%1 ponto(s) com erro no cálculo (ERRO: código na coluna Ux)"},
        {TxtBatchCalculatedPoints, "%1 ponto(s) calculado(s). %2"},

        {TxtOpenError, "ERRO 4\nProblemas para abrir o arquivo!"},
        {TxtSaveError, "ERRO 3\nProblemas para salvar o arquivo!"},
        {TxtNoPoints, "Insira as coordenadas de pelo menos um ponto!"},
        {TxtCsvCreateError, "ERRO 1\n Problemas ao abrir o arquivo\n"},
        {TxtCsvOpenError, "ERRO 3\nProblemas ao abrir a planilha CSV!"},
        {TxtSaveQuestion, "Deseja salvar as alterações da análise ?"},
        {TxtNotSaved, "O arquivo não foi salvo!!!"},
        {TxtHelpError, "Problemas ao apresentar a ajuda em um navegador de internet."},
        {TxtClearQuestion, "A tabela dos resultados será totalmente apagada! Apagar tudo?"},
        {TxtNewStructure, "Estrutura Inicial"},
        {TxtProcessing, "Processamento: %1.3f s"},
        {TxtRowError, "ERRO: %d"},
        {TxtKeloFilter, "Arquivos Kelo (*.pKL)|*.pKL|"},
        {TxtCsvFilter, "Planilha Excel (*.csv)|*.csv|"},
        {TxtFullAxle, "Eixo Completo"},
        {TxtHalfAxle, "Semi-eixo"},
        {TxtAnalysisDescriptionLimited,
         "Cálculo apenas do semieixo: com mais de 3 rodas por lado o eixo completo excede as 6 "
         "cargas do programa de cálculo"},
        {TxtLinear, "LINEAR"},
        {TxtNonLinear, "NÃO LINEAR"},
        {TxtNoModulus, "(--)"},
        {TxtLoadTypeLabel, "Tipo de carregamento:"},
        {TxtPointsLabel, "Pontos de análise e resultados"},
        {TxtCalculate, "Calcular"},
        {TxtTools, "Ferramentas >>"},
        {TxtStructure, "Estrutura >>"},
        {TxtMenuProject, "&Projeto"},
        {TxtMenuHelp, "&Ajuda"},
        {TxtAboutTitle, "Sobre o programa Kelo"},
        {TxtAboutVersion, "versão: "},
        {TxtAboutHelpLink, "Clique para acessar a ajuda"},
        {TxtAboutCredit,
         "Cálculo de tensões, deformações e deslocamentos em sistemas de camadas elásticas."},

        {CmdFreeze, "Congelar coordenadas"},
        {CmdGeneratePoints, "Gerar pontos automaticamente"},
        {CmdClearPoints, "Limpar tabela de pontos"},
        {CmdExportCsv, "Exportar para o Excel"},
        {CmdInsertLayer, "Inserir camada abaixo"},
        {CmdDeleteLayer, "Excluir a camada selecionada"},
        {CmdNew, "&Novo\tCtrl+N"},
        {CmdOpen, "&Abrir...\tCtrl+A"},
        {CmdSave, "&Salvar...\tCtrl+B"},
        {CmdSaveAs, "Salvar &como..."},
        {CmdExit, "Sai&r\tAlt+F4"},
        {CmdHelp, "Conteúdo\tF1"},
        {CmdAbout, "&Sobre...\tAlt+F1"},

        {PanelWheels, "Número de rodas:|Quantidade de rodas no conjunto"},
        {PanelAnalysis, "Análise|Cálculo apenas do semieixo ou do eixo completo"},
        {PanelAxleLoad, "Carga de eixo (ton):|"},
        {PanelWheelLoad, "Carga de roda (ton):|"},
        {PanelPressure, "Pressão de pneus (MPa):|"},
        {PanelTy, "Ty (cm):|Distância entre eixos"},
        {PanelTx, "Tx (cm):|Distância entre rodas"},
        {PanelLx, "Lx (cm):|Bitola (cm)"},
        {PanelArea, "Área (cm²):|Área de contato pneu / pavimento"},
        {PanelRadius, "Raio (cm):|Raio da área de contato pneu / pavimento"},

        {LayerHeading0 + 0, "CAMADA"},
        {LayerHeading0 + 1, "ESPESSURA (cm)"},
        {LayerHeading0 + 2, "MASSA ESP (g/cm³)"},
        {LayerHeading0 + 3, "COMPORTAMENTO"},
        {LayerHeading0 + 4, "MÓDULO (MPa)"},
        {LayerHeading0 + 5, "k1"},
        {LayerHeading0 + 6, "k2"},
        {LayerHeading0 + 7, "k3"},
        {LayerHeading0 + 8, "k4"},
        {LayerHeading0 + 9, "COEF POISSON"},
        {LayerHeading0 + 10, "ADERÊNCIA"},

        {PointHeading0 + 0, "Nº"},
        {PointHeading0 + 1, "X (cm)"},
        {PointHeading0 + 2, "Y (cm)"},
        {PointHeading0 + 3, "Z (cm)"},
        {PointHeading0 + 4, "Ux (µm)"},
        {PointHeading0 + 5, "Uy (µm)"},
        {PointHeading0 + 6, "Uz (µm)"},
        {PointHeading0 + 7, "Sx (MPa)"},
        {PointHeading0 + 8, "Sy (MPa)"},
        {PointHeading0 + 9, "Sz (MPa)"},
        {PointHeading0 + 10, "Sxy (MPa)"},
        {PointHeading0 + 11, "Syz (MPa)"},
        {PointHeading0 + 12, "Sxz (MPa)"},
        {PointHeading0 + 13, "Ex (m/m)"},
        {PointHeading0 + 14, "Ey (m/m)"},
        {PointHeading0 + 15, "Ez (m/m)"},
        {PointHeading0 + 16, "Exy (m/m)"},
        {PointHeading0 + 17, "Eyz (m/m)"},
        {PointHeading0 + 18, "Exz (m/m)"},
        {PointHeading0 + 19, "s1 (MPa)"},
        {PointHeading0 + 20, "s2 (MPa)"},
        {PointHeading0 + 21, "s3 (MPa)"},
        {PointHeading0 + 22, "e1 (m/m)"},
        {PointHeading0 + 23, "e2 (m/m)"},
        {PointHeading0 + 24, "e3 (m/m)"},
        {PointHeading0 + 25, "sOctNor (MPa)"},
        {PointHeading0 + 26, "sOctCis (MPa)"},
    };
    // The headings must stay complete runs: the KeloProject constructor asks for LayerHeading0 + 0
    // to + 10 and PointHeading0 + 0 to + 26, so a new column needs an entry here as well.
    // TxtLinear and TxtNonLinear are data as much as labels, because layer rows hold the words,
    // project files save them and engineLayers works from them; a new spelling would no longer
    // match existing files. The table is a const local static, built once on the first call, even
    // if threads call together, and shared by reference afterwards.
    return table;
}

}  // namespace kelo
