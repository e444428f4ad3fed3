#pragma once

#include "engine/core/PortSlot.h"
#include "game/shared/AdvertBreakPort.h"
#include "game/shared/EnemyPort.h"
#include "game/shared/GamePausePort.h"
#include "game/shared/GameStatePort.h"
#include "game/shared/HintRecordPorts.h"
#include "game/shared/ItemsPort.h"
#include "game/shared/MapSelectionPort.h"
#include "game/shared/PlacementPort.h"
#include "game/shared/PlayerPorts.h"
#include "game/shared/RemoveAdsSettingPort.h"
#include "game/shared/SettingsPort.h"
#include "game/shared/TutorialPort.h"
#include "game/shared/VanScenePort.h"

namespace engine {
class Runtime;
}

// The ports of the running game, one slot each, one set per runtime. A
// module calls up through a port declared here: the component that provides
// it implements it directly, attaches itself to its slot when it wakes and
// detaches when it goes; an empty slot means the thing is absent from the
// game (the caller says so, or does nothing).
//
// Port methods are named so that they never clash with the game's fields,
// which lets a component implement its port next to its fields: a query
// ends in `Now` (`isHiddenNow()` reads the field `isHidden`); a command is
// a verb in PascalCase, as the game's methods are (`DropItem()`), so that
// where the provider already has the command its method is the port's.
class GamePorts {
public:
    explicit GamePorts(engine::Runtime& /*runtime*/) {}
    static GamePorts& current();

    engine::PortSlot<PlayerPort> player;
    engine::PortSlot<HidingPort> hiding;
    engine::PortSlot<InteractionPort> interaction;
    engine::PortSlot<LookPort> look;
    engine::PortSlot<CameraMovePort> cameraMove;
    engine::PortSlot<EnemyPort> enemy;
    engine::PortSlot<ItemsPort> items;
    engine::PortSlot<PlacementPort> placement;
    engine::PortSlot<MapSelectionPort> mapSelection;
    engine::PortSlot<GameStatePort> gameState;
    engine::PortSlot<GameplayPort> gameplay;
    engine::PortSlot<VanScenePort> van;
    engine::PortSlot<VanMapPort> vanMap;
    engine::PortSlot<PuzleRecordsPort> puzleRecords;
    engine::PortSlot<ItemRecordsPort> itemRecords;
    engine::PortSlot<RemoveAdsSettingPort> removeAdsSetting;
    engine::PortSlot<GamePausePort> gamePause;
    engine::PortSlot<SettingsPort> settings;
    engine::PortSlot<TutorialPort> tutorial;
    engine::PortSlot<AdvertBreakPort> advertBreak;
};
