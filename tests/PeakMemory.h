#pragma once

namespace steinfall {

// The most memory the running program has held so far, in kilobytes.
long peakMemoryKilobytes();

}  // namespace steinfall
