#pragma once

#include "game/shared/PuzleTypes.h"

// What the hints window and its radar put on screen, told by
// HintsWindowController. The interface is not drawn yet, so this base shows
// nothing; tests bind one that records.
class HintsWindowView {
public:
    virtual ~HintsWindowView() = default;

    virtual void ResetData() {}
    virtual void OnTakePuzleItem(PuzleItemName /*item*/) {}
    virtual void OnDropItem(PuzleItemName /*item*/) {}
    virtual void OnEnterPuzleZone(PuzleName /*puzle*/) {}
    virtual void OnLeavePuzleZone(PuzleName /*puzle*/) {}
    virtual void OnCompletePuzle(PuzleName /*puzle*/) {}
    virtual void OnDisableRadar() {}
};
