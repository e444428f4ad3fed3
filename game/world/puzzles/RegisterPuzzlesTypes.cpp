/*
 * Binds two puzzle component classes to the strings they are looked up by, in the caller's
 * registry, and keeps no state.
 */
#include "game/world/puzzles/RegisterPuzzlesTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/world/puzzles/HintPuzleTrigger.h"
#include "game/world/puzzles/PuzlesManager.h"

void RegisterPuzzlesTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<HintPuzleTrigger>(components, "HintPuzleTrigger");
    engine::registerComponent<PuzlesManager>(components, "PuzlesManager");
}
