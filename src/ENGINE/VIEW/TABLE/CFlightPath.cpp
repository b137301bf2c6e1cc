/*
 * Moves a place along the longer axis by a fixed step and derives the other axis from the square
 * of the distance covered. Callers take places from advance() until arrived() turns true; a path
 * of no length has arrived at once and must not be advanced, as it would divide by zero.
 */
#include "ENGINE/VIEW/TABLE/CFlightPath.h"

#include <algorithm>
#include <cmath>

namespace vesk {

CFlightPath::CFlightPath(const CCardPlace& start, const CCardPlace& end, double step)
    : _start(start)
    , _end(end)
    , _stepIteration(step)
    , _horz(std::abs(end.x - start.x) >= std::abs(end.y - start.y))
    , _arrived(start.x == end.x && start.y == end.y)
{}

CFlightPath CFlightPath::lasting(const CCardPlace& start, const CCardPlace& end, double frames)
{
    CFlightPath path(start, end, 1);
    path._stepIteration = std::max(std::floor(std::abs(path.major()) / frames), 1.0);
    return path;
}

CCardPlace CFlightPath::advance()
{
    const double distance = std::abs(major());
    // Scaled so that the parabola meets the end: for 100 by 50 it is 0.005, which gives 12 across
    // at 50 along and 50 at 100.
    const double curvature = minor() / major() / major();
    const double along = std::copysign(_travelled, major());
    const double across = std::floor(curvature * _travelled * _travelled);

    // Tested before the step is added, so that the end itself is still returned as the last frame.
    _arrived = _travelled >= distance;
    _travelled = std::min(_travelled + _stepIteration, distance);
    return {_start.x + (_horz ? along : across), _start.y + (_horz ? across : along),
            std::lerp(_start.rotation, _end.rotation, _travelled / distance)};
}

} // namespace vesk
