#pragma once

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"

// The two colours of the game's choice buttons: the play window's game
// modes, the hint window's tabs and its radar button. One style file holds
// them (content/assets/ui/game-mode-colours.json), so every window that
// tints by them reads the same values and none reads another window's.
struct GameModeColours {
    engine::Color selectedGameModeColor;
    engine::Color notSelectedGameModeColor;
};

// Authored as {"asset": "assets/ui/game-mode-colours.json"}: a content file
// holding {"selectedGameModeColor": [r, g, b, a], "notSelectedGameModeColor": [r, g, b, a]}.
template <>
struct engine::FieldCodec<GameModeColours> {
    static void assign(GameModeColours& target, const Json& value, FieldReader& reader);
};
