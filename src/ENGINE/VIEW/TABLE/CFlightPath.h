#pragma once

#include "ENGINE/VIEW/TABLE/CCardPlace.h"

namespace vesk {

/// The way of a flying card, frame by frame: a parabola that leaves the start along the axis of the longer distance
/// and bends towards the end.
class CFlightPath {
public:
    CFlightPath() = default;

    /// `step` is the distance that a frame covers along that axis.
    CFlightPath(const CCardPlace& start, const CCardPlace& end, double step);

    /// A way that takes about `frames` frames, whatever its length.
    static CFlightPath lasting(const CCardPlace& start, const CCardPlace& end, double frames);

    /// True from the start for a way that leads nowhere.
    bool arrived() const { return _arrived; }

    /// The place of the next frame, before the card has arrived. The turn runs one step ahead of the corner.
    CCardPlace advance();

private:
    double major() const { return _horz ? _end.x - _start.x : _end.y - _start.y; }
    double minor() const { return _horz ? _end.y - _start.y : _end.x - _start.x; }

    CCardPlace _start;
    CCardPlace _end;
    double _stepIteration = 1;
    double _travelled = 0;
    bool _horz = true;
    bool _arrived = true;
};

} // namespace vesk
