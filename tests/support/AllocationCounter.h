// Counts the C++ heap allocations made on this thread while a counter is alive.
//
// Linking it replaces the program's global operator new to make this possible;
// allocations made by C code (the OpenGL driver, say) are not seen.
#pragma once

#include <cstddef>

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;

private:
    std::size_t m_start;
};
