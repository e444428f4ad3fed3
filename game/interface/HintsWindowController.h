#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/HintsWindowView.h"
#include "game/shared/PuzleTypes.h"

// The hints window: it keeps the item the radar points at and tells its view
// (injected; one that shows nothing when none is bound) each request.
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

    std::shared_ptr<HintsWindowView> view;
};
