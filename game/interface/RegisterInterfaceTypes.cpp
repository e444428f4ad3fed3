/*
 * Fills the given registry with the interface components, pairing each class with a string equal
 * to its class name. It keeps no state of its own: everything goes into the registry passed in. A
 * new component needs both its include and a line in this function to be registered here.
 */
#include "game/interface/RegisterInterfaceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/interface/AgePopup.h"
#include "game/interface/AppRating.h"
#include "game/interface/CompleteGameWindowController.h"
#include "game/interface/CustomCheckboxBehaviour.h"
#include "game/interface/GameUIManager.h"
#include "game/interface/HintPuzleBehaviour.h"
#include "game/interface/HintPuzleItemBehaviour.h"
#include "game/interface/Hint_PuzleItem_LinkedPuzle.h"
#include "game/interface/Hint_PuzleItem_MapLocation.h"
#include "game/interface/Hint_PuzleItem_Radar.h"
#include "game/interface/Hint_Puzle_Description.h"
#include "game/interface/Hint_Puzle_LinkedItem.h"
#include "game/interface/Hint_Puzle_MapLocation.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/InternetBlockPopup.h"
#include "game/interface/Joystick.h"
#include "game/interface/MapSelectionItemBehaviour.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/RateButtonBehaviour.h"
#include "game/interface/ScrollController.h"
#include "game/interface/SelectMapWindowController.h"
#include "game/interface/SpriteOutlineBehaviour.h"
#include "game/interface/UIButtonBehaviour.h"
#include "game/interface/UIEventsManager.h"
#include "game/interface/VuzDiaryWindowController.h"

// The template argument chooses the class and the string is the name scene files look for. The
// compiler does not tie the two together: renaming a class leaves its string as it was and scenes
// keep working, while changing a string breaks the scenes that use it.
void RegisterInterfaceTypes(engine::ComponentRegistry& components)
{
    // The calls follow the same order as the includes above, so the two lists can be compared line
    // by line.
    engine::registerComponent<AgePopup>(components, "AgePopup");
    engine::registerComponent<AppRating>(components, "AppRating");
    engine::registerComponent<CompleteGameWindowController>(components, "CompleteGameWindowController");
    engine::registerComponent<CustomCheckboxBehaviour>(components, "CustomCheckboxBehaviour");
    engine::registerComponent<GameUIManager>(components, "GameUIManager");
    // The spelling "Puzle" is part of the registered name, here and in the entries below, and
    // scene files have to use it too.
    engine::registerComponent<HintPuzleBehaviour>(components, "HintPuzleBehaviour");
    engine::registerComponent<HintPuzleItemBehaviour>(components, "HintPuzleItemBehaviour");
    engine::registerComponent<Hint_PuzleItem_LinkedPuzle>(components, "Hint_PuzleItem_LinkedPuzle");
    // Not the same type as Hint_Puzle_MapLocation below; the two names differ only in "Item".
    engine::registerComponent<Hint_PuzleItem_MapLocation>(components, "Hint_PuzleItem_MapLocation");
    engine::registerComponent<Hint_PuzleItem_Radar>(components, "Hint_PuzleItem_Radar");
    engine::registerComponent<Hint_Puzle_Description>(components, "Hint_Puzle_Description");
    engine::registerComponent<Hint_Puzle_LinkedItem>(components, "Hint_Puzle_LinkedItem");
    engine::registerComponent<Hint_Puzle_MapLocation>(components, "Hint_Puzle_MapLocation");
    engine::registerComponent<HintsWindowController>(components, "HintsWindowController");
    engine::registerComponent<InternetBlockPopup>(components, "InternetBlockPopup");
    engine::registerComponent<Joystick>(components, "Joystick");
    engine::registerComponent<MapSelectionItemBehaviour>(components, "MapSelectionItemBehaviour");
    engine::registerComponent<MessagesManager>(components, "MessagesManager");
    // Derives from UIButtonBehaviour, which has its own entry further down, so a scene can name
    // either the plain button or this one.
    engine::registerComponent<RateButtonBehaviour>(components, "RateButtonBehaviour");
    engine::registerComponent<ScrollController>(components, "ScrollController");
    engine::registerComponent<SelectMapWindowController>(components, "SelectMapWindowController");
    engine::registerComponent<SpriteOutlineBehaviour>(components, "SpriteOutlineBehaviour");
    engine::registerComponent<UIButtonBehaviour>(components, "UIButtonBehaviour");
    engine::registerComponent<UIEventsManager>(components, "UIEventsManager");
    engine::registerComponent<VuzDiaryWindowController>(components, "VuzDiaryWindowController");
}
