#pragma once
// PropMateriais: the modal material editor of one layer ("Propriedades da Camada n" or
// "Propriedades do Subleito"). A thin window over rodare::MaterialEditorController: the family's
// materials on the left, the working copy's property grid on the right, and "Salvar", "Excluir",
// "Atualizar", OK and Cancel.
//
//   PropMateriais dlg(library, project.mode, prompter, this);
//   const bool ok = dlg.edit(row, project.layer(row - 1));
//   page->applyEditedLayer(row, dlg.result(), ok);

#include <QDialog>

#include "rodare/app/material_editor_controller.h"

class PropertyGrid;
class PropertyItem;
class QPushButton;
class QTreeWidget;

class PropMateriais : public QDialog {
    Q_OBJECT
  public:
    PropMateriais(rodare::MaterialsLibrary& library, int mode, Prompter& prompter,
                  QWidget* parent = nullptr);
    ~PropMateriais() override;

    // Opens the editor on `layer` (1-based row `layerNumber`) and runs it; true on OK.
    bool edit(int layerNumber, const rodare::PavementLayer& layer);
    // Loads the layer without running the dialog (edit() calls it; tests use it directly).
    void load(int layerNumber, const rodare::PavementLayer& layer);
    // The layer as it goes back: the edited copy after OK, the incoming one otherwise.
    const rodare::PavementLayer& result() const { return m_controller.result(); }

    rodare::MaterialEditorController& controller() { return m_controller; }
    // Reached by tests.
    QTreeWidget* materialList() const { return m_list; }
    PropertyGrid* grid() const { return m_grid; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* okButton() const { return m_ok; }

  public slots:
    void accept() override;
    void reject() override;

  private:
    void fillList();
    void rebuildGrid();
    void paintButtons();
    void onListSelection();
    void onItemChanged(PropertyItem* item);
    void afterCommand();

    rodare::MaterialEditorController m_controller;
    QTreeWidget* m_list = nullptr;
    PropertyGrid* m_grid = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_filling = false;
};
