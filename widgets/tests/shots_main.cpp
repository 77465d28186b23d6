// Renders a CTabela and a PropertyGrid as the programs set them up, to look at under Xvfb:
//   xvfb-run -a widgets_shots /tmp/grid_shot.png /tmp/propgrid_shot.png
#include "grid/ctabela.h"
#include "widgets/property_grid.h"
#include "widgets/status_line.h"

#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString gridPath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/grid_shot.png");
    const QString propPath =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp/propgrid_shot.png");

    QWidget gridWindow;
    auto* layout = new QVBoxLayout(&gridWindow);
    auto* grid = new CTabela(&gridWindow);
    auto* status = new StatusLine(&gridWindow);
    layout->addWidget(grid, 1);
    layout->addWidget(status);
    GridModel* m = grid->model();
    m->setRows(7);
    m->setCols(6);
    const char* heads[] = {"CAMADA",          "Descrição do Material", "TIPO",
                           "Espessura\n(cm)", "Módulo\n(MPa)",         "Coeficiente\nde Poisson"};
    const int widths[] = {900, 2600, 2200, 1200, 1200, 1300};
    for (int c = 0; c < 6; ++c) {
        m->setText(0, c, QString::fromUtf8(heads[c]));
        m->setColumnWidth(c, widths[c]);
        m->setColumnAlignment(c,
                              c == 1 || c == 2 ? GridModel::Align::Left : GridModel::Align::Center);
        m->formatCell(0, c, 16, GridColour::bgr(0xF0F0F0));
    }
    m->setRowHeight(0, 2 * grid->defaultRowHeightTwips());
    const char* fam[] = {"CONCRETO ASFÁLTICO", "BRITA GRADUADA", "SOLO ARENOSO FINO",
                         "SOLO LATERÍTICO",    "SUBLEITO",       ""};
    const char* mat[] = {"CA Faixa C", "BGS", "SAFL", "Laterita", "Argila", ""};
    const double h[] = {10.0, 15.0, 20.0, 18.5, 0.0};
    const double e[] = {4500, 350, 1234.5, 250, 80};
    const double nu[] = {0.30, 0.35, 0.35, 0.40, 0.45};
    for (int r = 1; r <= 5; ++r) {
        m->setText(r, 0, r == 5 ? QStringLiteral("SL") : QString::number(r));
        m->setText(r, 1, QString::fromUtf8(fam[r - 1]));
        m->setText(r, 2, QString::fromUtf8(mat[r - 1]));
        m->setCellNumber(r, 3, "%1.1f", h[r - 1]);
        m->setCellNumber(r, 4, "%1.0f", e[r - 1]);
        m->setCellNumber(r, 5, "%1.2f", nu[r - 1]);
    }
    m->setText(6, 1, QStringLiteral("1.234,56"));
    m->setText(2, 0, QStringLiteral(">> 2 <<"));
    m->setColData(2, GridModel::LockMark);
    m->setColData(4, GridModel::LockMark);
    m->setColData(3, GridModel::EditMark);
    m->formatCell(1, 4, 2);
    m->formatCell(3, 4, 8, GridColour::bgr(255));
    m->highlightRow(2);
    m->setCurrentCell(2, 3);
    status->setPartEdges(
        {StatusLine::fraction(0.03), StatusLine::fraction(0.48), StatusLine::fraction(0.60)});
    status->setIcons({app.style()->standardIcon(QStyle::SP_DialogSaveButton),
                      app.style()->standardIcon(QStyle::SP_FileIcon)});
    status->setIconIndex(1);
    status->setPath(
        1, QStringLiteral(
               "/home/engenheiro/Documentos/Projetos/BR-116 trecho norte/estrutura final.pvt"));
    status->setText(2, QStringLiteral("NÍVEL <A>"));
    status->setProgressPart(3);
    status->setProgressValue(62);
    gridWindow.resize(720, 280);
    gridWindow.show();
    app.processEvents();
    gridWindow.grab().save(gridPath);

    PropertyGrid props;
    auto* axle = props.addGroup(QStringLiteral("Eixo padrão rodoviário"));
    const struct {
        int id;
        const char* label;
        const char* value;
    } axleItems[] = {{10030, "Carga de eixo (ton):", "8,20"},
                     {10031, "Pressão de pneus (MPa):", "0,56"},
                     {10032, "Sx (cm):", "32,40"}};
    for (const auto& it : axleItems)
        props.addItem(axle, it.id, QString::fromUtf8(it.label), QString::fromUtf8(it.value))
            ->setEnabled(false);
    auto* traffic = props.addGroup(QStringLiteral("DADOS DO TRÁFEGO"));
    props
        .addItem(traffic, 1516, QStringLiteral("Tipo de Via:"), QStringLiteral("Arterial Primária"),
                 QStringLiteral("Classe da rodovia"))
        ->setOptions({QStringLiteral("Arterial Primária"), QStringLiteral("Coletora")});
    props
        .addItem(traffic, 10039, QStringLiteral("VMD (1º ano):"), QStringLiteral("2000"),
                 QStringLiteral("Volume médio diário de veículos comerciais no primeiro ano"))
        ->setNumber(true);
    auto* fv = props.addItem(traffic, 10040, QStringLiteral("FV:"), QStringLiteral("1,000"),
                             QStringLiteral("Fator de veículo"));
    fv->setReadOnly(true);
    fv->setButton(true);
    props.addItem(traffic, 10035, QStringLiteral("N anual (1º ano):"), QStringLiteral("7,30e+05"));
    props.addItem(traffic, 10036, QStringLiteral("N Anual da faixa:"), QStringLiteral("7,30e+05"))
        ->setEnabled(false);
    props.addItem(traffic, 10038, QStringLiteral("N Total:"), QStringLiteral("1,62e+07"))
        ->setReadOnly(true);
    props.resize(380, 340);
    props.show();
    axle->setExpanded(false);
    props.setCurrentItem(props.item(10039));
    app.processEvents();
    props.grab().save(propPath);
    return 0;
}
