#pragma once
// What a long run (the monthly analysis, a back-analysis) reports while it works and how it hears
// the user: the window's monitor keeps the window painting and answers Escape and Tab.

class RunMonitor {
  public:
    virtual ~RunMonitor() = default;
    virtual void setRange(int minimum, int maximum) { (void)minimum, (void)maximum; }
    virtual void setValue(int value) { (void)value; }
    // True once when the user pressed Escape since the last poll.
    virtual bool pollCancel() { return false; }
    // True once when the user pressed Tab since the last poll.
    virtual bool pollSkip() { return false; }
    // A back-analysis accepted a better candidate.
    virtual void improved() {}
};

// A run nobody watches: batch mode.
class NullRunMonitor : public RunMonitor {};
