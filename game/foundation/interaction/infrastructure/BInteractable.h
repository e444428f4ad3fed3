#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "game/foundation/interaction/application/Interact.h"
#include "game/foundation/interaction/infrastructure/BCheckCondition.h"

// An authored interactable: when interacted with, and while it can be, it
// asks its conditions in order and, when all pass, runs every effect
// component of its object together (those found when it woke).
class BInteractable final : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BInteractable>& type);

    void awake() override;

    // Ends at once when it cannot interact or a condition fails (that one
    // has announced its failure; later ones are not asked); otherwise when
    // the effects have ended. While its effects run, another call asks the
    // conditions again but starts nothing. The task need not be awaited.
    engine::Task<void> Interact(engine::CancellationToken token);
    void Enable() { canInteract = true; }
    void Disable() { canInteract = false; }

    bool canInteract = true;
    std::vector<engine::Ref<BCheckCondition>> checkConditions;

    // Built at wake; empty before.
    const ::Interact* interaction() const { return interact ? &*interact : nullptr; }

private:
    bool conditionsPass();

    std::optional<::Interact> interact;
};
