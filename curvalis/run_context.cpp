#include "curvalis/run_context.h"

#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "curvalis/curvalis_texts.h"

#include <chrono>

namespace curvalis {

qint64 steadyClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

qint64 RunClockMs(const SearchContext& ctx) {
    return ctx.clockMs ? ctx.clockMs() : steadyClockMs();
}

QString elapsedText(qint64 ms) {
    const double s = ms / 1000.0;
    const int hours = static_cast<int>(s / 3600);
    const int minutes = static_cast<int>(s / 60 - 60.0 * hours);
    const float seconds = static_cast<float>(s - 60.0 * minutes - 3600.0 * hours);
    return ptbr::sprintf("%2dh %2dm %1.1fs", {hours, minutes, static_cast<double>(seconds)});
}

RunPoll PollUser(SearchContext& ctx) {
    if (ctx.monitor.pollSkip()) return RunPoll::Skip;
    if (ctx.monitor.pollCancel() &&
        ctx.prompter.message(T(TxtAskInterrupt), Prompter::Icon::Question,
                             Prompter::Buttons::YesNo) == Prompter::Answer::Yes)
        return RunPoll::Interrupt;
    return RunPoll::Go;
}

}  // namespace curvalis
