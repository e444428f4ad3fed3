#include "game/foundation/interaction/infrastructure/InteractBInteractableOnConditionFails.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "game/foundation/interaction/infrastructure/BCheckCondition.h"
#include "game/foundation/interaction/infrastructure/BInteractable.h"
#include "game/foundation/interaction/infrastructure/MissingReference.h"

void InteractBInteractableOnConditionFails::describe(
    engine::TypeBuilder<InteractBInteractableOnConditionFails>& type)
{
    type.field("bInteractable", &InteractBInteractableOnConditionFails::bInteractable)
        .inject(&InteractBInteractableOnConditionFails::ctp);
}

void InteractBInteractableOnConditionFails::start()
{
    condition = getComponent<BCheckCondition>();
    if (!condition) {
        // Reported through the engine's guard, which logs it as an error.
        throw std::runtime_error(logName() + ": there is no condition on this object to listen to");
    }
    subscription_ = condition->OnConditionFails().Subscribe([this] { OnConditionFails(); }, lifetime());
}

void InteractBInteractableOnConditionFails::onDestroy()
{
    if (condition) {
        condition->OnConditionFails().Unsubscribe(subscription_);
    }
}

void InteractBInteractableOnConditionFails::OnConditionFails()
{
    if (reacting_) {
        engine::Log::warning("the interaction started by this condition's failure fails it again; not "
                             "starting it once more",
                             logName());
        return;
    }
    if (!bInteractable) {
        throw MissingReference(*this, "bInteractable");
    }
    if (!ctp) {
        throw MissingReference(*this, "ctp");
    }
    reacting_ = true;
    try {
        bInteractable->Interact(ctp->GetToken()).forget();
    } catch (...) {
        reacting_ = false;
        throw;
    }
    reacting_ = false;
}
