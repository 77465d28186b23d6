#pragma once
// The user's input to a window while a long run works on its user-interface thread: only Escape
// (cancel) and Tab (skip) get through, noted for the run to poll; other keys, clicks, the wheel
// and context menus are swallowed so that no command starts inside the run. Closing the window
// counts as Escape and is remembered, so the window can close once the run has ended. Input to
// other windows (a question the run asks) passes.

#include <QObject>
#include <utility>

class QWidget;

class RunInputFilter : public QObject {
    Q_OBJECT
  public:
    explicit RunInputFilter(QObject* parent = nullptr) : QObject(parent) {}
    ~RunInputFilter() override;

    // Filters the input to `window` (none when null), every note cleared, until stop().
    void start(QWidget* window);
    void stop();

    bool takeCancel() { return std::exchange(m_cancel, false); }
    bool takeSkip() { return std::exchange(m_skip, false); }
    // How often the window was asked to close since start().
    int closeRequests() const { return m_closeRequests; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QWidget* m_window = nullptr;
    bool m_cancel = false, m_skip = false;
    int m_closeRequests = 0;
};
