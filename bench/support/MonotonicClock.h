// The system-wide monotonic clock in nanoseconds: the same clock in every
// process, so a launcher and the program it starts can compare readings.
#pragma once

#include <cstdint>
#include <ctime>

namespace bench {

inline std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace bench
