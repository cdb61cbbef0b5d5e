/*
 * Spreads numbered calls over threads that draw their indices from one shared atomic counter.
 */
#include "tools/pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace pack {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t index = next++; index < count && !failed; index = next++) {
            try {
                body(index);
            } catch (...) {
                // Only the first thread to fail gets false back, so failure has a single writer.
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers;
    // The calling thread works too: 3 calls on 8 cores start two workers.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    work();
    // Clearing joins the threads, so failure is read only after all have finished.
    workers.clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace pack
