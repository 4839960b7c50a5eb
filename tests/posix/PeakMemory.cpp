/*
 * Returns the peak resident set size from getrusage, which Linux reports in kilobytes.
 */
#include <sys/resource.h>

#include "PeakMemory.h"

namespace steinfall {

long peakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace steinfall
