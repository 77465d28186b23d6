#include "rodare/analysis/analysis_texts.h"

namespace rodare {

const TextTable& AnalysisTexts() {
    static const TextTable table{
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
    };
    return table;
}

QString ResultCodeText(int code) { return AnalysisTexts().part(code, 0); }

}  // namespace rodare
