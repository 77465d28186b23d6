#include "curvalis/parallel_pool.h"

namespace curvalis {

namespace {

constexpr int kSpins = 20000;  // about 0,1 to 1 ms

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

int ParallelPool::coreCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

ParallelPool::ParallelPool(int threads) : m_size(threads < 1 ? coreCount() : threads) {
    // The caller's thread is worker 0; the others wait for jobs.
    for (int w = 1; w < m_size; ++w) m_threads.emplace_back([this, w] { work(w); });
}

ParallelPool::~ParallelPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_start.notify_all();
    m_threads.clear();  // joins
}

void ParallelPool::drain(int worker) {
    for (;;) {
        int i;
        {
            std::lock_guard lock(m_mutex);
            if (m_next >= m_count) return;
            i = m_next++;
        }
        (*m_job)(i, worker);
    }
}

void ParallelPool::work(int worker) {
    long seen = 0;
    for (;;) {
        // Jobs come in quick succession (a pass of the search after another): a worker that has
        // just finished looks for the next one for a while before it sleeps, so that it starts
        // without the delay of being woken.
        for (int spin = 1; spin <= kSpins && m_generation.load(std::memory_order_acquire) == seen;
             ++spin) {
            Relax();
            // Another program's thread waiting for this core gets it.
            if (spin % 256 == 0) std::this_thread::yield();
        }
        {
            std::unique_lock lock(m_mutex);
            m_start.wait(lock, [&] { return m_stop || m_generation.load() != seen; });
            if (m_stop) return;
            seen = m_generation.load();
            ++m_busy;
        }
        drain(worker);
        {
            std::lock_guard lock(m_mutex);
            --m_busy;
        }
        m_done.notify_all();
    }
}

void ParallelPool::run(int count, const std::function<void(int, int)>& job) {
    if (count <= 0) return;
    if (m_size == 1) {
        for (int i = 0; i < count; ++i) job(i, 0);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_next = 0;
        m_generation.fetch_add(1, std::memory_order_release);
    }
    m_start.notify_all();
    drain(0);
    std::unique_lock lock(m_mutex);
    // Every index handed out must be finished before the job goes out of scope.
    m_done.wait(lock, [&] { return m_next >= m_count && m_busy == 0; });
    m_job = nullptr;
}

void ParallelPool::runBeside(const std::function<void(int)>& helper,
                             const std::function<void()>& own) {
    if (m_size == 1) {
        own();
        return;
    }
    const std::function<void(int, int)> job = [&helper](int, int worker) { helper(worker); };
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = m_size - 1;
        m_next = 0;
        m_generation.fetch_add(1, std::memory_order_release);
    }
    m_start.notify_all();
    own();
    // Calls no helper has taken yet find the work gone and return at once.
    drain(0);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_next >= m_count && m_busy == 0; });
    m_job = nullptr;
}

}  // namespace curvalis
