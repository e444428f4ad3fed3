/*
 * Names the label's own authored fields and takes in those of Graphic as its base.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::describe(TypeBuilder<Text>& type)
{
    type.base<Graphic>("Graphic")
        .field("text", &Text::text_)
        .field("richText", &Text::richText_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_);
}

} // namespace engine
