/*
 * Maps the item records and their nested poses from JSON onto their structs. Each assign keeps one
 * table that pairs a JSON name with a struct member, and passes the target, the value and the
 * reader to it. A field added to one of these structs is not read until it gets its own member
 * line here.
 */
#include "game/world/player/InteractableItemTypes.h"

#include "engine/core/Template.h"
#include "game/world/player/RecordCodec.h"

void engine::FieldCodec<InteractableItemData>::assign(InteractableItemData& target, const Json& value,
                                                      FieldReader& reader)
{
    // Built on the first call and reused afterwards. It holds pointers to members and not to a
    // target, so one table serves every record of this type.
    static const RecordCodec<InteractableItemData> codec =
        RecordCodec<InteractableItemData>("an interactable record")
            .member("name", &InteractableItemData::name)
            .member("nameKey", &InteractableItemData::nameKey)
            .member("interactionKey", &InteractableItemData::interactionKey)
            .member("tryInteractionKey", &InteractableItemData::tryInteractionKey)
            .member("interactSprite", &InteractableItemData::interactSprite);
    codec.assign(target, value, reader);
}

void engine::FieldCodec<PuzleItemLocationData>::assign(PuzleItemLocationData& target, const Json& value,
                                                       FieldReader& reader)
{
    // No scene is listed, since this pose takes its level from the start location that contains
    // it.
    static const RecordCodec<PuzleItemLocationData> codec =
        RecordCodec<PuzleItemLocationData>("an item pose")
            .member("position", &PuzleItemLocationData::position)
            .member("rotation", &PuzleItemLocationData::rotation);
    codec.assign(target, value, reader);
}

void engine::FieldCodec<PuzleItemLocationByScene>::assign(PuzleItemLocationByScene& target, const Json& value,
                                                          FieldReader& reader)
{
    // startLocation is itself a PuzleItemLocationData, the pose type whose codec stands above.
    static const RecordCodec<PuzleItemLocationByScene> codec =
        RecordCodec<PuzleItemLocationByScene>("an item start location")
            .member("scene", &PuzleItemLocationByScene::scene)
            .member("holderID", &PuzleItemLocationByScene::holderID)
            .member("startLocation", &PuzleItemLocationByScene::startLocation);
    codec.assign(target, value, reader);
}

void engine::FieldCodec<PuzleItemTempLocation>::assign(PuzleItemTempLocation& target, const Json& value,
                                                       FieldReader& reader)
{
    // Unlike the pose inside a start location, this one names its own level, because it stands
    // alone in the item record.
    static const RecordCodec<PuzleItemTempLocation> codec =
        RecordCodec<PuzleItemTempLocation>("an item location")
            .member("position", &PuzleItemTempLocation::position)
            .member("rotation", &PuzleItemTempLocation::rotation)
            .member("scene", &PuzleItemTempLocation::scene);
    codec.assign(target, value, reader);
}

void engine::FieldCodec<PuzleItemData>::assign(PuzleItemData& target, const Json& value, FieldReader& reader)
{
    // Two members of the struct are left out because they belong to the running game:
    // sceneLocation is chosen by the items manager, and instance is set when it makes the object.
    // The state flags and tempLocation are listed, so a record can also describe an item that has
    // already been moved or used.
    static const RecordCodec<PuzleItemData> codec =
        RecordCodec<PuzleItemData>("an item record")
            .member("name", &PuzleItemData::name)
            .member("puzleItemPrefab", &PuzleItemData::puzleItemPrefab)
            .member("icon", &PuzleItemData::icon)
            .member("locations", &PuzleItemData::locations)
            .member("tempLocation", &PuzleItemData::tempLocation)
            .member("isDirty", &PuzleItemData::isDirty)
            .member("isUsed", &PuzleItemData::isUsed)
            .member("insideVan", &PuzleItemData::insideVan)
            .member("travellingWithPlayer", &PuzleItemData::travellingWithPlayer)
            .member("disableOnUse", &PuzleItemData::disableOnUse)
            .member("locationTipAvailableSinceStart", &PuzleItemData::locationTipAvailableSinceStart)
            .member("nameKey", &PuzleItemData::nameKey)
            .member("interactionKey", &PuzleItemData::interactionKey)
            .member("interactSprite", &PuzleItemData::interactSprite);
    codec.assign(target, value, reader);
}
