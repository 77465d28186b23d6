#include "rodare/app/window_monitor.h"

#include <QCoreApplication>
#include <algorithm>

#include "widgets/status_line.h"

WindowRunMonitor::WindowRunMonitor(StatusLine* line) : m_line(line) {}

WindowRunMonitor::~WindowRunMonitor() { end(); }

void WindowRunMonitor::begin() {
    if (m_running) return;
    m_running = true;
    m_closesAsked = 0;
    m_input.start(m_window);
}

void WindowRunMonitor::end() {
    if (!m_running) return;
    m_running = false;
    m_input.stop();
}

void WindowRunMonitor::setRange(int minimum, int maximum) {
    // An empty range would turn the bar into a "busy" indicator.
    if (m_line) m_line->setProgressRange(minimum, std::max(maximum, minimum + 1));
}

void WindowRunMonitor::setValue(int value) {
    if (m_line) m_line->setProgressValue(value);
    if (m_running) pump();
}

void WindowRunMonitor::pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool WindowRunMonitor::pollCancel() {
    if (m_running) pump();
    const bool c = m_input.takeCancel();
    if (c) m_closesAsked = m_input.closeRequests();
    return c;
}

bool WindowRunMonitor::pollSkip() {
    if (m_running) pump();
    return m_input.takeSkip();
}
