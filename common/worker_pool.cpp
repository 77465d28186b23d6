#include "common/worker_pool.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

namespace {

constexpr int kSpins = 20000;  // about 0,1 to 1 ms

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

struct WorkerPool::Thread {
    std::condition_variable wake;
    std::thread thread;
};

WorkerPool& WorkerPool::program() {
    static WorkerPool pool;
    return pool;
}

int WorkerPool::coreCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

WorkerTeam WorkerPool::team(int threads, Wait wait) {
    return WorkerTeam(*this, threads < 1 ? coreCount() : threads, wait);
}

int WorkerPool::threadsStarted() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_threads.size());
}

WorkerPool::WorkerPool() = default;

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_generation.fetch_add(1, std::memory_order_release);  // ends a spin at once
    }
    for (auto& t : m_threads) t->wake.notify_one();
    for (auto& t : m_threads) t->thread.join();
}

bool WorkerPool::claim() { return !m_inUse.exchange(true, std::memory_order_acquire); }

void WorkerPool::start(int workers, Wait wait, int count, const Job& job, bool once) {
    {
        std::lock_guard lock(m_mutex);
        // When the system has no more threads or memory to give, the run makes do with fewer.
        try {
            m_threads.reserve(static_cast<size_t>(workers - 1));
        } catch (const std::bad_alloc&) {
        }
        while (static_cast<int>(m_threads.size()) < workers - 1 &&
               m_threads.size() < m_threads.capacity()) {
            std::unique_ptr<Thread> t;
            try {
                t = std::make_unique<Thread>();
                const int worker = static_cast<int>(m_threads.size()) + 1;
                Thread& self = *t;
                t->thread = std::thread([this, worker, &self] { work(worker, self); });
            } catch (const std::exception&) {
                break;
            }
            m_threads.push_back(std::move(t));  // within the capacity reserved
        }
        m_job = &job;
        m_count = count;
        m_workers = std::min(workers, static_cast<int>(m_threads.size()) + 1);
        m_once = once;
        m_wait = wait;
        m_next.store(0, std::memory_order_relaxed);
        m_failed.store(false, std::memory_order_relaxed);
        m_generation.fetch_add(1, std::memory_order_release);
    }
    // Only the team's threads are woken; the others sleep on.
    for (int w = 1; w < m_workers; ++w) m_threads[static_cast<size_t>(w - 1)]->wake.notify_one();
}

void WorkerPool::take(const Job& job, int count, bool once, int worker) {
    do {
        if (m_failed.load(std::memory_order_relaxed)) return;
        const int i = m_next.fetch_add(1, std::memory_order_relaxed);
        if (i >= count) return;
        try {
            job(i, worker);
        } catch (...) {
            fail(std::current_exception());
            return;
        }
    } while (!once);
}

void WorkerPool::close() { m_next.store(m_count, std::memory_order_relaxed); }

void WorkerPool::fail(std::exception_ptr error) {
    std::lock_guard lock(m_mutex);
    if (!m_error) m_error = std::move(error);
    m_failed.store(true, std::memory_order_relaxed);
}

void WorkerPool::finish(std::exception_ptr own) {
    std::exception_ptr error;
    {
        std::unique_lock lock(m_mutex);
        // Every index handed out is finished before the job goes out of scope, and no thread
        // joins the run after it is over.
        m_done.wait(lock, [this] { return m_active == 0; });
        m_job = nullptr;
        error = std::exchange(m_error, nullptr);
    }
    m_inUse.store(false, std::memory_order_release);
    if (own) std::rethrow_exception(own);
    if (error) std::rethrow_exception(error);
}

void WorkerPool::work(int worker, Thread& self) {
    std::uint64_t seen = 0;
    Wait wait = Wait::Sleep;
    for (;;) {
        if (wait == Wait::SpinFirst)
            for (int spin = 1;
                 spin <= kSpins && m_generation.load(std::memory_order_acquire) == seen; ++spin) {
                Relax();
                // Another program's thread waiting for this core gets it.
                if (spin % 256 == 0) std::this_thread::yield();
            }
        const Job* job = nullptr;
        int count = 0;
        bool once = false;
        {
            std::unique_lock lock(m_mutex);
            self.wake.wait(lock, [&] {
                return m_stop || (m_job && worker < m_workers &&
                                  m_generation.load(std::memory_order_relaxed) != seen);
            });
            if (m_stop) return;
            seen = m_generation.load(std::memory_order_relaxed);
            ++m_active;
            job = m_job;
            count = m_count;
            once = m_once;
            wait = m_wait;
        }
        take(*job, count, once, worker);
        {
            std::lock_guard lock(m_mutex);
            if (--m_active == 0) m_done.notify_all();
        }
    }
}

void WorkerTeam::run(int count, const std::function<void(int, int)>& job) const {
    if (count <= 0) return;
    const int workers = std::min(m_size, count);
    if (workers <= 1 || !m_pool->claim()) {
        for (int i = 0; i < count; ++i) job(i, 0);
        return;
    }
    m_pool->start(workers, m_wait, count, job, false);
    m_pool->take(job, count, false, 0);
    m_pool->finish(nullptr);
}

void WorkerTeam::runBeside(const std::function<void(int)>& helper,
                           const std::function<void()>& own) const {
    if (m_size <= 1 || !m_pool->claim()) {
        own();
        return;
    }
    const WorkerPool::Job job = [&helper](int, int worker) { helper(worker); };
    m_pool->start(m_size, m_wait, m_size - 1, job, true);
    std::exception_ptr error;
    try {
        own();
    } catch (...) {
        error = std::current_exception();
    }
    // Helpers that have not started by now find nothing to do.
    m_pool->close();
    m_pool->finish(error);
}
