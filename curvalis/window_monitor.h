#pragma once
// The back-analysis window's run monitor. While a search runs on the user-interface thread it
// drives the progress bar and keeps the window painting; the user's input is filtered by a
// RunInputFilter: Tab ends this basin with its best result, Esc asks whether to stop, closing the
// window counts as Esc and is remembered, so the window can close once the run ends.

#include <QElapsedTimer>

#include "common/run_monitor.h"
#include "widgets/run_input_filter.h"

class QWidget;
class StatusLine;

namespace curvalis {

class CurvalisRunMonitor : public RunMonitor {
  public:
    CurvalisRunMonitor(QWidget* window, StatusLine* line);
    ~CurvalisRunMonitor() override;

    bool closeRequested() const { return m_input.closeRequests() > 0; }

    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    bool pollCancel() override;
    bool pollSkip() override;
    void improved() override;

  private:
    // Events are handled at most every few milliseconds: a candidate costs far less than a pass
    // of the event loop, and keys wait in the queue meanwhile.
    void pump();

    StatusLine* m_line;
    RunInputFilter m_input;
    QElapsedTimer m_sincePump;
    int m_value = -1;  // the progress not yet shown
};

}  // namespace curvalis
