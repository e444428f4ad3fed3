#pragma once

#include "engine/core/FieldReader.h"
#include "game/shared/PuzleTypes.h"

// One item hint of the hint window: the item (NONE is the item card), the
// puzzle that uses it, and which of its hints are unlocked. The location and
// linked-puzzle flags are stored; the radar's last for one game.
struct HintPuzleItemData {
    PuzleItemName puzleItemName = PuzleItemName::NONE;
    PuzleName linkedPuzle = PuzleName::NONE;
    bool unlocked = false;
    bool locationUnlocked = false;
    bool linkedPuzleUnlocked = false;
    bool locationBoosterUnlocked = false;
    bool locationBoosterEnabled = false;
};

// Authored as {"puzleItemName": "CERILLAS", "linkedPuzle": "COLOCAR_CERILLAS",
// "unlocked", "locationUnlocked", "linkedPuzleUnlocked"}; names or numbers,
// every key but "puzleItemName" may be left out.
template <>
struct engine::FieldCodec<HintPuzleItemData> {
    static void assign(HintPuzleItemData& target, const Json& value, FieldReader& reader);
};
