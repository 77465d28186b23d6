#pragma once
// The user's materials library (an SQLite file reached through Qt SQL): filling layers from it,
// adding the user materials that arrive in project files, and the statements of the material
// editor. Every operation opens its own connection and closes it before returning; every value
// goes into a statement as a bound parameter, so names with apostrophes are stored as typed.
//
// Tables: MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA), PARAMETROS (COD, iPAR, sPAR),
// PROPRIEDADES (COD, TIPO, iPAR, sPAR), MODELOS (COD, MODELO, iPAR, sPAR). sPAR texts use the
// decimal comma. The MATERIAIS row with FAMILIA 5000 holds the library version in NIVEL.

#include <QList>
#include <QString>
#include <span>

#include "common/prompter.h"
#include "rodare/project/library_paths.h"
#include "rodare/project/project.h"

namespace rodare {

enum class LibraryStatus {
    Ok,
    Refused,   // the user has been told why (COD limit); nothing was written
    NotFound,  // no material with that COD; the layer is unchanged
    Fatal,     // the library cannot be opened or written: the program must end (message shown)
};

// Largest MAX(COD) that still allows one more material (the new one gets MAX + 1).
constexpr int MaxLibraryCod = 10000;

class MaterialsLibrary {
  public:
    // `workingFile` is the user's library (LibraryPaths::workingFile). The prompter must outlive
    // the library object.
    MaterialsLibrary(QString workingFile, Prompter& prompter,
                     ConnectionSettings settings = ConnectionSettings::fromSettings());

    const QString& file() const { return m_file; }

    // Overwrites `layer` from material `cod`: family, system, the core values found among its
    // parameters, density from property 11265 (0 when it has none), the property list (entry 0 =
    // (11302, name), then the properties in TIPO order, at most 19) and both model blocks (type
    // from row 12100, entry 0 from 11295, the other coefficients in iPAR order, at most 19).
    // Free entries get BlankParamId. Work values and anything not in the library stay.
    LibraryStatus loadMaterialIntoLayer(int cod, PavementLayer& layer);

    // COD of the family's "Projeto" entry (SISTEMA 1, the last one when several); 0 when none or
    // when the library cannot be opened (then `status`, when given, says Fatal).
    int defaultMaterialOfFamily(int family, LibraryStatus* status = nullptr);

    // For a user material (system 100) that the library does not hold under the same name and
    // family: adds it under MAX(COD) + 1, stores that COD in the layer, tells the user
    // ("Material inserido na Base: ...") and sets `added`. Refused with "Limite máximo de
    // materiais inseridos" when MAX(COD) is outside 1..10000.
    LibraryStatus ensureLayerMaterialInLibrary(PavementLayer& layer, int mode, bool& added);
    // The same for every layer of a structure, in one transaction: when one material is refused
    // or cannot be written, none is added and no layer changes.
    LibraryStatus ensureLayerMaterialsInLibrary(std::span<PavementLayer> layers, int mode,
                                                bool& added);

    // NIVEL of the last FAMILIA 5000 row: 0 when there is none, -1 when the file cannot be opened.
    int version();

    // --- statements of the material editor ---
    struct ListItem {
        int cod = 0;
        QString name;
        int system = 0;
        bool operator==(const ListItem&) const = default;
    };
    // The family's materials, by SISTEMA then COD (in reinforcement mode, family 5165 comes
    // unordered).
    LibraryStatus listMaterials(int family, int mode, QList<ListItem>& items);
    // Whether another material of `family` (any COD but `exceptCod`; -1 for none) has `name`.
    // The editor shows "Já existe Material com esse nome!" when it does.
    LibraryStatus nameExists(const QString& name, int family, int exceptCod, bool& exists);
    // "Salvar": after the duplicate check and the user's yes. COD limit check, then the material
    // under MAX(COD) + 1 with NIVEL = mode and SISTEMA 100; `working` takes system 100 and the
    // new COD.
    LibraryStatus saveNewMaterial(PavementLayer& working, int mode);
    // "Atualizar": after the user's yes and the duplicate check. Rewrites the material's row
    // (SISTEMA 100), its nine parameters, each block's type and used entries and every used
    // property except the name.
    LibraryStatus updateMaterial(const PavementLayer& working, int mode);
    // "Excluir": the material and all its rows.
    LibraryStatus deleteMaterial(int cod);

  private:
    LibraryStatus fatal();
    QString m_file;
    Prompter& m_prompter;
    ConnectionSettings m_settings;
};

}  // namespace rodare
