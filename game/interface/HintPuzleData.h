#pragma once

#include <vector>

#include "engine/core/FieldReader.h"
#include "game/shared/PuzleTypes.h"

// One puzzle hint of the hint window: the puzzle, the items it needs (NONE
// entries are gaps) and which of its hints are unlocked, all three stored.
struct HintPuzleData {
    PuzleName puzleName = PuzleName::NONE;
    std::vector<PuzleItemName> linkedPuzleItems;
    bool unlocked = false;
    bool infoUnlocked = false;
    bool locationUnlocked = false;
    bool linkedItemUnlocked = false;
};

// Authored as {"puzleName": "COLOCAR_CERILLAS", "linkedPuzleItems": ["CERILLAS"],
// "unlocked", "infoUnlocked", "locationUnlocked", "linkedItemUnlocked"}; names
// or numbers, every key but "puzleName" may be left out.
template <>
struct engine::FieldCodec<HintPuzleData> {
    static void assign(HintPuzleData& target, const Json& value, FieldReader& reader);
};
