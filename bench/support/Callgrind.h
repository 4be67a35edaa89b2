// Marks where callgrind's instrumentation starts and stops, so that a profile
// holds only the frames asked for (run under valgrind --tool=callgrind
// --instr-atstart=no). Without valgrind's headers the marks do nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif
