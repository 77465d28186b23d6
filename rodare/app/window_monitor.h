#pragma once
// WindowRunMonitor: the run monitor of the design program's window. While an analysis runs on the
// user-interface thread it drives the status line's progress bar, keeps the window painting, and
// filters the user's input with a RunInputFilter: Escape cancels, Tab skips, and closing the
// window counts as Escape (the run asks whether to cancel) and is remembered, so the window can
// close with its save question once the run has ended.

#include "common/run_monitor.h"
#include "widgets/run_input_filter.h"

class QWidget;
class StatusLine;

class WindowRunMonitor : public RunMonitor {
  public:
    explicit WindowRunMonitor(StatusLine* line = nullptr);
    ~WindowRunMonitor() override;
    void setStatusLine(StatusLine* line) { m_line = line; }
    // Only input to this window is filtered: a question shown during the run still answers.
    void setWindow(QWidget* window) { m_window = window; }

    // Between begin() and end() the user's input is filtered as above.
    void begin();
    void end();
    bool running() const { return m_running; }
    // After end(): the window was closed during the run and the close still stands (the cancel
    // question was answered Yes, or the run never asked it).
    bool closeStillWanted(bool runCancelled) const {
        const int closes = m_input.closeRequests();
        return closes > 0 && (runCancelled || m_closesAsked != closes);
    }

    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    bool pollCancel() override;
    bool pollSkip() override;

  private:
    void pump();

    StatusLine* m_line = nullptr;
    QWidget* m_window = nullptr;
    RunInputFilter m_input;
    bool m_running = false;
    int m_closesAsked = 0;  // close requests the cancel question has answered
};
