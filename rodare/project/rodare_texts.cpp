#include "rodare/project/rodare_texts.h"

namespace rodare {

const TextTable& RodareTexts() {
    static const TextEntry kEntries[] = {
        {1515, "Nível de confiabilidade da análise: "},
        {3904, "O programa identificou problemas com os dados!\r\n"},
        {3905, "Espessura fora do limite de cálculo [!ESP1, !ESP2]cm."},
        {3910, "Verifique o Coeficiente de Poisson [0,05, 0,50["},
        {3911, "Verifique o Módulo de Resiliência."},
        {3912, "Parâmetros do modelo de fadiga com problemas."},
        {3913, "Verifique a resistência à tração da mistura estabilizada."},
        {3914, "Camada não permitida sobre a camada estabilizada."},
        {3915, "Parâmetros do modelo de def permanente com problemas."},
        {3916, "Camada anti-reflexão de trincas sem camada estabilizada."},
        {3917, "Camada não permitida sobre a camada de Antrireflexão de Trincas."},
        {3918, "Parâmetros incorretos de IRI, AT ou deflexão característica"},
        {3920, "Tratamento Superficial não permitido para vias com N > 10^6"},
        {3921, "Confira a Massa Específica Aparente Seca."},
        {3922, "Número total de Eixos Padrão superior a 1e10 (10 bilhões de repetições)"},
        {3923, "A camada de SMA deve ser aplicada sobre uma camada asfáltica."},
        {4019,
         "Ocorreu um problema no módulo Kelo durante o cálculo de tensões, deformações e "
         "deslocamentos."},
        {4027, "Área Trincada Estimada do pavimento no fim do período: "},
        {4030, "--- ANÁLISE DO PAVIMENTO NOVO ---|--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---"},
        {4031,
         "--- ANÁLISE DO REFORÇO DO PAVIMENTO ---|--- DIMENSIONAMENTO DO REFORÇO DO "
         "PAVIMENTO ---"},
        {4032,
         "Seção do pavimento analisada considerando os dados inseridos pelo Engenheiro "
         "Projetista no programa Rodare.|Seção do pavimento dimensionada considerando os "
         "dados inseridos pelo Engenheiro Projetista no programa Rodare."},
        {4033,
         "Os resultados obtidos pelo programa devem ser avaliados criteriosamente antes de "
         "serem aprovados para a execução de campo."},
        {4034, "Afundamento de Trilha de Roda: <DPT>"},
        {4036,
         "A camada <CAM> apresentou Afundamento de Trilha de Roda acima do limite de 5%.|O "
         "Subleito apresentou Afundamento de Trilha de Roda acima do limite de 5mm."},
        {4037, "Módulo da camada estabilizada decaiu rapidamente em um período."},
        {4038,
         "Deflexão acima do limite 70 (0,01mm) da camada de suporte do material "
         "estabilizado."},
        {4040,
         "A estrutura ultrapassou o limite de Afundamento de Trilha de Roda para o tipo de "
         "via."},
        {4041,
         ">>Atenção: o programa não calcula a Área Trincada proveniente da reflexão de "
         "trincas da base estabilizada."},
        {4048, "Tráfego elevado para a estrutura proposta."},
        {4049, "Análise realizada não considerou o dano relativo à fadiga."},
        {4050, "A estrutura proposta com Tratamento Superficial não suporta o tráfego previsto."},
        {4192, "Esta seção já está avaliada! \r\nReavaliar assim mesmo?"},
        {4196, "A análise de dimensionamento foi cancelada pelo usuário."},
        {4197, "Análise encerrou por haver atingido a espessura mínima da camada."},
        {4198,
         "A espessura da camada selecionada atingiu o limite superior previsto!\nReveja a "
         "estrutura."},
        {4199, "A análise de dimensionamento do pavimento atingiu o limite máximo de tentativas."},
        {4200, "Deseja cancelar o processo de análise?"},
        {4201,
         "A análise da estrutura do pavimento não converge. Reveja a Estrutura ou os "
         "Materiais."},
        {4202, "A Estrutura não pode ser dimensionada, verifique os Alertas e ajuste os materiais"},
        {CodeNotFinite,
         "A análise foi interrompida: o cálculo produziu um valor que não é um número finito.\r\n"
         "Verifique os coeficientes dos modelos e os parâmetros de calibração."},

        {18, "1.1.5.0 - dezembro/2020"},
        // ProjectMode: long name | short name
        {257, "Pavimento Novo (Nível A)|NÍVEL <A>"},
        {258, "NÍVEL DE PROJETO << B >>|NÍVEL <B>"},
        {259, "NÍVEL DE PROJETO << C >>|NÍVEL <C>"},
        {260, "Projeto de Reforço|MODO REFORÇO"},
        // RoadClass
        {1753, "Sistema Arterial Principal"},
        {1754, "Sistema Arterial Primário"},
        {1755, "Sistema Arterial Secundário"},
        {1756, "Sistema Coletor Primário"},
        {1757, "Sistema Coletor Secundário"},
        {1758, "Sistema Local"},
        // Traffic items: label | description
        {1519,
         "% Veículos na faixa de projeto:|Percentual dos veículos comerciais que trafegam na faixa "
         "de projeto"},
        {10035, "N anual (1º ano):|Número anual de repetições do eixo padrão no primeiro ano"},
        {10036, "N Anual da faixa:|Número anual de repetições do eixo padrão na faixa de projeto"},
        {10037, "Taxa de crescimento (%):|Taxa anual de crescimento do tráfego"},
        {10038,
         "N Total:|Número total de repetições do eixo padrão na faixa de projeto no período"},
        {10039, "VMD (1º ano):|Volume médio diário de veículos comerciais no ano de abertura"},
        {10040, "FV:|Fator de veículo da frota no ano de abertura"},
        // AxleType
        {2976, "Eixo Simples"},
        {2977, "Dois eixos simples (direcional)"},
        {2978, "Eixo simples de roda dupla "},
        {2979, "Dois eixos duplos"},
        {2980, "Dois eixos duplos em tandem"},
        {2981, "Três eixos duplos em tandem"},
        {2982, "Eixo especial"},
        {2994, "Dois eixos simples (super single)"},
        {2995, "Três eixos simples (super single)"},
        {3001, "Eixo padrão rodoviário|Eixo simples de rodas duplas de 8,2 t"},
        // Report and summary texts
        {4016,
         "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro programa."},
        {4039,
         "<b> %d </b> anos. |"
         "<b> %d </b> anos. <i>Período de projeto inferior a 10 anos, adotado por decisão e sob "
         "responsabilidade do projetista.</i>"},
        {4195,
         "Esta seção de pavimento ainda não foi analisada!!!\nTecle <F2> ou <F3> para realizar a "
         "análise desejada."},
        // MaterialFamily
        {5120, "CONCRETO ASFÁLTICO"},
        {5122, "CONCRETO ASFÁLTICO MODIFICADO"},
        {5124, "CONCRETO ASFÁLTICO BORRACHA"},
        {5126, "SMA - STONE MATRIX ASPHALT"},
        {5128, "CPA - CAMADA POROSA DE ATRITO"},
        {5134, "TRATAMENTO SUPERFICIAL"},
        {5135, "OUTROS MATERIAIS ASFÁLTICOS"},
        {5137, "SOLO MELHORADO COM CIMENTO"},
        {5138, "SOLO CIMENTO"},
        {5140, "BRITA GRADUADA TRATADA COM CIMENTO (BGTC)"},
        {5142, "CONCRETO COMPACTADO A ROLO (CCR)"},
        {5152, "MATERIAL GRANULAR"},
        {5154, "BRITA GRADUADA SIMPLES (BGS)"},
        {5158, "ANTI-REFLEXÃO DE TRINCAS"},
        {5160, "SOLO LATERÍTICO"},
        {5162, "SOLO FINO, SILTOSO OU ARGILOSO"},
        {5167, "SUBLEITO"},
        {5168, "CAMADA ASFÁLTICA EXISTENTE"},
        {5170, "CAMADA EXISTENTE"},
        {5171, "SUBLEITO"},
        // ModulusModel
        {9984, "Resiliente Linear"},
        {9987, "Dinâmico"},
        {9990, "Resiliente Não Linear|MR = k1 x (s3)^k2 x (sd)^k3 x ( I )^k4"},
        {9993, "Sigmoidal"},
        {9999, "Sem módulo"},
        // Material data items (label before "|")
        {11264, "Descrição do Material"},
        {11265, "Massa específica (g/cm³)"},
        {11266, "Umidade Ótima (%)"},
        {11267, "CBR (%)"},
        {11268, "Energia Compactação"},
        {11269, "Grau de Compactação (%)"},
        {11270, "Grupo MCT"},
        {11271, "Faixa Granulométrica"},
        {11272, "Teor ótimo de cimento"},
        {11273, "Resist. à Compressão Simples (MPa)"},
        {11274, "Tipo de CAP"},
        {11275, "Penetração 100g 5s 25°C 0,1mm"},
        {11276, "Ao (visc x T)"},
        {11277, "VTSo (visc x T)"},
        {11278, "Volume de vazios (%)"},
        {11279, "Teor de asfalto (%)"},
        {11280, "RBV (%)"},
        {11281, "% passando #3/4"},
        {11282, "% passando #3/8"},
        {11283, "% passando #4"},
        {11284, "% passando #200"},
        {11285, "Aditivo Estabilizante"},
        {11286, "Teor de aditivo (%)"},
        {11287, "Aditivo Modificador"},
        {11289, "Material"},
        {11290, "Expansão (%)"},
        {11291, "Abrasão Los Angeles (%)"},
        {11292, "Tipo de Estabilizante"},
        {11293, "Norma ou Especificação"},
        {11294, "Resistência à tração (MPa)"},
        {11295, "Considerar no projeto:"},
        {11296, "Espessura (cm)"},
        {11297, "Contato"},
        {11300, "Coeficiente de Poisson"},
        {11302, "Material"},
        {11303, "Espessura de fresagem (cm)"},
        {11304, "Espessura de campo (cm)"},
        {11305, "Área Trincada (%)"},
        {11306, "IRI (m/km)"},
        {11307, "Idade do pavimento (anos)"},
        {11308, "Deflexão característica (0,01mm)"},
        {11310, "MCT - Coeficiente c'"},
        {11311, "MCT - Índice e'"},
        {11320, "Flow Number:"},
        {11321, "Classe de Fadiga:"},
        {11322, "FFM (100µ a 250µ):"},
        {11520, "Módulo (MPa)"},
        {11521, "Coeficiente de Regressão (k1):"},
        {11522, "Coeficiente de Regressão (k2):"},
        {11523, "Coeficiente de Regressão (k3):"},
        {11524, "Coeficiente de Regressão (k4):"},
        {11525, "Ei (MPa)"},
        {11526, "Ef (MPa)"},
        {11527, "Constante A:"},
        {11528, "Constante B:"},
        {11530, "Modelo Constituinte"},
        {11538, "Módulo mínimo (MPa)"},
        {11539, "Módulo máximo (MPa)"},
        {11540, "MR - Desvio Padrão (MPa)"},
        {11541, "Coef de Variação do Módulo (%)"},
        {11552, "Função de Transferência:"},
        {11553, "Coeficiente de Regressão (k1 ou psi1):"},
        {11554, "Coeficiente de Regressão (k2 ou psi2):"},
        {11555, "Coeficiente de Regressão (k3 ou psi3):"},
        {11556, "Coeficiente de Regressão (k4 ou psi4):"},
        {11557, "Coeficiente de Regressão (k5):"},
        {11558, "Função Campo Laboratório - c1:"},
        {11559, "Função Campo Laboratório - c2:"},
        {11560, "Erro padrão (%):"},
        {11561, " "},
        {12001, "Coeficiente de Regressão (k1):"},
        {12002, "Coeficiente de Regressão (k2):"},
        {12003, "Coeficiente de Regressão (k3):"},
        {12004, "Ensaio:"},
        {12005, "Laboratório:"},
        // Results views: label | tooltip
        {11601, "Danos Mensais|Tabela da evolução mensal dos danos"},
        {11607, "ATR|Tabela com o resumo do Afundamento de Trilha de Roda na estrutura (mm)"},
        // Deflection tables of the field-control panel; markers replaced by the report
        {20010,
         "<p class=titulo2>Deflexões esperadas (0,01 mm) no topo da camada: NNN</p>\n<table>\n<col "
         "width=\"19%\"><col width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col "
         "width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col "
         "width=\"9%\"><col width=\"9%\">\n<thead><tr><th>Equipamento</th><th>Sensor 1<br/>s1 "
         "cm</th><th>Sensor 2<br/>s2 cm</th><th>Sensor 3<br/>s3 cm</th><th>Sensor 4<br/>s4 "
         "cm</th><th>Sensor 5<br/>s5 cm</th><th>Sensor 6<br/>s6 cm</th><th>Sensor 7<br/>s7 "
         "cm</th><th>Sensor 8<br/>s8 cm</th><th>Sensor 9<br/>s9 "
         "cm</th></tr></thead>\n<tbody>\n<tr><td align=center>-0-</td><td align=center>-1-</td><td "
         "align=center>-2-</td><td align=center>-3-</td><td align=center>-4-</td><td "
         "align=center>-5-</td><td align=center>-6-</td><td align=center>-7-</td><td "
         "align=center>-8-</td><td align=center>-9-</td></tr>\n<tr><td align=center>-10-</td><td "
         "align=center>-11-</td><td align=center>-12-</td><td align=center>-13-</td><td "
         "align=center>-14-</td><td align=center>-15-</td><td align=center>-16-</td><td "
         "align=center>-17-</td><td align=center>-18-</td><td "
         "align=center>-19-</td></tr>\n</tbody>\n</table>\n<br/>\n"},
        {20011,
         "<p class=titulo2>Deflexões esperadas (0,01 mm) no topo da camada: NNN</p>\n<table>\n<col "
         "width=\"19%\"><col width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col "
         "width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col width=\"9%\"><col "
         "width=\"9%\"><col width=\"9%\">\n<thead><tr><th>Equipamento</th><th>Sensor 1<br/>s1 "
         "cm</th><th>Sensor 2<br/>s2 cm</th><th>Sensor 3<br/>s3 cm</th><th>Sensor 4<br/>s4 "
         "cm</th><th>Sensor 5<br/>s5 cm</th><th>Sensor 6<br/>s6 cm</th><th>Sensor 7<br/>s7 "
         "cm</th><th>Sensor 8<br/>s8 cm</th><th>Sensor 9<br/>s9 "
         "cm</th></tr></thead>\n<tbody>\n<tr><td align=center>-0-</td><td align=center>-1-</td><td "
         "align=center>-2-</td><td align=center>-3-</td><td align=center>-4-</td><td "
         "align=center>-5-</td><td align=center>-6-</td><td align=center>-7-</td><td "
         "align=center>-8-</td><td align=center>-9-</td></tr>\n</tbody>\n</table>\n<br/>\n"},
        // Traffic and standard-axle items of the structure page: label | help line
        {TextTrafficGroup, "DADOS DO TRÁFEGO|Dados do tráfego no período de projeto"},
        {TextRoadClassItem,
         "Tipo de Via:|Classificação funcional da via, que define os critérios de projeto"},
        {TextPeriodItem,
         "Período de projeto (anos):|Número de anos do período de projeto (1 a 20)"},
        {TextAxleLoad, "Carga de eixo (ton):|Carga do eixo padrão rodoviário"},
        {TextTyrePressure,
         "Pressão de pneus (MPa):|Pressão de enchimento dos pneus do eixo padrão"},
        {TextWheelSpacing, "Sx (cm):|Distância entre as rodas do semieixo de rodas duplas"},
        {TextContactArea, "Área (cm²):|Área de contato de cada pneu"},
        {TextContactRadius, "Raio (cm):|Raio da área de contato de cada pneu"},
        // Models tab
        {TextCalibrationRoot, "CALIBRAÇÃO"},
        {TextFatigueCalibration, "CALIBRAÇÃO DO MODELO DE FADIGA"},
        {TextRutCalibration, "CALIBRAÇÃO DO MODELO DE DEFORMAÇÃO PERMANENTE"},
        {1523,
         "Coeficiente A:|Parâmetro A da função que cálcula o Fator S a partir do Dano Médio.\n"
         "Calibração feita com dados de segmentos do Projeto Quelmar "},
        {1524,
         "Coeficiente B:|Parâmetro B da função que cálcula o Fator S a partir do Dano Médio.\n"
         "Calibração feita com dados de segmentos do Projeto Quelmar"},
        {1526, "Parâmetro A da curva média do erro padrão"},
        {1527, "Parâmetro B da curva média do erro padrão"},
        {1530,
         "Parâmetros de calibração:|Define se o projeto vai usar a calibração Geral ou Regional."},
        {1531,
         "Coefiente de Variação (%):|Valor da dispersão das medidas de Afundamento de Trilha de "
         "Roda no campo"},
        // Performance-model types: label | description
        {10240, "Fadiga de Misturas Asfálticas"},
        {10243, "Deformação Permanente"},
        {10246, "Envelhecimento"},
        {10247, "Tensão Admissível no Topo do Subleito"},
        {10251, "Fadiga CCR"},
        {10252, "Fadiga BGTC"},
        {10253, "Fadiga Solo Cimento"},
        {10254, "Modelo:"},
        {10255,
         "Sem modelos de desempenho|Os danos que ocorrem na camada não são considerados na "
         "análise."},
        {12000, "Curva de Fadiga|Curva de fadiga obtida em ensaio de laboratório."},
        // Messages, questions, captions and filters
        {TextSaveQuestion, "Deseja salvar as alterações do Projeto?"},
        {TextNotSaved, "O arquivo não foi salvo!!!"},
        {TextHelpError, "Problemas ao apresentar a ajuda em um navegador de internet."},
        {TextNewProject, "Projeto novo"},
        {TextTableTooltip,
         "Selecione os dados e clique com o botão direito \npara copiar para uma planilha"},
        {TextOutOfRange, "Valor fora do intervalo permitido!"},
        {TextMasterMissing,
         "Não foi encontrado o arquivo de recuperação da base de dados. Reinstale o programa!"},
        {TextRestoreQuestion,
         "Esta ação irá restaurar a base de dados para a base original.\nTodos os dados dos "
         "Materiais salvos pelo usuário e o projeto aberto serão apagados e não poderão ser "
         "recuperados!\nContinuar assim mesmo?"},
        {TextBadProjectFile,
         "O Rodare não reconheceu esse arquivo!\r\nEsse arquivo não tem um formato válido!"},
        {TextProjectFileFilter, "Arquivos Rodare (*.pvt)|*.pvt|"},
        {TextCodLimit, "Limite máximo de materiais inseridos"},
        {TextDuplicateName, "Já existe Material com esse nome!"},
        {TextMaterialAdded, "Material inserido na Base: \r\n"},
        {TextLibraryUnreadable, "Não foi possível abrir a base de dados de materiais!\r\n"},
        {TextBackAnalysisFilter, "Arquivos de Bacias do Curvalis (*.bac)|*.bac|"},
        {TextBackAnalysisWrongVersion, "Arquivo não reconhecido por essa versão do Curvalis!"},
        {TextBackAnalysisNotHomogeneous,
         "A retroanálise não pode ser importada porque a estrutura parece não corresponder a um "
         "segmento homogêneo!"},
        {TextBackAnalysisDispersion,
         "Os coeficientes de variação dos parâmetros (MR, espessura ou coeficiente de poisson) "
         "estão acima de 30%!\r\nDeseja continuar assim mesmo?"},
        {TextWarningCaption, "Aviso"},
        {TextBackAnalysisBonding,
         "A condição de aderência entre camadas utilizada na retroanálise não é compatível com o "
         "modelo utilizado no Rodare.\nA retroanálise não será importada!"},
        {TextTooManyAxles, "Você atingiu o limite máximo de configurações de eixo!!!"},
        {TextRemoveAxle, "Tem certeza que deseja remover o Eixo:\n"},
        {TextRemoveAllAxles, "Remover todos os eixos inseridos?"},
        {TextVehicleFactorNotAllowed, "Valor do Fator de Veículo não permitido"},
        {TextLoseChanges, "As alterações serão perdidas. Sair assim mesmo?"},
        {TextVehicleFactorCaption, "Rodare - Cálculo do Fator de Veículo (TRIVEL)"},
        {TextAddLayer,
         "Uma camada nova será inserida depois da camada %d com os dados de %s. O material poderá "
         "ser alterado depois!"},
        {TextAddCrackRelief,
         "Uma camada antireflexão de trincas será inserida abaixo da camada de reforço."},
        {TextRemoveLayer, "A camada %d será removida!!! Tem Certeza?"},
        {TextChangeFamily,
         "Tem certeza que deseja alterar o material da camada %d conforme abaixo:\n de \t %s \n "
         "para \t %s"},
    };
    static const TextTable texts({std::span<const TextEntry>(kEntries), MoreRodareTexts()});
    return texts;
}

QString ProgramText(int id) { return RodareTexts().text(id); }

QString ProgramTextPart(int id, int k) { return RodareTexts().part(id, k); }

QString TextLabel(int id) { return RodareTexts().part(id, 0); }

QString TextHelp(int id) {
    const QString help = RodareTexts().part(id, 1);
    return help.isEmpty() ? TextLabel(id) : help;
}

QString FormatText(int id, std::initializer_list<ptbr::Arg> args) {
    return ptbr::sprintf(ProgramText(id).toUtf8().constData(), args);
}

QString OneLineText(int id) { return ProgramText(id).replace(u'\n', u' '); }

QString ResultCodeText(int code) { return RodareTexts().part(code, 0); }

}  // namespace rodare
