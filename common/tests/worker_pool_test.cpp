#include "common/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Wait = WorkerPool::Wait;

// Counts arrivals; a waiter gives up after a minute, so that a pool that never runs two calls
// side by side fails the test instead of hanging it.
class Gate {
  public:
    void arrive() {
        std::lock_guard lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
    }
    bool waitFor(int arrivals) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(1),
                                  [&] { return m_arrived >= arrivals; });
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_arrived = 0;
};

// A value of the index alone, costly enough for the calls to overlap.
double ValueOf(int i) {
    double v = i;
    for (int k = 0; k < 200; ++k) v = std::sin(v) + 0.001 * i;
    return v;
}

TEST(WorkerPool, EveryIndexOnceAndTheSameResultsOnAnyTeam) {
    WorkerPool pool;
    for (int count : {0, 1, 2, 7, 1000}) {
        std::vector<double> expected;
        for (int i = 0; i < count; ++i) expected.push_back(ValueOf(i));
        for (Wait wait : {Wait::Sleep, Wait::SpinFirst})
            for (int size : {1, 2, 3, 8, 16}) {
                const WorkerTeam team = pool.team(size, wait);
                ASSERT_EQ(team.size(), size);
                std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
                std::vector<double> values(static_cast<size_t>(count));
                std::vector<int> workers(static_cast<size_t>(count));
                std::vector<std::thread::id> threads(static_cast<size_t>(count));
                team.run(count, [&](int i, int worker) {
                    const auto I = static_cast<size_t>(i);
                    ++calls[I];
                    values[I] = ValueOf(i);
                    workers[I] = worker;
                    threads[I] = std::this_thread::get_id();
                });
                const auto caller = std::this_thread::get_id();
                for (int i = 0; i < count; ++i) {
                    const auto I = static_cast<size_t>(i);
                    EXPECT_EQ(calls[I], 1) << count << " " << size << " " << i;
                    EXPECT_GE(workers[I], 0);
                    EXPECT_LT(workers[I], std::min(size, count));
                    // Worker 0 is the caller's thread, and only it.
                    EXPECT_EQ(workers[I] == 0, threads[I] == caller) << size << " " << i;
                }
                EXPECT_EQ(values, expected) << count << " " << size;
            }
    }
}

TEST(WorkerPool, ThreadsStartOnceAndOnlyAsManyAsATeamNeeds) {
    WorkerPool pool;
    EXPECT_EQ(pool.threadsStarted(), 0);
    const auto nothing = [](int, int) {};
    const struct {
        int size, count, started;
    } steps[] = {
        {1, 100, 0},  // the caller's thread alone
        {4, 100, 3}, {4, 100, 3},
        {2, 100, 3}, {6, 2, 3},  // two indexes need one thread beside the caller's
        {6, 100, 5}, {0, 1, 5},
    };
    for (const auto& s : steps) {
        pool.team(s.size).run(s.count, nothing);
        EXPECT_EQ(pool.threadsStarted(), s.started) << s.size << " " << s.count;
    }
    EXPECT_EQ(pool.team(0).size(), WorkerPool::coreCount());
    EXPECT_EQ(&WorkerPool::program(), &WorkerPool::program());
}

TEST(WorkerPool, TheWorkersOfATeamRunSideBySide) {
    WorkerPool pool;
    for (Wait wait : {Wait::Sleep, Wait::SpinFirst}) {
        // Each call waits for all four: only four workers at once let any of them return.
        Gate gate;
        std::atomic<int> met{0};
        std::set<int> workers;
        std::mutex mutex;
        pool.team(4, wait).run(4, [&](int, int worker) {
            gate.arrive();
            if (gate.waitFor(4)) ++met;
            std::lock_guard lock(mutex);
            workers.insert(worker);
        });
        EXPECT_EQ(met, 4);
        EXPECT_EQ(workers, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST(WorkerPool, RunBesideCallsEachHelperOnceBesideTheCaller) {
    WorkerPool pool;
    for (int size : {1, 2, 4}) {
        Gate started;
        std::mutex mutex;
        std::multiset<int> helpers;
        std::set<std::thread::id> helperThreads;
        bool ownOnCaller = false, helpersMet = false;
        const auto caller = std::this_thread::get_id();
        pool.team(size, Wait::SpinFirst)
            .runBeside(
                [&](int worker) {
                    {
                        std::lock_guard lock(mutex);
                        helpers.insert(worker);
                        helperThreads.insert(std::this_thread::get_id());
                    }
                    started.arrive();
                },
                [&] {
                    ownOnCaller = std::this_thread::get_id() == caller;
                    helpersMet = started.waitFor(size - 1);
                });
        EXPECT_TRUE(ownOnCaller);
        EXPECT_TRUE(helpersMet) << size;
        std::multiset<int> expected;
        for (int w = 1; w < size; ++w) expected.insert(w);
        EXPECT_EQ(helpers, expected) << size;
        EXPECT_EQ(helperThreads.count(caller), 0u);
        EXPECT_EQ(static_cast<int>(helperThreads.size()), size - 1);
    }
}

TEST(WorkerPool, AnExceptionReachesTheCallerAndThePoolGoesOn) {
    WorkerPool pool;
    for (int size : {1, 2, 4}) {
        const WorkerTeam team = pool.team(size);
        std::vector<std::atomic<int>> calls(100);
        try {
            team.run(100, [&](int i, int) {
                ++calls[static_cast<size_t>(i)];
                if (i == 37) throw std::runtime_error("índice 37");
            });
            ADD_FAILURE() << "no exception on " << size;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "índice 37");
        }
        EXPECT_EQ(calls[37], 1);
        for (const auto& c : calls) EXPECT_LE(c, 1);
        // The next run has all its indexes again.
        std::atomic<int> sum{0};
        team.run(100, [&](int i, int) { sum += i; });
        EXPECT_EQ(sum, 99 * 100 / 2) << size;
    }

    // A helper's exception comes after `own`; `own`'s waits for the helpers under way.
    const WorkerTeam team = pool.team(3);
    Gate thrown;
    bool ownFinished = false;
    EXPECT_THROW(team.runBeside(
                     [&](int) {
                         thrown.arrive();
                         throw std::logic_error("ajudante");
                     },
                     [&] { ownFinished = thrown.waitFor(1); }),
                 std::logic_error);
    EXPECT_TRUE(ownFinished);
    Gate started;
    std::atomic<int> helpersDone{0};
    EXPECT_THROW(team.runBeside(
                     [&](int) {
                         started.arrive();
                         ++helpersDone;
                     },
                     [&] {
                         ASSERT_TRUE(started.waitFor(1));
                         throw std::out_of_range("própria");
                     }),
                 std::out_of_range);
    EXPECT_GE(helpersDone, 1);
    const int afterwards = helpersDone;
    team.run(10, [](int, int) {});
    EXPECT_EQ(helpersDone, afterwards);  // nothing of the failed run was still going
}

TEST(WorkerPool, NestedAndConcurrentRunsFinish) {
    WorkerPool pool;
    const WorkerTeam team = pool.team(4);
    // A run from inside a job finds the pool busy and is made on the job's own thread.
    std::vector<std::atomic<int>> inner(8 * 5);
    std::atomic<int> innerOnOwnThread{0};
    team.run(8, [&](int i, int) {
        const auto outerThread = std::this_thread::get_id();
        team.run(5, [&](int k, int worker) {
            ++inner[static_cast<size_t>(5 * i + k)];
            if (worker == 0 && std::this_thread::get_id() == outerThread) ++innerOnOwnThread;
        });
    });
    for (const auto& c : inner) EXPECT_EQ(c, 1);
    EXPECT_EQ(innerOnOwnThread, 40);

    // Two threads running on the same pool at once: each run has every index once.
    std::atomic<int> wrong{0};
    const auto runs = [&] {
        for (int r = 0; r < 50; ++r) {
            std::vector<std::atomic<int>> calls(64);
            team.run(64, [&](int i, int) { ++calls[static_cast<size_t>(i)]; });
            for (const auto& c : calls)
                if (c != 1) ++wrong;
        }
    };
    std::thread other(runs);
    runs();
    other.join();
    EXPECT_EQ(wrong, 0);
}

// Set by the pool's threads as they end: a thread's own objects go only when the thread does.
std::atomic<int> g_threadsEnded{0};
struct EndOfThread {
    bool used = false;
    ~EndOfThread() {
        if (used) ++g_threadsEnded;
    }
};
thread_local EndOfThread t_endOfThread;

TEST(WorkerPool, ShutdownEndsEveryThread) {
    {
        WorkerPool unused;
        EXPECT_EQ(unused.threadsStarted(), 0);
    }
    for (Wait wait : {Wait::Sleep, Wait::SpinFirst}) {
        g_threadsEnded = 0;
        const auto caller = std::this_thread::get_id();
        int started = 0;
        {
            WorkerPool pool;
            // Each call waits until all have begun, so that every thread takes part.
            Gate gate;
            pool.team(5, wait).run(5, [&](int, int) {
                if (std::this_thread::get_id() != caller) t_endOfThread.used = true;
                gate.arrive();
                gate.waitFor(5);
            });
            EXPECT_THROW(pool.team(3, wait).run(3, [](int, int) { throw std::bad_alloc(); }),
                         std::bad_alloc);
            started = pool.threadsStarted();
            EXPECT_EQ(g_threadsEnded, 0);
            // Destroyed right after the runs: with SpinFirst its threads are still spinning.
        }
        EXPECT_EQ(started, 4);
        EXPECT_EQ(g_threadsEnded, 4);
    }
}

}  // namespace
