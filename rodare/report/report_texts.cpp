#include "rodare/report/report_texts.h"

#include "rodare/analysis/analysis_texts.h"

namespace rodare {

const TextTable& ReportTexts() {
    static const TextTable texts{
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
        {3001, "Eixo padrão rodoviário"},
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
        {9990, "Resiliente Não Linear"},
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
    };
    return texts;
}

QString ProgramText(int id) {
    return AnalysisTexts().contains(id) ? AnalysisTexts().text(id) : ReportTexts().text(id);
}

QString ProgramTextPart(int id, int k) {
    return AnalysisTexts().contains(id) ? AnalysisTexts().part(id, k) : ReportTexts().part(id, k);
}

}  // namespace rodare
