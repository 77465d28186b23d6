// Kelo's texts that its batch mode and its load types show, pinned to their exact wording.

#include "kelo/kelo_texts.h"

#include <gtest/gtest.h>

using namespace kelo;

namespace {

TEST(kelo_Texts, EachIdHoldsItsText) {
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {2992, "Eixo simples"},
        {2993, "Dois eixos simples (direcional)"},
        {2994, "Dois eixos simples (super single)"},
        {2995, "Três eixos simples (super single)"},
        {2996, "Eixo duplo"},
        {2997, "Dois eixos duplos"},
        {2998, "Dois eixos duplos em tandem"},
        {2999, "Três eixos duplos em tandem"},
        {3000, "Eixo especial"},
        {3001, "Eixo padrão rodoviário"},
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
    };
    for (const auto& c : cases) EXPECT_EQ(T(c.id), QString::fromUtf8(c.text)) << c.id;
}

}  // namespace
