#pragma once

#include <QRectF>

namespace vesk {

/// The drawing area. Every position and size of the game is in its units, whatever the size of the window.
inline constexpr int WIDTH = 600;
inline constexpr int HEIGHT = 450;
inline constexpr QRectF AREA(0, 0, WIDTH, HEIGHT);

} // namespace vesk
