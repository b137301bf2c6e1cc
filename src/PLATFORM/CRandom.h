#pragma once

#include "PLATFORM/CService.h"

#include <cstdint>
#include <limits>

namespace vesk {

/// The system's secure random source, as a generator for the standard algorithms. Every number is fresh entropy and
/// not the output of a seeded engine, so any of the 36! orders of a pack can come from a shuffle.
class CRandom : public CService<CRandom> {
public:
    using result_type = std::uint64_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    virtual result_type operator()();

    /// Uniform in [0, 1).
    double fraction();

    /// Uniform from `lowest` to `highest`, both included.
    int between(int lowest, int highest);
};

} // namespace vesk
