/*
 * Tables of literal cases pin down three string functions: one turns a pipe-separated filter list
 * into Qt's form, one reads the first extension out of such a list, and one adds an extension to a
 * typed file name. Table texts are converted from UTF-8 just before the call, and a failing row
 * prints its input.
 */
#include "widgets/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(widgets_file_filter, PipeFormBecomesQtForm) {
    struct {
        const char* in;
        const char* out;
    } const cases[] = {
        {"Arquivos Kelo (*.pKL)|*.pKL|", "Arquivos Kelo (*.pKL)"},
        {"Planilha Excel (*.csv)|*.csv|", "Planilha Excel (*.csv)"},
        {"Arquivos de Bacias do Curvalis (*.bac)|*.bac|", "Arquivos de Bacias do Curvalis (*.bac)"},
        // Two pairs, and a pair without the trailing bar.
        {"Projetos (*.pvt)|*.pvt|Todos (*.*)|*.*||", "Projetos (*.pvt);;Todos (*.*)"},
        {"Projetos (*.pvt)|*.pvt", "Projetos (*.pvt)"},
        // Several patterns: Qt separates them with blanks.
        {"Textos|*.csv;*.txt|", "Textos (*.csv *.txt)"},
        // The real patterns win over what the description says.
        {"Bacias (*.txt)|*.csv|", "Bacias (*.csv)"},
        {"", ""},
        {"|", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(widgets_file_filter, FirstExtension) {
    EXPECT_EQ(firstFilterExtension(QStringLiteral("Arquivos Kelo (*.pKL)|*.pKL|")),
              QStringLiteral("pKL"));
    // A *.* pattern has no extension to offer, so the result is empty, as it is for text without a
    // bar.
    EXPECT_EQ(firstFilterExtension(QStringLiteral("Todos|*.*|")), QString());
    EXPECT_EQ(firstFilterExtension(QStringLiteral("x")), QString());
}

}  // namespace

namespace {

// The ending is compared without regard to case and the typed spelling is kept, so eixo.pkl stays
// as it is for pKL. A different extension is not replaced but followed by the wanted one, and a
// single trailing dot is reused: 2. becomes 2.pvt.
TEST(widgets_file_filter, ASavedNameEndsWithItsExtension) {
    struct {
        const char *name, *extension, *saved;
    } const cases[] = {
        {"2.5", "pvt", "2.5.pvt"},  // a dot in the name is no extension
        {"trecho", "pvt", "trecho.pvt"},
        {"/dados/BR-101 km 12.300", "pKL", "/dados/BR-101 km 12.300.pKL"},
        {"secao.bac", "bac", "secao.bac"},
        {"secao.BAC", "bac", "secao.BAC"},
        {"eixo.pkl", "pKL", "eixo.pkl"},
        {"relatorio.pvt", "csv", "relatorio.pvt.csv"},
        {"2.", "pvt", "2.pvt"},
        {"x.pvt.", "pvt", "x.pvt.pvt"},
        {"", "pvt", ""},
        {"nome", "", "nome"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.saved))
            << c.name;
}

}  // namespace
