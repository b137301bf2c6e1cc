#pragma once

#include "PLATFORM/CRandom.h"

#include <random>

namespace vesk {

/// Gives the same numbers in every run.
class CSeededRandom : public CStandIn<CRandom> {
public:
    explicit CSeededRandom(result_type seed = 1)
        : _engine(seed)
    {}

    result_type operator()() override { return _engine(); }

private:
    std::mt19937_64 _engine;
};

} // namespace vesk
