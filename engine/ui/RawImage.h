#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture stretched over the rectangle and tinted by the graphic's
// colour: a picture of the content folder (`texture`, a content path) or a
// texture set at run time, such as the render texture a video player draws
// into. With neither, or when the picture is missing or broken, the
// rectangle draws the flat colour.
class RawImage : public Graphic {
public:
    static void describe(TypeBuilder<RawImage>& type);

    // The authored picture's content path ("" for none).
    const std::string& texturePath() const { return texturePath_; }
    void setTexturePath(std::string path) { texturePath_ = std::move(path); }
    // A texture set at run time; it wins over the authored picture. Null
    // clears it.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

private:
    std::string texturePath_;
    std::shared_ptr<const Texture> texture_;
};

} // namespace engine
