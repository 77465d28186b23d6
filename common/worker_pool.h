#pragma once
// Worker threads kept for the whole program. A team of n workers (the caller's thread as worker 0
// and n - 1 of the pool's threads) runs one indexed job at a time: every index goes to exactly
// one worker, and the worker number serves only to pick per-thread scratch storage, so a job
// whose results depend on the index alone gives the same results on any team size. A thread is
// started the first time a team needs it and then waits for the next run.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class WorkerTeam;

class WorkerPool {
  public:
    // How a team's threads wait for its next run. Runs that follow each other closely (the
    // passes of a search) are worth a short spin first: the thread starts without the delay of
    // being woken, at the price of up to about a millisecond of processor time after each run.
    enum class Wait { Sleep, SpinFirst };

    WorkerPool();
    // Joins the threads; no run may be in progress.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The pool the program's runs share.
    static WorkerPool& program();
    static int coreCount();

    // `threads` < 1: one per core.
    WorkerTeam team(int threads, Wait wait = Wait::Sleep);
    int threadsStarted() const;

  private:
    friend class WorkerTeam;
    using Job = std::function<void(int index, int worker)>;
    struct Thread;

    bool claim();
    void start(int workers, Wait wait, int count, const Job& job, bool once);
    void take(const Job& job, int count, bool once, int worker);
    void close();
    void finish(std::exception_ptr own);
    void fail(std::exception_ptr error);
    void work(int worker, Thread& self);

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Thread>> m_threads;  // pool thread w is m_threads[w - 1]
    std::condition_variable m_done;
    std::atomic<bool> m_inUse{false};  // a run holds the threads
    std::atomic<std::uint64_t> m_generation{0};
    bool m_stop = false;
    // The run in progress.
    const Job* m_job = nullptr;
    int m_count = 0;
    int m_workers = 0;
    bool m_once = false;  // each thread makes one call at most
    Wait m_wait = Wait::Sleep;
    int m_active = 0;  // pool threads inside the run
    std::atomic<int> m_next{0};
    std::atomic<bool> m_failed{false};
    std::exception_ptr m_error;
};

// A number of workers of a pool; cheap to copy. A run started while the pool is running another
// (from inside a job, or from another thread) is made on its caller's thread alone, as worker 0.
class WorkerTeam {
  public:
    int size() const { return m_size; }

    // Calls job(index, worker) once for every index below `count`, on at most size() workers;
    // returns when all calls have returned. The first exception a job throws stops the handing
    // out of indexes and is thrown here once the calls under way have returned.
    void run(int count, const std::function<void(int index, int worker)>& job) const;

    // Runs `own` on the caller's thread while each other worker that is free before `own`
    // returns calls helper(worker) once; returns when all have returned, throwing the first
    // exception of `own` or of a helper. `own` must leave the helpers nothing to wait for once
    // it has returned or thrown.
    void runBeside(const std::function<void(int worker)>& helper,
                   const std::function<void()>& own) const;

  private:
    friend class WorkerPool;
    WorkerTeam(WorkerPool& pool, int size, WorkerPool::Wait wait)
        : m_pool(&pool), m_size(size), m_wait(wait) {}

    WorkerPool* m_pool;
    int m_size;
    WorkerPool::Wait m_wait;
};
