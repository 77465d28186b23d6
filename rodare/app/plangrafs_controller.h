#pragma once
// ResultsController: the results tab ("RESULTADOS") without widgets. It keeps the selected view
// (monthly damage, rut per layer, field basins or the complete report), fills the tab's table
// from the last run and opens the report file in the system browser. The tab only shows the
// table or the browser and forwards its buttons here.

#include <QObject>
#include <QString>

#include "common/prompter.h"
#include "grid/grid_model.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

class ResultsController : public QObject {
    Q_OBJECT
  public:
    // Charts: "Evolução dos danos", the month-by-month curves drawn by the page.
    enum View { MonthlyDamage = 0, LayerRut = 1, FieldBasins = 2, FullReport = 3, Charts = 4 };

    explicit ResultsController(Prompter& prompter, QObject* parent = nullptr);

    GridModel& table() { return m_table; }
    const GridModel& table() const { return m_table; }
    View view() const { return m_view; }
    bool showsReport() const { return m_view == FullReport; }

    // Width of the grid area in twips; the columns take their shares of it.
    void setGridWidthTwips(int twips) { m_gridTwips = twips; }
    int gridWidthTwips() const { return m_gridTwips; }

    // A new project: the table emptied and the complete report selected.
    void reset();
    // A radio button: selects the view (the caller then rebuilds it).
    void setView(View view);
    // Fills the table of the selected view from the project's layers and the last run's results;
    // the report view leaves the table alone.
    void rebuild(const Project& project, const AnalysisResults& results);

    // The report file the browser shows (written by BuildReport).
    QString reportPath() const;
    void setReportPath(const QString& path) { m_reportPath = path; }
    // "Abrir no Navegador": false (the user told) when the desktop cannot show it.
    bool openInBrowser();

    // The monthly damage table as a spreadsheet file: the headings, then one line a month, cells
    // separated by ";", numbers with the decimal comma, lines ended by CR LF, in Windows-1252.
    QByteArray monthlyDamageCsv(const Project& project, const AnalysisResults& results);
    // The name the export dialogs offer: the project's (without extension, see
    // MainController::exportBaseName) with `extension`, or "*.<extension>" when it has none.
    void setExportName(const QString& baseName) { m_exportName = baseName; }
    QString exportFileName(const QString& extension) const;
    // "Exportar CSV...": asks for the file and writes it; false when cancelled or not written
    // (the user told).
    bool exportMonthlyDamageCsv(const Project& project, const AnalysisResults& results,
                                const QString& path = {});

    // The FWD plate shown in the field-basin table.
    QString fwdRadiusText = QStringLiteral("15,0");  // cm
    QString fwdLoadText = QStringLiteral("4,0");     // t

    // The view's tooltip and button text.
    static QString viewTitle(View view);
    static QString viewTooltip(View view);

  signals:
    void viewChanged(int view);

  private:
    void buildMonthlyDamage(const Project& project, const AnalysisResults& results);
    void buildLayerRut(const Project& project, const AnalysisResults& results);
    void buildFieldBasins(const Project& project, const AnalysisResults& results);
    void column(int col, const QString& title, double share, GridModel::Align align);

    Prompter& m_prompter;
    GridModel m_table;
    View m_view = FullReport;
    int m_gridTwips = 14400;
    QString m_reportPath;
    QString m_exportName;
};

}  // namespace rodare
