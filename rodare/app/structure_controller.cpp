#include "rodare/app/structure_controller.h"

#include "common/ptbr.h"
#include "grid/grid_messages.h"
#include "rodare/project/layer_parameters.h"
#include "rodare/project/layer_rules.h"
#include "rodare/project/new_project.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

StructureController::StructureController(Project& project, MaterialsLibrary& library,
                                         Prompter& prompter, QObject* parent)
    : QObject(parent), m_project(project), m_library(library), m_prompter(prompter) {
    m_table.setProgram(GridModel::Program::Design);
    SayGridRefusals(m_table, prompter);
    m_table.setCols(6);
    m_table.setFixedRows(1);
    m_table.setFixedCols(1);
    for (int c = 0; c < 6; ++c) {
        m_table.setText(0, c, columnHeader(c));
        m_table.setCellBackground(0, c, GridColour::bgr(0xF0F0F0));
        m_table.setColumnAlignment(c, c == ColFamily || c == ColMaterial
                                          ? GridModel::Align::Left
                                          : GridModel::Align::Center);
    }
    for (int c : {ColThickness, ColModulus, ColPoisson}) m_table.setColumnNumeric(c, true);
    connect(&m_table, &GridModel::changed, this, &StructureController::tableChanged);
}

// --- texts ---------------------------------------------------------------------------------------

QString StructureController::familyName(int family) { return TextLabel(family); }

QString StructureController::modelName(int modulusModel) { return TextLabel(modulusModel); }

QString StructureController::columnHeader(int col) {
    // The label before "|", its unit on a second line.
    auto twoLines = [](int id) {
        QString t = ProgramTextPart(id, 0);
        const int at = t.indexOf(u'(');
        if (at > 0) t = t.left(at).trimmed() + u'\n' + t.mid(at);
        return t;
    };
    switch (col) {
        case ColRow:
            return ProgramText(TextStructureColumnLayer);
        case ColFamily:
            return twoLines(ParamDescription);
        case ColMaterial:
            return ProgramText(TextStructureColumnType);
        case ColThickness:
            return twoLines(ParamThickness);
        case ColModulus:
            return twoLines(ParamModulus);
        case ColPoisson:
            return ProgramText(TextStructureColumnPoisson);
    }
    return {};
}

QStringList StructureController::modeNames() {
    return {ProgramTextPart(ModeNewPavement, 0), ProgramTextPart(ModeReinforcement, 0)};
}

int StructureController::modeIndex() const { return m_project.mode == ModeReinforcement ? 1 : 0; }

int StructureController::modeOfIndex(int index) {
    return index == 1 ? ModeReinforcement : ModeNewPavement;
}

// --- drawing -------------------------------------------------------------------------------------

void StructureController::drawRow(int slot) {
    const PavementLayer& l = m_project.layer(slot);
    const int row = slot + 1;
    const bool last = slot == m_project.layerCount - 1;
    m_table.setText(row, ColRow, last ? QStringLiteral("SL") : QString::number(row));
    m_table.setText(row, ColFamily, familyName(l.family));
    m_table.setText(row, ColMaterial, l.name());
    m_table.setCellNumber(row, ColThickness, "%1.1f", l.thickness);
    if (l.modulusModel == ModulusLinear)
        m_table.setCellNumber(row, ColModulus, "%1.0f", l.modulus);
    else
        m_table.setText(row, ColModulus, modelName(l.modulusModel));
    m_table.setCellNumber(row, ColPoisson, "%1.2f", l.poisson);
    // The subgrade's thickness is not a design value.
    m_table.setRowData(row, last ? GridModel::LockMark : 0);
}

void StructureController::refreshLayerTable() {
    ApplyLayerTableRules(m_project);
    const int keep = m_table.highlightedRow();
    m_table.highlightRow(0);
    m_table.setRows(m_project.layerCount + 1);
    m_table.setColData(ColRow, GridModel::LockMark);
    m_table.setColData(ColFamily, GridModel::LockMark);
    m_table.setColData(ColMaterial, GridModel::LockMark);
    m_table.setColData(ColThickness, m_project.mode == ModeReinforcement ? GridModel::LockMark
                                                                         : GridModel::EditMark);
    m_table.setColData(ColModulus, GridModel::LockMark);
    m_table.setColData(ColPoisson, GridModel::LockMark);
    for (int slot = 0; slot < m_project.layerCount; ++slot) drawRow(slot);
    const int d = m_project.designedLayer;
    if (d >= 1 && d <= m_project.layerCount)
        m_table.setText(d, ColRow, QStringLiteral(">> %1 <<").arg(d));
    m_table.highlightRow(keep >= 1 && keep <= m_project.layerCount ? keep : 1);
}

void StructureController::refresh() {
    m_triedRow = 0;
    refreshLayerTable();
    emit identificationChanged();
    emit trafficValuesChanged();
    emit layerPanelChanged();
    emit summaryChanged();
}

void StructureController::rebuildForNewProject() {
    m_table.highlightRow(0);
    refresh();
}

void StructureController::highlightRow(int row) {
    if (row < 1 || row > m_project.layerCount || row == m_table.highlightedRow()) return;
    m_table.highlightRow(row);
    emit layerPanelChanged();
}

void StructureController::setSummary(const QString& text) {
    m_summary = text;
    emit summaryChanged();
}

void StructureController::showDesignedThickness(int row, double cm) {
    if (row < 1 || row >= m_table.rows()) return;
    m_table.setCellNumber(row, ColThickness, "%1.1f", cm);
    // The layer panel shows the thickness being tried too, not the one before the run.
    m_triedRow = row;
    if (row == m_table.highlightedRow()) emit layerPanelChanged();
}

// --- change notification -------------------------------------------------------------------------

void StructureController::readHighlightedRowBack() {
    const int last = m_project.layerCount;
    if (last >= 1 && last < m_table.rows() && m_table.text(last, ColThickness) != u"0,0")
        m_table.setText(last, ColThickness, QStringLiteral("0,0"));
    const int r = m_table.highlightedRow();
    if (r < 1 || r > m_project.layerCount || r >= m_table.rows()) return;
    PavementLayer& l = m_project.layer(r - 1);
    // Only a cell whose text differs from the layer's own shows an edit; reading the rest back
    // would round the layer's values to the cells' precision.
    auto edited = [&](int col, const char* format, double value) {
        return m_table.text(r, col) != ptbr::format(format, value);
    };
    if (edited(ColThickness, "%1.1f", l.thickness))
        l.thickness = m_table.cellNumber(r, ColThickness);
    if (edited(ColPoisson, "%1.2f", l.poisson)) l.poisson = m_table.cellNumber(r, ColPoisson);
    if (l.modulusModel == ModulusLinear && edited(ColModulus, "%1.0f", l.modulus))
        l.modulus = m_table.cellNumber(r, ColModulus);
}

void StructureController::notifyChanged() {
    readHighlightedRowBack();
    m_summary.clear();
    emit summaryChanged();
    emit changed();
}

void StructureController::tableChanged() {
    readHighlightedRowBack();
    refreshLayerTable();
    emit layerPanelChanged();
    notifyChanged();
}

// --- identification ------------------------------------------------------------------------------

void StructureController::setProjectName(const QString& text) {
    m_project.projectName = text;
    notifyChanged();
}

void StructureController::setResponsible(const QString& text) {
    m_project.responsible = text;
    notifyChanged();
}

void StructureController::setCompany(const QString& text) {
    m_project.company = text;
    notifyChanged();
}

// --- the layer table -----------------------------------------------------------------------------

StructureController::DoubleClick StructureController::doubleClickAction(int row, int col) const {
    if (row < 1 || row > m_project.layerCount) return DoubleClick::None;
    const bool reinforcement = m_project.mode == ModeReinforcement;
    const bool familyRow = row != m_project.layerCount && (!reinforcement || row == 1);
    if (col == ColFamily) return familyRow ? DoubleClick::ChangeFamily : DoubleClick::None;
    if (col == ColRow) return familyRow ? DoubleClick::DesignLayer : DoubleClick::None;
    if (col == ColMaterial || col == ColModulus || col == ColPoisson ||
        (col == ColThickness && reinforcement))
        return DoubleClick::Properties;
    return DoubleClick::None;
}

StructureController::MenuState StructureController::menuState() const {
    return StructureMenuState(m_project, m_table.highlightedRow());
}

bool StructureController::addLayer() {
    if (!menuState().addLayer) return false;
    const int r = m_table.highlightedRow();
    const QString text =
        m_project.mode == ModeReinforcement && r == 1
            ? ProgramText(TextAddCrackRelief)
            : FormatText(TextAddLayer, {r, familyName(m_project.layer(r - 1).family)});
    if (m_prompter.message(text, Prompter::Icon::Information, Prompter::Buttons::OkCancel) !=
        Prompter::Answer::Ok)
        return false;
    const LibraryStatus status = InsertLayerFromLibrary(m_project, r, m_library);
    if (status != LibraryStatus::Ok) return false;
    refreshLayerTable();
    emit layerPanelChanged();
    notifyChanged();
    return true;
}

bool StructureController::removeLayer() {
    if (!menuState().removeLayer) return false;
    const int r = m_table.highlightedRow();
    if (m_prompter.message(FormatText(TextRemoveLayer, {r}), Prompter::Icon::Question,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return false;
    if (!RemoveLayer(m_project, r)) return false;
    refreshLayerTable();
    emit layerPanelChanged();
    notifyChanged();
    return true;
}

bool StructureController::selectDesignedLayer() {
    if (!menuState().designLayer) return false;
    const int before = m_project.designedLayer;
    if (!SelectDesignedLayer(m_project, m_table.highlightedRow())) return false;
    refreshLayerTable();
    // The designed layer is stored with the project, so a new choice is a change.
    if (m_project.designedLayer != before) notifyChanged();
    return true;
}

bool StructureController::canChangeFamily() const {
    const int r = m_table.highlightedRow();
    return r >= 1 && r < m_project.layerCount && menuState().changeMaterial;
}

QVector<int> StructureController::familyChoices() const {
    return FamilyChoices(m_project, m_table.highlightedRow());
}

StructureController::FamilyAnswer StructureController::chooseFamily(int family) {
    const int r = m_table.highlightedRow();
    if (r < 1 || r >= m_project.layerCount) return FamilyAnswer::Closed;
    const int old = m_project.layer(r - 1).family;
    if (family == old) return FamilyAnswer::Closed;
    const Prompter::Answer a =
        m_prompter.message(FormatText(TextChangeFamily, {r, familyName(old), familyName(family)}),
                           Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
    if (a == Prompter::Answer::No) return FamilyAnswer::StaysOpen;
    if (a != Prompter::Answer::Yes) return FamilyAnswer::Closed;
    if (ChangeLayerFamily(m_project, r, family, m_library) != LibraryStatus::Ok)
        return FamilyAnswer::Closed;
    refreshLayerTable();
    emit layerPanelChanged();
    notifyChanged();
    return FamilyAnswer::Changed;
}

void StructureController::applyEditedLayer(int row, const PavementLayer& result, bool ok) {
    if (row < 1 || row > m_project.layerCount) return;
    m_project.layer(row - 1) = result;
    refreshLayerTable();
    emit layerPanelChanged();
    if (ok) notifyChanged();
}

// --- traffic -------------------------------------------------------------------------------------

QString StructureController::trafficValue(int id) const {
    const TrafficInput& t = m_project.traffic;
    const LoadDefinition& l = m_project.load;
    switch (id) {
        case TextAxleLoad:
            return ptbr::format("%1.2f", l.axleLoad);
        case TextTyrePressure:
            return ptbr::format("%1.2f", l.tyrePressure);
        case TextWheelSpacing:
            return ptbr::format("%1.2f", l.wheelSpacing);
        case TextContactArea:
            return ptbr::format("%1.2f", l.contactArea());
        case TextContactRadius:
            return ptbr::format("%1.2f", l.contactRadius());
        case TextRoadClassItem:
            return ProgramText(m_project.roadClass);
        case TextVmd:
            return ptbr::format("%1.0f", t.vmd);
        case TextFv:
            return ptbr::format("%1.3f", t.fv);
        case TextNAnnual:
            return ptbr::format("%1.2e", t.nAnnual);
        case TextLanePercent:
            return ptbr::format("%1.0f", t.lanePercent);
        case TextNAnnualLane:
            return ptbr::format("%1.2e", t.nAnnualLane);
        case TextGrowth:
            return ptbr::format("%1.1f", t.growthPercent);
        case TextPeriodItem:
            return QString::number(t.periodYears);
        case TextNTotal:
            return ptbr::format("%1.2e", t.nTotal);
    }
    return {};
}

PropertyRows StructureController::trafficPanel() const {
    PropertyRows rows;
    auto item = [&](int id, int parent, bool editable, bool number = false) {
        rows.push_back({.id = id,
                        .label = TextLabel(id),
                        .value = trafficValue(id),
                        .description = TextHelp(id),
                        .parent = parent,
                        .readOnly = !editable,
                        .number = number});
        return int(rows.size()) - 1;
    };
    rows.push_back({.group = true,
                    .label = TextLabel(TextStandardAxle),
                    .description = TextHelp(TextStandardAxle),
                    .expanded = false});
    for (int id :
         {TextAxleLoad, TextTyrePressure, TextWheelSpacing, TextContactArea, TextContactRadius})
        rows[item(id, 0, false)].enabled = false;

    const int traffic = int(rows.size());
    rows.push_back({.group = true,
                    .label = TextLabel(TextTrafficGroup),
                    .description = TextHelp(TextTrafficGroup)});
    PropertyRow& road = rows[item(TextRoadClassItem, traffic, true)];
    for (int c = RoadClassArterialPrincipal; c <= RoadClassLocal; ++c)
        road.options << ProgramText(c);
    item(TextVmd, traffic, true, true);
    rows[item(TextFv, traffic, false)].button = true;
    item(TextNAnnual, traffic, true, true);
    item(TextLanePercent, traffic, true, true);
    rows[item(TextNAnnualLane, traffic, false)].enabled = false;
    item(TextGrowth, traffic, true, true);
    item(TextPeriodItem, traffic, true, true);
    item(TextNTotal, traffic, false);
    return rows;
}

void StructureController::trafficChanged(int id, const QString& text) {
    if (id == TextRoadClassItem) {
        for (int c = RoadClassArterialPrincipal; c <= RoadClassLocal; ++c)
            if (ProgramText(c) == text) m_project.roadClass = c;
    } else {
        // The period is a whole number of years: "20,5" reads as 20.
        const double v = id == TextPeriodItem ? ptbr::parseInt(text) : ptbr::parseNumber(text);
        const TrafficEdit e = SetTrafficValue(m_project.traffic, id, v);
        if (e == TrafficEdit::NotATrafficItem) return;
        if (e == TrafficEdit::OutOfRange)
            m_prompter.message(ProgramText(TextOutOfRange), Prompter::Icon::Warning);
    }
    emit trafficValuesChanged();
    notifyChanged();
}

void StructureController::applyVehicleFactor(const AxleMix& mix, double fv) {
    m_project.axleMix = mix;
    // The item shows "%1.3f" and the 10040 case reads what it shows.
    trafficChanged(TextFv, ptbr::format("%1.3f", fv));
}

// --- the highlighted layer -----------------------------------------------------------------------

PropertyRows StructureController::layerPanel() const {
    const int r = m_table.highlightedRow();
    if (r < 1 || r > m_project.layerCount) return {};
    PropertyRows rows = LayerRows(m_project.layer(r - 1), m_project.mode);
    if (r == m_triedRow)
        for (PropertyRow& row : rows)
            if (row.id == ParamThickness) row.value = m_table.text(r, ColThickness);
    return rows;
}

void StructureController::layerChanged(int id, const QString& text, int modelType) {
    const int r = m_table.highlightedRow();
    if (r < 1 || r > m_project.layerCount) return;
    StoreLayerRowValue(m_project.layer(r - 1), m_project.mode, modelType, id, text);
    refreshLayerTable();
    emit layerPanelChanged();
    notifyChanged();
}

}  // namespace rodare
