#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}

// A menu window that opens and closes by showing and hiding its root.
class MenuWindow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MenuWindow>& type);

    virtual void ShowWindow();
    virtual void CloseWindow();

    engine::Ref<engine::Object> window;
};
