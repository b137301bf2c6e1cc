#include "PLATFORM/CRandom.h"

#include <QRandomGenerator>

#include <random>

namespace vesk {

CRandom::result_type CRandom::operator()()
{
    return QRandomGenerator::system()->generate64();
}

double CRandom::fraction()
{
    return std::uniform_real_distribution<>()(*this);
}

int CRandom::between(int lowest, int highest)
{
    // The distribution requires that lowest does not exceed highest.
    return std::uniform_int_distribution<>(lowest, highest)(*this);
}

} // namespace vesk
