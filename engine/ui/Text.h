#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label. The text is kept exactly as set, rich-text tags included; with
// rich text on, the tags style what is drawn.
class Text : public Graphic {
public:
    static void describe(TypeBuilder<Text>& type);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }

private:
    std::string text_;
    bool richText_ = true;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

} // namespace engine
