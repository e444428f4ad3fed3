#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/domain/BNotification.h"

// A yes/no test an interactable asks before it runs its effects. The
// verdict is Check() unless `invertCondition` turns it round; a false
// verdict is announced on OnConditionFails before it is returned.
class BCheckCondition : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BCheckCondition>& type);

    virtual bool Check() = 0;
    bool Run();

    BListeners<>& OnConditionFails() { return onConditionFails_; }

    bool invertCondition = false;

private:
    BNotification<> onConditionFails_;
};
