/*
 * Keeps the outline of an image drawn by writing a width and a colour into its material. Each
 * update writes them again, so a colour changed at run time shows on the next one.
 */
#include "game/interface/SpriteOutlineBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kOutlineWidth = 3.0f;

} // namespace

void SpriteOutlineBehaviour::describe(engine::TypeBuilder<SpriteOutlineBehaviour>& type)
{
    type.field("colour", &SpriteOutlineBehaviour::colour)
        .method("UpdateOutline", &SpriteOutlineBehaviour::UpdateOutline);
}

void SpriteOutlineBehaviour::onEnable()
{
    img_ = object().getComponent<engine::Image>();
    UpdateOutline(true);
}

void SpriteOutlineBehaviour::update()
{
    UpdateOutline(true);
}

void SpriteOutlineBehaviour::onDisable()
{
    UpdateOutline(false);
}

void SpriteOutlineBehaviour::UpdateOutline(bool outline)
{
    // The material is asked for on every call, so one given to the image later is picked up. Until
    // then a call changes nothing, and the flag keeps the warning to one per component.
    engine::Material* material = img_ ? img_->material() : nullptr;
    if (!material) {
        if (!warned_) {
            warned_ = true;
            engine::Log::warning("the outline has no image with a material to draw it", object().name());
        }
        return;
    }
    material->setFloat("_Outline", outline ? kOutlineWidth : 0.0f);
    material->setColor("_OutlineColor", colour);
}
