#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// A numbered marker in a level (inside a drawer, a box...) that carried
// items start in; IDs are unique within their level.
class ItemHolderBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ItemHolderBehaviour>& type);

    int ID = 0;
};

// The item holders of one level, collected when the level starts.
class ItemHolderSceneController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ItemHolderSceneController>& type);
    static engine::StaticInstance<ItemHolderSceneController> instance;

    void awake() override;
    void onDestroy() override;

    // Collects every holder of the open level, inactive ones included.
    void Initialize();

    std::vector<engine::Ref<ItemHolderBehaviour>> itemHolders;
};
