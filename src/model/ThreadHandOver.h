#pragma once

#include <atomic>

namespace ostrel {

// Qt hands queued calls and pool jobs from one thread to another under QtCore's own locks, which
// ThreadSanitizer cannot see in the distribution's uninstrumented Qt. Marking each hand-over with a
// release where the data leaves and an acquire where it arrives states the same order to it, at the
// cost of one atomic operation on each side.
struct ThreadHandOver {
    // After the data handed over is written, before Qt takes it.
    static void release() { counter().fetch_add(1, std::memory_order_release); }
    // Where the data arrives, before it is read.
    static void acquire() { counter().load(std::memory_order_acquire); }

private:
    static std::atomic<unsigned>& counter()
    {
        static std::atomic<unsigned> handOvers{0};
        return handOvers;
    }
};

} // namespace ostrel
