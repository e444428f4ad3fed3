#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/utils/datastructures/CircularList.h"

// The level's pool of ghost-mode cutscenes. Picks alternate between the
// plain ghost cutscenes and the hint cutscenes, starting with a ghost one; a
// hint plays only in its own scene and until it is retired, and a hint turn
// without one for the scene gives the next ghost cutscene.
class GhostCutscenes : public engine::Component {
public:
    using Rotation = CircularList<engine::Ref<engine::Object>>;

    static void describe(engine::TypeBuilder<GhostCutscenes>& type);

    void awake() override;

    // Empty when the pool has nothing to give.
    engine::Ref<engine::Object> GetNextGhostCutscene();
    // Takes the retired hints out of the rotation, and the hint rotation out
    // of the pool once it is empty.
    void TryCleanHints();
    engine::Ref<engine::Object> FindNextCutsceneCanShow();

    std::vector<engine::Ref<engine::Object>> ghostCutscenesObjects;
    std::vector<engine::Ref<engine::Object>> hintCutscenesObjects;

    Rotation ghostCutscenes;
    Rotation hintCutscenes;
    // The two rotations, hints first.
    CircularList<Rotation*> cutscenes;

private:
    engine::Ref<engine::Object> firstHintForThisScene() const;
};
