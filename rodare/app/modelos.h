#pragma once
// Modelos: the second tab of the design program's main window ("MODELAGEM"). A tree on the left
// (the calibration root and one item per layer), a property grid on the right and, below it, the
// picture of the selected model's equation. Everything it shows and every edit goes through
// rodare::ModelsController; the page only paints the controller's views.
//
//   auto* page = new Modelos(parameters, prompter, tabs);
//   connect(page, &Modelos::changed, this, &CRodareDlg::NotifyChanged);
//   page->setProject(&project);   // each time the tab is selected, then:
//   page->refresh();

#include <QWidget>

#include "rodare/app/models_controller.h"

class Prompter;
class PropertyGrid;
class PropertyItem;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class Modelos : public QWidget {
    Q_OBJECT
  public:
    Modelos(rodare::AnalysisParameters& parameters, Prompter& prompter, QWidget* parent = nullptr);
    ~Modelos() override;

    // The project whose layers the tree lists (not owned; nullptr: the calibration root only).
    void setProject(rodare::Project* project);

    rodare::ModelsController& controller() { return m_controller; }
    // Reached by tests.
    QTreeWidget* tree() const { return m_tree; }
    PropertyGrid* grid() const { return m_grid; }
    QGroupBox* pictureBox() const { return m_pictureBox; }
    // The equation shown now (0: none).
    int shownPicture() const { return m_picture; }

  public slots:
    // Rebuilds the tree from the project and selects the calibration root.
    void refresh();
    // The project or the calibration changed under the page (a run, an undo): the tree again,
    // on the view shown when its layer still exists.
    void reload();

  signals:
    // The calibration or a layer's model switch was edited (the main window's NotifyChanged).
    void changed();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void onTreeSelection();
    void buildView();
    void onItemChanged(PropertyItem* item);
    void onGridClicked();
    void showPicture(int picture);

    Prompter& m_prompter;
    rodare::ModelsController m_controller;
    QTreeWidget* m_tree = nullptr;
    PropertyGrid* m_grid = nullptr;
    QGroupBox* m_pictureBox = nullptr;
    QLabel* m_pictureLabel = nullptr;
    int m_view = rodare::ModelsController::CalibrationView;
    int m_picture = 0;
};
