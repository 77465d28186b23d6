#include "rodare/project/materials_library.h"
#include "rodare/project/rodare_texts.h"

#include "rodare/project/layer_parameters.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/ptbr.h"
#include "rodare/project/library_connection.h"

namespace rodare {
namespace {

QString number4(double v) { return ptbr::format("%1.4f", v); }

// The nine parameter rows of a material, always in this order.
QList<std::pair<int, QString>> nineParameters(const PavementLayer& l) {
    const bool sigmoidal = l.modulusModel == ModulusSigmoidal;
    return {{ParamThickness, number4(l.thickness)},
            {ParamModulusModel, QString::number(l.modulusModel)},
            {ParamModulus, number4(l.modulus)},
            {ParamPoisson, number4(l.poisson)},
            {ParamContact, number4(l.contact)},
            {sigmoidal ? ParamEi : ParamK1, number4(l.k1)},
            {sigmoidal ? ParamEf : ParamK2, number4(l.k2)},
            {sigmoidal ? ParamSigmoidA : ParamK3, number4(l.k3)},
            {sigmoidal ? ParamSigmoidB : ParamK4, number4(l.k4)}};
}

// An entry that carries data (free entries are blank after a load, 0 after a clear).
bool used(const ParamEntry& e) { return e.id != BlankParamId && e.id != 0; }

const QString kInsertParam =
    QStringLiteral("INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (?, ?, ?)");
const QString kInsertModel =
    QStringLiteral("INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (?, ?, ?, ?)");
const QString kInsertProperty =
    QStringLiteral("INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (?, ?, ?, ?)");

bool insertParameters(LibraryConnection& c, int cod, const PavementLayer& l) {
    for (const auto& [id, text] : nineParameters(l))
        if (!c.run(kInsertParam, {cod, id, text})) return false;
    return true;
}

// Every block's type row, then its used entries (the switch included).
bool insertModels(LibraryConnection& c, int cod, const PavementLayer& l) {
    for (int j = 0; j < 2; ++j) {
        const PerformanceModel& m = l.models[j];
        if (!c.run(kInsertModel, {cod, j, ParamModelType, QString::number(m.modelType)}))
            return false;
        for (const ParamEntry& e : m.entries)
            if (used(e) && !c.run(kInsertModel, {cod, j, e.id, e.value})) return false;
    }
    return true;
}

// Properties with TIPO = their list position, so a reload keeps their order.
bool insertProperties(LibraryConnection& c, int cod, const PavementLayer& l) {
    for (int i = 1; i < ListEntries; ++i) {
        const ParamEntry& e = l.properties.entries[i];
        if (used(e) && e.id != ParamMaterialName &&
            !c.run(kInsertProperty, {cod, i, e.id, e.value}))
            return false;
    }
    return true;
}

bool insertMaterial(LibraryConnection& c, int cod, const PavementLayer& l, int mode) {
    return c.run(QStringLiteral("INSERT INTO MATERIAIS (FAMILIA, NOME, NIVEL, SISTEMA, COD) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {l.family, l.name(), mode, l.system, cod}) &&
           insertParameters(c, cod, l) && insertModels(c, cod, l) && insertProperties(c, cod, l);
}

// MAX(COD) of the library; -1 on failure, 0 for an empty table.
int maxCod(LibraryConnection& c) {
    const QVariant v = c.scalar(QStringLiteral("SELECT MAX(COD) FROM MATERIAIS"));
    if (!v.isValid()) return -1;
    return v.isNull() ? 0 : v.toInt();
}

}  // namespace

MaterialsLibrary::MaterialsLibrary(QString workingFile, Prompter& prompter,
                                   ConnectionSettings settings)
    : m_file(std::move(workingFile)), m_prompter(prompter), m_settings(std::move(settings)) {}

LibraryStatus MaterialsLibrary::fatal() {
    m_prompter.message(ProgramText(TextLibraryUnreadable) + m_file, Prompter::Icon::Error,
                       Prompter::Buttons::Ok, QStringLiteral("AVISO"));
    return LibraryStatus::Fatal;
}

LibraryStatus MaterialsLibrary::loadMaterialIntoLayer(int cod, PavementLayer& layer) {
    LibraryConnection c(m_file, m_settings);
    if (!c.isOpen()) return fatal();
    QSqlQuery q(c.database());
    if (!c.exec(q, QStringLiteral("SELECT NOME, FAMILIA, SISTEMA FROM MATERIAIS WHERE COD=?"),
                {cod}))
        return fatal();
    if (!q.next()) return LibraryStatus::NotFound;
    // Read everything first so a failing statement leaves the layer as it was.
    PavementLayer l = layer;
    const QString name = q.value(0).toString();
    l.family = q.value(1).toInt();
    l.system = q.value(2).toInt();
    for (ParamEntry& e : l.properties.entries) e.id = BlankParamId;
    for (PerformanceModel& m : l.models)
        for (ParamEntry& e : m.entries) e.id = BlankParamId;

    if (!c.exec(q, QStringLiteral("SELECT iPAR, sPAR FROM PARAMETROS WHERE COD=? ORDER BY rowid"),
                {cod}))
        return fatal();
    while (q.next()) {
        const int id = q.value(0).toInt();
        const QString text = q.value(1).toString();
        // The modulus model is stored as its id; every other parameter is a number.
        SetLayerNumber(l, id,
                       id == ParamModulusModel ? ptbr::parseInt(text) : ptbr::parseNumber(text));
    }

    if (!c.exec(q,
                QStringLiteral("SELECT iPAR, sPAR FROM PROPRIEDADES WHERE COD=? "
                               "ORDER BY TIPO ASC, rowid ASC"),
                {cod}))
        return fatal();
    l.properties.cod = cod;
    l.properties.entries[0] = {ParamMaterialName, name};
    l.density = 0;  // a density left from the previous material would be wrong
    for (int i = 1; q.next();) {
        const int id = q.value(0).toInt();
        const QString text = q.value(1).toString();
        if (id == ParamDensity) l.density = ptbr::parseNumber(text);
        if (i < ListEntries) l.properties.entries[i++] = {id, text};  // the list holds 19
    }

    for (int j = 0; j < 2; ++j) {
        if (!c.exec(q,
                    QStringLiteral("SELECT iPAR, sPAR FROM MODELOS WHERE COD=? AND MODELO=? "
                                   "ORDER BY iPAR, rowid"),
                    {cod, j}))
            return fatal();
        PerformanceModel& m = l.models[j];
        m.modelType = 0;  // a material without a type row has no model, not the previous one's
        for (int i = 1; q.next();) {
            const int id = q.value(0).toInt();
            const QString text = q.value(1).toString();
            if (id == ParamModelType)
                m.modelType = ptbr::parseInt(text);
            else if (id == ParamUseInDesign)
                m.entries[0] = {id, text};
            else if (i < ListEntries)
                m.entries[i++] = {id, text};
        }
    }
    layer = std::move(l);
    return LibraryStatus::Ok;
}

int MaterialsLibrary::defaultMaterialOfFamily(int family, LibraryStatus* status) {
    LibraryConnection c(m_file, m_settings);
    QSqlQuery q(c.database());
    if (!c.isOpen() ||
        !c.exec(q,
                QStringLiteral("SELECT COD FROM MATERIAIS WHERE FAMILIA=? AND SISTEMA=? "
                               "ORDER BY rowid"),
                {family, SystemProjectEntry})) {
        const LibraryStatus s = fatal();
        if (status) *status = s;
        return 0;
    }
    int cod = 0;
    while (q.next()) cod = q.value(0).toInt();
    if (status) *status = cod ? LibraryStatus::Ok : LibraryStatus::NotFound;
    return cod;
}

LibraryStatus MaterialsLibrary::ensureLayerMaterialInLibrary(PavementLayer& layer, int mode,
                                                             bool& added) {
    return ensureLayerMaterialsInLibrary(std::span(&layer, 1), mode, added);
}

LibraryStatus MaterialsLibrary::ensureLayerMaterialsInLibrary(std::span<PavementLayer> layers,
                                                              int mode, bool& added) {
    if (std::ranges::none_of(layers, [](const PavementLayer& l) { return l.system == SystemUser; }))
        return LibraryStatus::Ok;
    LibraryConnection c(m_file, m_settings);
    // The names and MAX(COD) are read under the write lock: another program adding a material
    // at the same moment cannot take the same COD, nor add the same material twice.
    if (!c.isOpen() || !c.transaction()) return fatal();
    // Each lookup sees the materials added before it in this transaction, so a material that
    // two layers share goes in once.
    std::vector<std::pair<size_t, int>> newCods;  // layer, its COD in this library
    QStringList names;
    for (size_t s = 0; s < layers.size(); ++s) {
        const PavementLayer& layer = layers[s];
        if (layer.system != SystemUser) continue;
        const QString name = layer.properties.value(ParamMaterialName);
        {
            QSqlQuery q(c.database());
            if (!c.exec(q, QStringLiteral("SELECT COD FROM MATERIAIS WHERE NOME=? AND FAMILIA=?"),
                        {name, layer.family}))
                return fatal();
            if (q.next()) continue;
        }
        const int max = maxCod(c);
        if (max < 0) return fatal();
        if (max < 1 || max > MaxLibraryCod) {
            c.rollback();
            m_prompter.message(ProgramText(TextCodLimit), Prompter::Icon::Warning);
            return LibraryStatus::Refused;
        }
        PavementLayer stored = layer;
        stored.properties.cod = max + 1;
        stored.properties.entries[0] = {ParamMaterialName, name};
        if (!insertMaterial(c, max + 1, stored, mode)) return fatal();
        newCods.emplace_back(s, max + 1);
        names << name;
    }
    if (!c.commit()) return fatal();
    for (const auto& [s, cod] : newCods) layers[s].properties.cod = cod;
    if (!newCods.empty()) added = true;
    for (const QString& name : names)
        m_prompter.message(ProgramText(TextMaterialAdded) + name, Prompter::Icon::Information);
    return LibraryStatus::Ok;
}

int MaterialsLibrary::version() {
    LibraryConnection c(m_file, m_settings);
    QSqlQuery q(c.database());
    if (!c.exec(q, QStringLiteral("SELECT NIVEL FROM MATERIAIS WHERE FAMILIA=? ORDER BY rowid"),
                {FamilyVersionRow}))
        return -1;
    int level = 0;
    while (q.next()) level = q.value(0).toInt();
    return level;
}

LibraryStatus MaterialsLibrary::listMaterials(int family, int mode, QList<ListItem>& items) {
    items.clear();
    LibraryConnection c(m_file, m_settings);
    QSqlQuery q(c.database());
    const bool unordered = mode == ModeReinforcement && family == 5165;
    const QString sql =
        unordered ? QStringLiteral("SELECT COD, NOME, SISTEMA FROM MATERIAIS WHERE FAMILIA=?")
                  : QStringLiteral(
                        "SELECT COD, NOME, SISTEMA FROM MATERIAIS WHERE FAMILIA=? "
                        "ORDER BY SISTEMA ASC, COD ASC");
    if (!c.exec(q, sql, {family})) return fatal();
    while (q.next()) items.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    return LibraryStatus::Ok;
}

LibraryStatus MaterialsLibrary::nameExists(const QString& name, int family, int exceptCod,
                                           bool& exists) {
    LibraryConnection c(m_file, m_settings);
    QSqlQuery q(c.database());
    if (!c.exec(q,
                QStringLiteral("SELECT COD FROM MATERIAIS WHERE NOME=? AND FAMILIA=? "
                               "AND NOT COD=?"),
                {name, family, exceptCod}))
        return fatal();
    exists = q.next();
    return LibraryStatus::Ok;
}

LibraryStatus MaterialsLibrary::saveNewMaterial(PavementLayer& working, int mode) {
    LibraryConnection c(m_file, m_settings);
    if (!c.isOpen() || !c.transaction()) return fatal();  // MAX(COD) holds until the commit
    const int max = maxCod(c);
    if (max < 0) return fatal();
    if (max < 1 || max > MaxLibraryCod) {
        c.rollback();
        m_prompter.message(ProgramText(TextCodLimit), Prompter::Icon::Warning);
        return LibraryStatus::Refused;
    }
    PavementLayer stored = working;
    stored.system = SystemUser;
    stored.properties.cod = max + 1;
    if (!insertMaterial(c, max + 1, stored, mode) || !c.commit()) return fatal();
    working.system = SystemUser;
    working.properties.cod = max + 1;
    return LibraryStatus::Ok;
}

LibraryStatus MaterialsLibrary::updateMaterial(const PavementLayer& w, int mode) {
    const int cod = w.cod();
    LibraryConnection c(m_file, m_settings);
    if (!c.isOpen() || !c.transaction()) return fatal();
    bool ok = c.run(QStringLiteral("UPDATE MATERIAIS SET FAMILIA=?, NOME=?, NIVEL=?, SISTEMA=? "
                                   "WHERE COD=?"),
                    {w.family, w.name(), mode, SystemUser, cod});
    // The nine rows are rewritten: a change of modulus model changes which ids they carry.
    ok = ok && c.run(QStringLiteral("DELETE FROM PARAMETROS WHERE COD=?"), {cod}) &&
         insertParameters(c, cod, w);
    // Update a row where it exists; add the ones the library lacks instead of losing them.
    auto upsert = [&](const QString& update, std::initializer_list<QVariant> updateValues,
                      const QString& insert, std::initializer_list<QVariant> insertValues) {
        QSqlQuery q(c.database());
        if (!c.exec(q, update, updateValues)) return false;
        return q.numRowsAffected() > 0 || c.run(insert, insertValues);
    };
    const QString updateModel =
        QStringLiteral("UPDATE MODELOS SET sPAR=? WHERE MODELO=? AND COD=? AND iPAR=?");
    for (int j = 0; ok && j < 2; ++j) {
        const PerformanceModel& m = w.models[j];
        const QString type = QString::number(m.modelType);
        ok = upsert(updateModel, {type, j, cod, ParamModelType}, kInsertModel,
                    {cod, j, ParamModelType, type});
        for (const ParamEntry& e : m.entries)
            if (ok && used(e))
                ok = upsert(updateModel, {e.value, j, cod, e.id}, kInsertModel,
                            {cod, j, e.id, e.value});
    }
    const QString updateProperty =
        QStringLiteral("UPDATE PROPRIEDADES SET sPAR=? WHERE COD=? AND iPAR=?");
    for (int i = 1; ok && i < ListEntries; ++i) {
        const ParamEntry& e = w.properties.entries[i];
        if (used(e) && e.id != ParamMaterialName)
            ok = upsert(updateProperty, {e.value, cod, e.id}, kInsertProperty,
                        {cod, i, e.id, e.value});
    }
    if (!ok || !c.commit()) return fatal();
    return LibraryStatus::Ok;
}

LibraryStatus MaterialsLibrary::deleteMaterial(int cod) {
    LibraryConnection c(m_file, m_settings);
    if (!c.isOpen() || !c.transaction()) return fatal();
    for (const char* table : {"MATERIAIS", "PROPRIEDADES", "PARAMETROS", "MODELOS"})
        if (!c.run(QStringLiteral("DELETE FROM %1 WHERE COD = ?").arg(QLatin1String(table)), {cod}))
            return fatal();
    if (!c.commit()) return fatal();
    return LibraryStatus::Ok;
}

}  // namespace rodare
