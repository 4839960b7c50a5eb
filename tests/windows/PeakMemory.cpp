/*
 * Returns the largest working set this process has reached, in whole kilobytes: 1536000 bytes give
 * 1500.
 */
#include <windows.h>
#include <psapi.h>

#include "PeakMemory.h"

namespace steinfall {

long peakMemoryKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace steinfall
