#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
struct BuildEntry;
}

// What a scene of the build table is in the game's road.
enum class SceneKind { EXTRA, LOGO, SETUP, MENU, LEVEL, GAMEOVER, CUTSCENES };

template <>
struct engine::EnumNames<SceneKind> {
    static constexpr engine::EnumName<SceneKind> names[]{
        {SceneKind::EXTRA, "extra"},         {SceneKind::LOGO, "logo"},   {SceneKind::SETUP, "setup"},
        {SceneKind::MENU, "menu"},           {SceneKind::LEVEL, "level"}, {SceneKind::GAMEOVER, "gameover"},
        {SceneKind::CUTSCENES, "cutscenes"},
    };
};

// Which build index is the logo, the set-up, the menu, each level, the
// game-over scene and the cutscene scene, read from the `kind` of each
// entry of content/build.json: "logo", "setup", "menu", "level:BARRIO" (a
// level and the game scene it is), "gameover", "cutscenes", or "extra" (a
// scene outside the road, such as a test level; an entry without a kind is
// one too). An unknown kind, or a second entry for a role that has one, is
// an error naming the entry, which then reads as an extra scene.
class SceneTable {
public:
    SceneTable() = default;
    SceneTable(const std::vector<engine::BuildEntry>& build, const std::string& fileName);

    // EXTRA for an index outside the table.
    SceneKind kindAt(int buildIndex) const;
    // The game scene an entry is: MENU for the menu, its level for a level,
    // GAMEOVER1 and CUTSCENES; none for the other kinds.
    std::optional<GameScene> gameSceneAt(int buildIndex) const;
    // The build index of the entry that is that game scene.
    std::optional<int> findIndex(GameScene scene) const;
    // The build index of the entry of that kind (the first, for levels).
    std::optional<int> findIndex(SceneKind kind) const;
    // The same, for a scene to load: -1, with an error naming the kind the
    // table lacks, when no entry is that scene.
    int indexOf(GameScene scene) const;
    int indexOf(SceneKind kind) const;
    // The logo, the set-up and the menu, and no scene at all (a negative
    // index: none loaded or none found): the start-up, before any run.
    bool isStartUp(int buildIndex) const;
    // Where a build index is on the travel map: its game scene; the
    // neighbourhood (BARRIO) for the menu and for scenes that are none.
    GameScene locationAt(int buildIndex) const;
    // How the transition treats a scene once it has loaded.
    SceneType typeAt(int buildIndex) const;

private:
    struct Role {
        SceneKind kind = SceneKind::EXTRA;
        std::optional<GameScene> scene;
    };

    const Role* roleAt(int buildIndex) const;

    std::vector<Role> roles_;
};
