#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/PuzleTypes.h"

// The hints window. Until the interface is built it only records what it was
// asked, in order.
class HintsWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HintsWindowController>& type);
    static engine::StaticInstance<HintsWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ResetData();
    void OnTakePuzleItem(PuzleItemName item);
    void OnDropItem(PuzleItemName item);
    void OnEnterPuzleZone(PuzleName puzle);
    void OnLeavePuzleZone(PuzleName puzle);
    void OnCompletePuzle(PuzleName puzle);
    void OnDisableRadar();

    // The item the hint radar points at; NONE while it is off.
    PuzleItemName usingRadarItem = PuzleItemName::NONE;

    std::vector<std::string> calls;
};
