#pragma once
// A small fixed pool of worker threads that runs one indexed job at a time: run(count, job) calls
// job(i, worker) for every i below count, spread over the workers, and returns when all are done.
// `worker` (0 .. size() - 1) lets a job keep per-thread scratch storage.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace curvalis {

class ParallelPool {
  public:
    // threads < 1: one per core. With one thread the jobs run on the caller's thread.
    explicit ParallelPool(int threads);
    ~ParallelPool();
    ParallelPool(const ParallelPool&) = delete;
    ParallelPool& operator=(const ParallelPool&) = delete;

    int size() const { return m_size; }
    void run(int count, const std::function<void(int index, int worker)>& job);
    // Runs `own` on the caller's thread while every other worker runs helper(worker) (each at
    // least once, the calls returning when `own` has made the work run out); returns when all
    // are done. With one thread only `own` runs.
    void runBeside(const std::function<void(int worker)>& helper, const std::function<void()>& own);

    static int coreCount();

  private:
    void work(int worker);
    void drain(int worker);

    int m_size = 1;
    std::vector<std::jthread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_start, m_done;
    const std::function<void(int, int)>* m_job = nullptr;
    int m_count = 0;
    int m_next = 0;
    int m_busy = 0;
    std::atomic<long> m_generation{0};
    bool m_stop = false;
};

}  // namespace curvalis
