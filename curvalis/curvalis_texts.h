#pragma once
// The user texts of the back-analysis tool, as the program shows them.

#include <QString>

namespace curvalis::texts {

inline QString importOpenError(const QString& path) {
    return QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n") + path;
}
inline const QString kTooFewSensors =
    QStringLiteral("ERRO 2\nO número de sensores deve ser igual ou superior a ");
inline const QString kBasinLimit = QStringLiteral("O número de bacias atingiu o limite máximo de ");
inline const QString kTemplateOpenError =
    QStringLiteral("ERRO 6\nProblemas ao abrir a planilha Modelo!");
inline const QString kTemplateFile = QStringLiteral("Modelo_Arquivo_Bacias.csv");
inline const QString kImported = QStringLiteral("Arquivo Importado");

inline const QString kBacFilter = QStringLiteral("Arquivos de Bacias do Curvalis (*.bac)|*.bac|");
inline const QString kCsvFilter = QStringLiteral("Arquivos CSV (*.csv)|*.csv|");
inline const QString kReportFilter = QStringLiteral("Planilha Excel (*.csv)|*.csv|");
inline const QString kNotSaved = QStringLiteral("O arquivo não foi salvo!");
inline const QString kSaveError = QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!");
inline const QString kOpenError = QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!");
inline const QString kWrongVersion =
    QStringLiteral("Arquivo não reconhecido por essa versão do Curvalis!");
inline const QString kReportOpenError =
    QStringLiteral("ERRO 3\nProblemas ao abrir a planilha CSV!");

inline const QString kThicknessRange =
    QStringLiteral("Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm");
inline const QString kInvalidModulus = QStringLiteral("Módulo de Resiliência Inválido.\r\n");
inline const QString kPoissonRange =
    QStringLiteral("Coeficiente de Poisson fora do limite de cálculo [0,05, 0,499]\r\n");
inline const QString kAskInterrupt = QStringLiteral("Deseja interromper o processo de cálculo?");
inline const QString kAskSaveWorse = QStringLiteral(
    "O valor do RMS calculado é maior do que o obtido na última análise. Salvar assim mesmo?");
inline const QString kAllWarning = QStringLiteral(
    "Este processo poderá levar um tempo elevado.\nAs bacias já retroanalisadas serão "
    "recalculadas.\nPara interromper o processo de cálculo, pressione <Esc>.\nPara pular a "
    "bacia, pressione a tecla <TAB>.");
inline const QString kAllApply = QStringLiteral(
    "Será necessário aplicar a estrutura da seção selecionada nas bacias que serão "
    "retroanalisadas!\nConfirma?");
inline const QString kPendingWarning = QStringLiteral(
    "Este processo poderá levar um tempo elevado.\nPara interromper o processo de cálculo, "
    "pressione <Esc>.\nPara pular a bacia, pressione a tecla <TAB>.");
inline const QString kPendingApply = QStringLiteral(
    "Será necessário aplicar a estrutura da seção selecionada nas demais bacias que ainda não "
    "foram retroanalisadas!\nConfirma?");
inline const QString kInterrupted = QStringLiteral("A retroanálise foi interrompida!");
inline const QString kNoBasins = QStringLiteral("Carregue um arquivo de bacias de deflexão!");
inline const QString kNoSelection = QStringLiteral("Selecione uma bacia de deflexão na lista!");
// Not in the original program, which silently emptied such a basin.
inline QString basinNotAnalysed(const QString& number) {
    return QStringLiteral("A bacia ") + number +
           QStringLiteral(
               " não pôde ser retroanalisada: nenhuma combinação de módulos deu um "
               "erro válido.\nVerifique as deflexões medidas (valores nulos ou "
               "ausentes). A bacia foi mantida como estava.");
}

inline const QString kAskApplyOthers = QStringLiteral(
    "Aplicar a estrutura desta seção nas demais bacias que ainda não foram retroanalisadas?");
inline const QString kAskSaveChanges = QStringLiteral("Deseja salvar as alterações do Projeto?");
inline QString askDeleteBasin(const QString& number) {
    return QStringLiteral("Deseja excluir a bacia ") + number +
           QStringLiteral(" ?\nNão será possível desfazer.\nConfirma?");
}

}  // namespace curvalis::texts
