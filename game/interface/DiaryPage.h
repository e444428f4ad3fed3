#pragma once

#include <string>

#include "engine/core/FieldReader.h"

// One page of the enemy's diary: the translation keys of its title and text.
struct DiaryPage {
    std::string title;
    std::string content;
};

// Authored as {"title": "diary_page1_title", "content": "diary_page1_content"}.
template <>
struct engine::FieldCodec<DiaryPage> {
    static void assign(DiaryPage& target, const Json& value, FieldReader& reader);
};
