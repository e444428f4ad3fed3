/*
 * Picks the next cutscene by taking turns between a rotation of hints and one of ghost cutscenes.
 * Each request first drops retired hints, then takes the list whose turn it is. A hint turn that
 * finds nothing to show passes to the ghosts.
 */
#include "game/monetization/cutscenes/GhostCutscenes.h"

#include "game/monetization/cutscenes/HintCutscene.h"

namespace {

// A hint object without its marker is an authoring fault: it never shows.
bool canShowHint(const engine::Ref<engine::Object>& cutscene)
{
    if (!cutscene) {
        return false;
    }
    const engine::Ref<HintCutscene> hint = cutscene->getComponent<HintCutscene>();
    return hint && hint->CheckCanShowHint();
}

bool retired(const engine::Ref<engine::Object>& cutscene)
{
    if (!cutscene) {
        return true;
    }
    const engine::Ref<HintCutscene> hint = cutscene->getComponent<HintCutscene>();
    // A hint object without its marker is not retired: it stays in the rotation, though
    // canShowHint refuses it.
    return hint && !hint->HintAvailable();
}

engine::Ref<engine::Object> nextOf(GhostCutscenes::Rotation& rotation)
{
    return rotation.empty() ? engine::Ref<engine::Object>{} : rotation.Next();
}

} // namespace

void GhostCutscenes::describe(engine::TypeBuilder<GhostCutscenes>& type)
{
    type.field("ghostCutscenesObjects", &GhostCutscenes::ghostCutscenesObjects)
        .field("hintCutscenesObjects", &GhostCutscenes::hintCutscenesObjects);
}

void GhostCutscenes::awake()
{
    ghostCutscenes = Rotation(ghostCutscenesObjects);
    hintCutscenes = Rotation(hintCutscenesObjects);
    // Holds the addresses of this component's own members, so the two rotations must stay in
    // place.
    cutscenes = CircularList<Rotation*>(std::vector<Rotation*>{&hintCutscenes, &ghostCutscenes});
}

engine::Ref<engine::Object> GhostCutscenes::GetNextGhostCutscene()
{
    TryCleanHints();
    return FindNextCutsceneCanShow();
}

void GhostCutscenes::TryCleanHints()
{
    // Walks the authored list rather than the rotation, so removing entries does not disturb the
    // loop.
    for (const engine::Ref<engine::Object>& cutscene : hintCutscenesObjects) {
        if (retired(cutscene)) {
            hintCutscenes.Remove(cutscene);
        }
    }
    if (hintCutscenes.empty()) {
        // From now on the ghosts get each turn.
        cutscenes.Remove(&hintCutscenes);
    }
}

engine::Ref<engine::Object> GhostCutscenes::FindNextCutsceneCanShow()
{
    if (cutscenes.empty()) {
        return {};
    }
    Rotation* list = cutscenes.Next();
    if (list == &ghostCutscenes) {
        return nextOf(ghostCutscenes);
    }
    if (const engine::Ref<engine::Object> hint = nextOf(hintCutscenes); canShowHint(hint)) {
        return hint;
    }
    // The rotation's next hint was refused, so look through all of them without advancing it.
    if (const engine::Ref<engine::Object> hint = firstHintForThisScene()) {
        return hint;
    }
    // This uses up the ghosts' turn, so the following request tries the hints again.
    return nextOf(*cutscenes.Next());
}

engine::Ref<engine::Object> GhostCutscenes::firstHintForThisScene() const
{
    for (const engine::Ref<engine::Object>& hint : hintCutscenes) {
        if (canShowHint(hint)) {
            return hint;
        }
    }
    return {};
}
