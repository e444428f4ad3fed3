#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"
#include "game/shared/PuzleTypes.h"

// The fixed (not carryable) interactables. Authored scenes store these
// numbers, so they never change.
enum class InteractableItemName {
    NONE = -1,
    DOOR = 0,
    DRAWER = 1,
    LOCKER = 2,
    VALLA = 3,
    VENTANA = 4,
    MESA = 5,
    MAPA = 6,
    CABLES = 7,
    CLAVO = 8,
    VUZ_ITEMS = 9,
    WALL = 10,
    VUZ_DIARY = 11,
    LADDER = 12,
    BOTON = 13,
    COMPUERTA = 14,
    PALANCA = 15,
    ARCADE = 16,
    TEJA = 17,
    TORNILLO = 18,
    CAJA_HERRAMIENTAS = 19,
    SILLA = 20,
    TABLON_MADERA = 21,
    CABLE = 22,
    KEYBOARD = 23,
    PAPELERA = 24,
    MIKE = 25,
    CHARLIE = 26,
    LIS = 27,
    CAMA = 28,
    COLUMNA = 29,
    TEJADO = 30,
    LÁPIDA = 31,
    ALAMBRE = 32,
    PARCHE = 33,
    PESTILLO = 34,
    JAULA = 35,
    LAPIDA_VELAS = 36,
    CAR_TRUNK = 37,
    TAPA = 38
};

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
