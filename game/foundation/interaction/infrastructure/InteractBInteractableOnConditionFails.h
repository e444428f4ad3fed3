#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/domain/BNotification.h"
#include "game/foundation/utils/modules/ICancellationTokenProvider.h"

class BCheckCondition;
class BInteractable;

// Makes the failure of the condition on its own object interact with
// another interactable, with the shared token, without waiting for it.
class InteractBInteractableOnConditionFails final : public engine::Component {
public:
    static void describe(engine::TypeBuilder<InteractBInteractableOnConditionFails>& type);

    void start() override;
    void onDestroy() override;

    engine::Ref<BInteractable> bInteractable;
    std::shared_ptr<ICancellationTokenProvider> ctp;

private:
    void OnConditionFails();

    engine::Ref<BCheckCondition> condition;
    BSubscription subscription_;
    // Set while the interaction it started is asking its conditions, so an
    // authored loop (the target asks the very condition that triggers it)
    // stops at the second failure instead of recursing for ever.
    bool reacting_ = false;
};
