#include "rodare/app/vehicle_factor_controller.h"

#include "rodare/project/rodare_texts.h"

#include <cmath>
#include <utility>

#include "common/prompter.h"
#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "grid/grid_messages.h"
#include "rodare/analysis/traffic_laws.h"

namespace rodare {

namespace {

constexpr double kDefaultAxleFactor = 100.0;
constexpr double kDefaultLoad = rules::StandardAxleLoadT;
constexpr double kInsertedAxleFactor = 10.0;

// The calculator counts the wheels of the whole group.
constexpr AxleLibraryEntry Entry(int type, const rules::AxleGroup& g) {
    const int wheels = 2 * g.wheelsPerSide;
    return {type, wheels, g.loadT, g.tyrePressureMPa, g.dualSpacingCm, g.axleSpacingCm};
}
}  // namespace

const std::array<AxleLibraryEntry, 9>& AxleLibrary() {
    static const std::array<AxleLibraryEntry, 9> library{{
        Entry(AxleSingle, rules::AxleGroupSingle),
        Entry(AxleTwoSingleSteering, rules::AxleGroupTwoSingleSteering),
        Entry(AxleSingleDual, rules::AxleGroupSingleDual),
        Entry(AxleTwoDual, rules::AxleGroupTwoDual),
        Entry(AxleTandemDouble, rules::AxleGroupTandemDouble),
        Entry(AxleTandemTriple, rules::AxleGroupTandemTriple),
        Entry(AxleSpecial, rules::AxleGroupSpecial),
        Entry(AxleTwoSuperSingle, rules::AxleGroupTwoSuperSingle),
        Entry(AxleThreeSuperSingle, rules::AxleGroupThreeSuperSingle),
    }};
    return library;
}

int AxleLibraryWheels(int axleType) {
    for (const auto& e : AxleLibrary())
        if (e.type == axleType) return e.wheels;
    return 0;
}

VehicleFactorController::VehicleFactorController(const AxleMix& mix, Prompter& prompter,
                                                 QObject* parent)
    : QObject(parent), m_prompter(prompter) {
    m_grid.setProgram(GridModel::Program::Design);
    SayGridRefusals(m_grid, prompter);
    m_grid.setRows(Rows + 1);
    m_grid.setCols(7);
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(1);
    m_grid.setColumnNumeric(ColLoad, true);
    m_grid.setColumnNumeric(ColAxleFactor, true);
    static const int headers[] = {TextAxleColumnAxle,         TextAxleColumnConfiguration,
                                  TextAxleColumnWheels,       TextAxleColumnShare,
                                  TextAxleColumnLoad,         TextAxleColumnLoadFactor,
                                  TextAxleColumnVehicleFactor};
    static const int widths[] = {500, 2800, 700, 1600, 1600, 1600, 1600};
    for (int c = 0; c < 7; ++c) {
        m_grid.setText(0, c, ProgramText(headers[c]));
        m_grid.setColumnWidth(c, widths[c]);
        m_grid.setColumnAlignment(c, GridModel::Align::Center);
    }
    for (int c : {ColType, ColWheels, ColLoadFactor, ColShare})
        m_grid.setColData(c, GridModel::LockMark);
    for (int c : {ColAxleFactor, ColLoad}) m_grid.setColData(c, GridModel::EditMark);

    for (const AxleMixEntry& e : mix) {
        if (e.axleType == 0 || m_count == Rows) break;
        ++m_count;
        fillRow(m_count, e.axleType, e.axleFactor, e.load);
    }
    if (m_count > 0) {
        m_current = 1;
        m_grid.highlightRow(1);
    }
    recalculateTotal();
    connect(&m_grid, &GridModel::changed, this, &VehicleFactorController::cellsEdited);
}

QString VehicleFactorController::caption() { return ProgramText(TextVehicleFactorCaption); }

QString VehicleFactorController::totalText() const {
    return QStringLiteral("F.V. (TRIVEL) = ") + ptbr::format("%1.3f", m_total);
}

void VehicleFactorController::fillRow(int row, int type, double axleFactor, double load) {
    m_grid.setRowData(row, type);
    m_grid.setCellInt(row, ColNumber, "%d", row);
    m_grid.setText(row, ColType, AxleTypeText(type));
    m_grid.setCellInt(row, ColWheels, "%d", AxleLibraryWheels(type));
    m_grid.setCellNumber(row, ColAxleFactor, "%1.1f", axleFactor);
    m_grid.setCellNumber(row, ColLoad, "%1.2f", load);
    recalculateRow(row);
}

void VehicleFactorController::recalculateRow(int row) {
    const double load = std::max(0.0, m_grid.cellNumber(row, ColLoad));
    const double axleFactor = std::max(0.0, m_grid.cellNumber(row, ColAxleFactor));
    const double fc = LoadEquivalencyFactor(m_grid.rowData(row), load);
    m_grid.setCellNumber(row, ColLoadFactor, "%1.3f", fc);
    m_grid.setCellNumber(row, ColShare, "%1.3f", fc * axleFactor / 100);
}

void VehicleFactorController::recalculateTotal() {
    // The sum of the shares as shown, so the total agrees with the table to the last digit.
    double sum = 0;
    for (int r = 1; r <= m_count; ++r) sum += m_grid.cellNumber(r, ColShare);
    m_total = sum;
    emit stateChanged();
}

void VehicleFactorController::clickRow(int row) {
    if (row >= 1 && row <= Rows && m_grid.rowData(row) != 0) {
        m_current = row;
        m_grid.highlightRow(row);
    } else if (m_current > 0) {
        m_grid.highlightRow(m_current);
    }
    emit stateChanged();
}

void VehicleFactorController::cellsEdited() {
    // Whatever was typed or pasted below the used rows belongs to no axle: it is dropped, so the
    // table never shows numbers that are not counted.
    for (int r = m_count + 1; r <= Rows; ++r)
        for (int c = 0; c < m_grid.cols(); ++c)
            if (!m_grid.text(r, c).isEmpty()) m_grid.setText(r, c, QString());
    afterEdit();
}

void VehicleFactorController::afterEdit() {
    m_modified = true;
    // Every used row, not only the current one: an edit may reach another row (Enter moves down,
    // a paste covers several).
    for (int r = 1; r <= m_count; ++r) recalculateRow(r);
    recalculateTotal();
}

void VehicleFactorController::insert(int index) {
    if (index < 0 || index >= int(AxleLibrary().size())) return;
    if (m_count + 1 > Rows) {
        m_prompter.message(ProgramText(TextTooManyAxles), Prompter::Icon::Warning);
        return;
    }
    const AxleLibraryEntry& e = AxleLibrary()[index];
    ++m_count;
    fillRow(m_count, e.type, kInsertedAxleFactor, e.load);
    if (m_current == 0) {
        m_current = m_count;
        m_grid.highlightRow(m_current);
    }
    afterEdit();
}

void VehicleFactorController::putDefaultRow() {
    fillRow(1, AxleSingleDual, kDefaultAxleFactor, kDefaultLoad);
    m_count = 1;
    m_current = 1;
    m_grid.highlightRow(1);
}

void VehicleFactorController::renumber() {
    for (int r = 1; r <= m_count; ++r) m_grid.setCellInt(r, ColNumber, "%d", r);
}

void VehicleFactorController::remove() {
    if (m_count == 0 || m_current < 1 || m_current > m_count) return;
    const QString question = ProgramText(TextRemoveAxle) + QString::number(m_current) +
                             QStringLiteral(" - ") + m_grid.text(m_current, ColType) +
                             QStringLiteral(" ?");
    if (m_prompter.message(question, Prompter::Icon::Question, Prompter::Buttons::YesNo) !=
        Prompter::Answer::Yes)
        return;
    for (int r = m_current; r < m_count; ++r) {
        for (int c = 0; c < m_grid.cols(); ++c) m_grid.setText(r, c, m_grid.text(r + 1, c));
        m_grid.setRowData(r, m_grid.rowData(r + 1));
    }
    for (int c = 0; c < m_grid.cols(); ++c) m_grid.setText(m_count, c, QString());
    m_grid.setRowData(m_count, 0);
    if (m_current == m_count) --m_current;
    --m_count;
    if (m_count == 0) {
        putDefaultRow();
    } else {
        m_grid.highlightRow(m_current);
    }
    renumber();
    afterEdit();
}

void VehicleFactorController::removeAll() {
    if (m_count == 0) return;
    if (m_prompter.message(ProgramText(TextRemoveAllAxles), Prompter::Icon::Question,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    m_grid.clearTable(1);
    putDefaultRow();
    afterEdit();
}

bool VehicleFactorController::transport() {
    AxleMix mix{};
    for (int r = 1; r <= Rows; ++r) {
        const int type = m_grid.rowData(r);
        if (type == 0) continue;
        // The table counts a negative value as 0, but the project keeps what is handed over,
        // and a project file with a negative load or axle factor is refused.
        for (const auto& [col, heading] : {std::pair{ColAxleFactor, TextAxleColumnShare},
                                           std::pair{ColLoad, TextAxleColumnLoad}})
            if (const double v = m_grid.cellNumber(r, col); !(std::isfinite(v) && v >= 0)) {
                m_prompter.message(
                    FormatText(TextAxleValueOutOfRangeIn,
                               {r, OneLineText(heading), m_grid.text(r, col).trimmed()}),
                    Prompter::Icon::Warning);
                return false;
            }
        mix[r - 1] = {type, m_grid.cellNumber(r, ColLoad), m_grid.cellNumber(r, ColAxleFactor)};
    }
    recalculateTotal();
    if (m_total <= 0) {
        m_prompter.message(ProgramText(TextVehicleFactorNotAllowed), Prompter::Icon::Warning);
        return false;
    }
    m_mix = mix;
    // The FV item shows three decimals and applies what it shows.
    m_fv = ptbr::parseNumber(ptbr::format("%1.3f", m_total));
    return true;
}

bool VehicleFactorController::requestExit() {
    if (!m_modified) return true;
    return m_prompter.message(ProgramText(TextLoseChanges), Prompter::Icon::Question,
                              Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
}

}  // namespace rodare
