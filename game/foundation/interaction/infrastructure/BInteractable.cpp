#include "game/foundation/interaction/infrastructure/BInteractable.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "game/foundation/interaction/application/EndedTasks.h"
#include "game/foundation/interaction/application/IBInteractionEffect.h"

void BInteractable::describe(engine::TypeBuilder<BInteractable>& type)
{
    type.field("canInteract", &BInteractable::canInteract)
        .field("checkConditions", &BInteractable::checkConditions)
        .method("Enable", &BInteractable::Enable)
        .method("Disable", &BInteractable::Disable);
}

void BInteractable::awake()
{
    std::vector<::Interact::Effect> effects;
    for (std::size_t i = 0; i < object().componentCount(); ++i) {
        engine::Component& component = object().componentAt(i);
        if (auto* effect = dynamic_cast<IBInteractionEffect*>(&component)) {
            effects.push_back({effect, component.lifetime()});
        }
    }
    interact.emplace(std::move(effects));
}

engine::Task<void> BInteractable::Interact(engine::CancellationToken token)
{
    try {
        if (!canInteract || !conditionsPass()) {
            return SucceededTask();
        }
        if (!interact) {
            throw std::logic_error(logName() + ": interacted with before it woke");
        }
        return interact->Run(std::move(token));
    } catch (...) {
        // A condition that cannot be asked (a missing reference) fails this
        // interaction's task, as a failing effect does.
        return FailedTask(std::current_exception());
    }
}

bool BInteractable::conditionsPass()
{
    // Copied: a failure handler may change the list.
    const std::vector<engine::Ref<BCheckCondition>> conditions = checkConditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (!conditions[i]) {
            throw std::runtime_error(logName() + ": condition " + std::to_string(i) + " is missing");
        }
        if (!conditions[i]->Run()) {
            return false;
        }
    }
    return true;
}
