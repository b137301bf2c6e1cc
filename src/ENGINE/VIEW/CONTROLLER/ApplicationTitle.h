#pragma once

namespace vesk {

class CStage;

/// Names the game of that type in the window's title; anything but a game type gives the game's own name.
void setApplicationTitle(CStage& stage, int gameType = -1);

} // namespace vesk
