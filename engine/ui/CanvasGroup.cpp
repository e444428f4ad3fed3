#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace engine {
namespace {

template <class Visit>
void forEachGroupAbove(const Object& object, Visit&& visit)
{
    for (const Object* at = &object; at; at = at->parentObject()) {
        for (const Ref<CanvasGroup>& group : at->getComponents<CanvasGroup>()) {
            if (group->enabled()) {
                visit(*group);
            }
        }
    }
}

} // namespace

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& type)
{
    type.field("alpha", &CanvasGroup::alpha_)
        .field("interactable", &CanvasGroup::interactable_)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .afterLoad(&CanvasGroup::clampAfterLoad);
}

void CanvasGroup::setAlpha(float alpha)
{
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::clampAfterLoad()
{
    setAlpha(alpha_);
}

float CanvasGroup::alphaAt(const Object& object)
{
    float alpha = 1.0f;
    forEachGroupAbove(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha_; });
    return alpha;
}

bool CanvasGroup::interactableAt(const Object& object)
{
    bool interactable = true;
    forEachGroupAbove(object,
                      [&](const CanvasGroup& group) { interactable = interactable && group.interactable_; });
    return interactable;
}

bool CanvasGroup::blocksRaycastsAt(const Object& object)
{
    bool blocks = true;
    forEachGroupAbove(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts_; });
    return blocks;
}

} // namespace engine
