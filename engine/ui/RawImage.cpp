/*
 * Registers the texture path as a loadable field on top of the graphic's own.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::describe(TypeBuilder<RawImage>& type)
{
    type.base<Graphic>("Graphic").field("texture", &RawImage::texturePath_);
}

} // namespace engine
