/*
 * Replaces the global new and delete operators with malloc and free wrappers that bump a
 * thread-local tally while any counter is alive on this thread. A counter remembers the tally when
 * constructed and reports how far it has grown since. Counters may nest, because the tally keeps
 * running while the live-counter count stays above zero. A zero-byte request asks malloc for one
 * byte.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
thread_local int counters = 0;

void* allocate(std::size_t size) {
    if (counters > 0) {
        ++allocations;
    }
    if (void* const p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// The nothrow forms turn the bad_alloc thrown by allocate into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

AllocationCounter::AllocationCounter() : m_start(allocations) {
    ++counters;
}

AllocationCounter::~AllocationCounter() {
    --counters;
}

std::size_t AllocationCounter::count() const {
    return allocations - m_start;
}
