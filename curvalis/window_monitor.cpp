#include "curvalis/window_monitor.h"

#include <QCoreApplication>
#include <algorithm>

#include "widgets/status_line.h"

namespace curvalis {

namespace {
constexpr int kPumpMs = 40;
}

CurvalisRunMonitor::CurvalisRunMonitor(QWidget* window, StatusLine* line) : m_line(line) {
    m_input.start(window);
    m_sincePump.start();
}

void CurvalisRunMonitor::setRange(int minimum, int maximum) {
    // An empty range would turn the bar into a "busy" indicator.
    m_line->setProgressRange(minimum, std::max(maximum, minimum + 1));
}

void CurvalisRunMonitor::setValue(int value) {
    // A progress bar repaints itself at once on every step; it follows the run when the window
    // paints, and shows the last value when the run ends.
    m_value = value;
    pump();
}

CurvalisRunMonitor::~CurvalisRunMonitor() {
    if (m_value >= 0) m_line->setProgressValue(m_value);
}

void CurvalisRunMonitor::pump() {
    if (m_sincePump.elapsed() < kPumpMs) return;
    if (m_value >= 0) m_line->setProgressValue(m_value);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sincePump.restart();
}

bool CurvalisRunMonitor::pollSkip() {
    pump();
    return m_input.takeSkip();
}

bool CurvalisRunMonitor::pollCancel() {
    pump();
    return m_input.takeCancel();
}

// The grids already hold the better candidate; it is painted with the next pass of the loop.
void CurvalisRunMonitor::improved() { pump(); }

}  // namespace curvalis
