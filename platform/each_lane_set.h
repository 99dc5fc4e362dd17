// Includes the lane header that LANE_HEADER names once for each lane set:
// plainly first, which brings in its own includes outside any region and
// gives the plain set's copy, then inside the AVX2 and the wide regions, in
// namespaces avx2 and wide (see "Lane paths" in CONTRIBUTING.md). So no
// include guard; LANE_HEADER is undefined again after it.
#if defined(LANE_HEADER)
#include "platform/cpu_lanes.h"

#include LANE_HEADER
#if defined(__x86_64__)
LANES_AVX2
namespace avx2 {
#include LANE_HEADER
}  // namespace avx2
LANES_END
LANES_WIDE
namespace wide {
#include LANE_HEADER
}  // namespace wide
LANES_END
#endif
#undef LANE_HEADER
#endif
