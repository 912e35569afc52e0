#pragma once
// Stamps of the flock grids' queries: every query takes a fresh one from one
// 64-bit counter shared by all grids, so two queries never share a stamp
// (whichever grid or id asks) and a stamp never comes round again.

#include <cstdint>

namespace canopy {

class FlockQueryStamp {
public:
    FlockQueryStamp() = delete;

    static std::uint64_t Next() { return ++last; }

private:
    static inline std::uint64_t last = 0;  // main thread only
};

}  // namespace canopy
