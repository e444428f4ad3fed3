#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/InteractableItemName.h"
#include "game/shared/PuzleTypes.h"

// The registry record of one fixed interactable: the translation keys of its
// name, its action and the text shown while the action cannot be done yet,
// and its button icon (empty: the default icon).
struct InteractableItemData {
    InteractableItemName name = InteractableItemName::NONE;
    std::string nameKey = "unnamed";
    std::string interactionKey;
    std::string tryInteractionKey;
    std::string interactSprite;
};

namespace engine {
class Object;
class Template;
} // namespace engine

// A pose of a carried item: world values, or local ones inside an item
// holder (Euler degrees).
struct PuzleItemLocationData {
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};
};

// One authored start location of a carried item, in some level, inside the
// holder with that ID or (-1) in the open.
struct PuzleItemLocationByScene {
    GameScene scene = GameScene::MENU;
    int holderID = -1;
    PuzleItemLocationData startLocation;
};

// Where a carried item was last left: the level and its pose there (world
// values, Euler degrees).
struct PuzleItemTempLocation {
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};
    GameScene scene = GameScene::MENU;
};

// The registry record of one carryable item: its template and candidate
// start locations (authored), where it lies in this run, and its live
// instance.
struct PuzleItemData {
    PuzleItemName name = PuzleItemName::NONE;
    std::shared_ptr<const engine::Template> puzleItemPrefab;
    std::string icon;
    std::vector<PuzleItemLocationByScene> locations;
    // The start location chosen for this run; none before a run chose one.
    std::optional<PuzleItemLocationByScene> sceneLocation;
    PuzleItemTempLocation tempLocation;
    bool isDirty = false;
    bool isUsed = false;
    bool insideVan = false;
    bool travellingWithPlayer = false;
    bool disableOnUse = false;
    bool locationTipAvailableSinceStart = false;
    std::string nameKey;
    std::string interactionKey;
    std::string interactSprite;
    engine::Ref<engine::Object> instance;
};

template <>
struct engine::FieldCodec<PuzleItemLocationData> {
    static void assign(PuzleItemLocationData& target, const Json& value, FieldReader& reader);
};
template <>
struct engine::FieldCodec<PuzleItemLocationByScene> {
    static void assign(PuzleItemLocationByScene& target, const Json& value, FieldReader& reader);
};
template <>
struct engine::FieldCodec<InteractableItemData> {
    static void assign(InteractableItemData& target, const Json& value, FieldReader& reader);
};
template <>
struct engine::FieldCodec<PuzleItemTempLocation> {
    static void assign(PuzleItemTempLocation& target, const Json& value, FieldReader& reader);
};
template <>
struct engine::FieldCodec<PuzleItemData> {
    static void assign(PuzleItemData& target, const Json& value, FieldReader& reader);
};
