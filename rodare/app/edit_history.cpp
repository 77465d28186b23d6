#include "rodare/app/edit_history.h"

#include "rodare/project/ids.h"

namespace rodare {
namespace {

enum Field { NoField = 0, FieldProjectName, FieldResponsible, FieldCompany };

// The one identification text in which `a` and `b` differ, when they differ in nothing else.
int OnlyTextDiffering(const EditState& a, const EditState& b) {
    if (a.parameters != b.parameters) return NoField;
    Project x = a.project;
    const Project& y = b.project;
    int field = NoField;
    int differing = 0;
    if (x.projectName != y.projectName) {
        field = FieldProjectName;
        x.projectName = y.projectName;
        ++differing;
    }
    if (x.responsible != y.responsible) {
        field = FieldResponsible;
        x.responsible = y.responsible;
        ++differing;
    }
    if (x.company != y.company) {
        field = FieldCompany;
        x.company = y.company;
        ++differing;
    }
    return differing == 1 && x == y ? field : NoField;
}

// Layers on a family's "Projeto" entry, the material a new family starts from.
int LayersAwaitingMaterial(const Project& p) {
    int n = 0;
    for (int i = 0; i < p.layerCount && i < LayerSlots; ++i)
        if (p.layers[i].system == SystemProjectEntry) ++n;
    return n;
}

}  // namespace

void EditHistory::reset(const EditState& current) {
    m_undo.clear();
    m_redo.clear();
    m_base = current;
    m_typing = NoField;
    m_awaitingMaterial = false;
}

bool EditHistory::record(const EditState& current) {
    if (current == m_base) return false;
    const int typing = OnlyTextDiffering(m_base, current);
    // The letters typed into one text since the last other edit are one step: the state before
    // the first of them stays the one to go back to.
    const bool sameTyping = typing != NoField && typing == m_typing;
    if (m_undo.empty() || !(sameTyping || m_awaitingMaterial)) {
        m_undo.push_back(m_base);
        if (int(m_undo.size()) > MaxSteps) m_undo.pop_front();
    }
    m_awaitingMaterial = !m_awaitingMaterial && LayersAwaitingMaterial(current.project) >
                                                    LayersAwaitingMaterial(m_base.project);
    m_typing = typing;
    m_redo.clear();
    m_base = current;
    return true;
}

void EditHistory::rebase(const EditState& current) {
    m_base = current;
    m_typing = NoField;
    m_awaitingMaterial = false;
}

std::optional<EditState> EditHistory::undo(const EditState& current) {
    // A change that reached the project without a record is an edit too: it is what goes first.
    record(current);
    if (m_undo.empty()) return std::nullopt;
    m_redo.push_back(current);
    m_base = std::move(m_undo.back());
    m_undo.pop_back();
    m_typing = NoField;
    m_awaitingMaterial = false;
    return m_base;
}

std::optional<EditState> EditHistory::redo(const EditState& current) {
    // An edit since the undo ends the steps to redo.
    if (record(current) || m_redo.empty()) return std::nullopt;
    m_undo.push_back(current);
    m_base = std::move(m_redo.back());
    m_redo.pop_back();
    m_typing = NoField;
    m_awaitingMaterial = false;
    return m_base;
}

}  // namespace rodare
