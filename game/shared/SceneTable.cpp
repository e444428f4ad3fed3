/*
 * Turns the entries of the build table into roles, one per entry, and answers every later question
 * from that list. The constructor does all the parsing and error reporting; the queries only read,
 * going from index to role through roleAt or from role to index through findIndex. A position in
 * roles_ is the build index the queries take and return, so the list must keep the order and
 * length of the table it was built from. Bad entries and bad indices both end up as EXTRA, which
 * lets the callers go on without a special case.
 */
#include "game/shared/SceneTable.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"

namespace {

constexpr std::string_view kLevelPrefix = "level:";

// Works by exclusion: a new GameScene value counts as a level, and is accepted after "level:",
// unless it is added here.
bool isLevel(GameScene scene)
{
    return scene != GameScene::MENU && scene != GameScene::GAMEOVER1 && scene != GameScene::CUTSCENES;
}

// The game scene an entry of a kind other than a level is.
std::optional<GameScene> fixedSceneOf(SceneKind kind)
{
    switch (kind) {
    case SceneKind::MENU:
        return GameScene::MENU;
    case SceneKind::GAMEOVER:
        return GameScene::GAMEOVER1;
    case SceneKind::CUTSCENES:
        return GameScene::CUTSCENES;
    // LEVEL lands here too, since its scene comes from the text after the prefix and not from the
    // kind.
    default:
        return std::nullopt;
    }
}

std::string entryName(const engine::BuildEntry& entry)
{
    return "scene '" + entry.name + "' (build index " + std::to_string(entry.index) + ")";
}

} // namespace

SceneTable::SceneTable(const std::vector<engine::BuildEntry>& build, const std::string& fileName)
{
    for (const engine::BuildEntry& entry : build) {
        // Pushes an empty role as well as logging, so the entries after a refused one keep their
        // index. Each caller must continue straight after it, or the entry would get two roles.
        const auto refuse = [&](const std::string& problem) {
            engine::Log::error(fileName + ": " + entryName(entry) + " " + problem +
                               "; it plays as an extra scene");
            roles_.push_back({});
        };
        Role role;
        if (entry.kind.starts_with(kLevelPrefix)) {
            // "level:BARRIO" loses its first 6 characters and leaves "BARRIO". The view is made
            // before the substr, so it points into entry.kind; a substr of the string itself would
            // leave a view of a destroyed temporary.
            const std::string_view levelName = std::string_view(entry.kind).substr(kLevelPrefix.size());
            const std::optional<GameScene> level = engine::enumFromName<GameScene>(levelName);
            if (!level || !isLevel(*level)) {
                refuse("names no level in its kind '" + entry.kind +
                       "' (BARRIO, CASETA, BARRIONUEVO, CEMENTERIO, CINE)");
                continue;
            }
            role = {SceneKind::LEVEL, level};
        } else if (entry.kind.empty()) {
            role = {};
        } else if (const std::optional<SceneKind> kind = engine::enumFromName<SceneKind>(entry.kind);
                   kind && kind != SceneKind::LEVEL) {
            // A bare "level" does parse as a kind, but it is turned away by the condition above
            // because it does not say which level it is.
            role = {*kind, fixedSceneOf(*kind)};
        } else {
            refuse("has the kind '" + entry.kind +
                   "', not one of logo, setup, menu, level:<level>, gameover, cutscenes, extra");
            continue;
        }
        // Kind and scene are compared together, so "level:BARRIO" and "level:CASETA" stand side by
        // side while a second "level:BARRIO" is refused; the first entry wins. Extras may repeat,
        // and a refused entry, being an extra, does not block a later one.
        const bool taken = role.kind != SceneKind::EXTRA &&
                           std::any_of(roles_.begin(), roles_.end(), [&role](const Role& kept) {
                               return kept.kind == role.kind && kept.scene == role.scene;
                           });
        if (taken) {
            refuse("is a second '" + entry.kind + "'");
            continue;
        }
        roles_.push_back(role);
    }
}

const SceneTable::Role* SceneTable::roleAt(int buildIndex) const
{
    // The sign is tested before the cast, so the -1 that indexOf returns for a missing scene can
    // be passed back in and gives no role.
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= roles_.size()) {
        return nullptr;
    }
    return &roles_[static_cast<std::size_t>(buildIndex)];
}

SceneKind SceneTable::kindAt(int buildIndex) const
{
    const Role* role = roleAt(buildIndex);
    return role ? role->kind : SceneKind::EXTRA;
}

std::optional<GameScene> SceneTable::gameSceneAt(int buildIndex) const
{
    const Role* role = roleAt(buildIndex);
    return role ? role->scene : std::nullopt;
}

std::optional<int> SceneTable::findIndex(GameScene scene) const
{
    // An empty optional equals no scene, so extras, the logo and the set-up cannot match here.
    const auto found =
        std::find_if(roles_.begin(), roles_.end(), [scene](const Role& role) { return role.scene == scene; });
    if (found == roles_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - roles_.begin());
}

std::optional<int> SceneTable::findIndex(SceneKind kind) const
{
    const auto found =
        std::find_if(roles_.begin(), roles_.end(), [kind](const Role& role) { return role.kind == kind; });
    if (found == roles_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - roles_.begin());
}

int SceneTable::indexOf(GameScene scene) const
{
    const std::optional<int> found = findIndex(scene);
    if (!found) {
        engine::Log::error("the build table has no scene for " + engine::enumName(scene));
    }
    return found.value_or(-1);
}

int SceneTable::indexOf(SceneKind kind) const
{
    const std::optional<int> found = findIndex(kind);
    if (!found) {
        engine::Log::error("the build table has no scene of the kind '" + engine::enumName(kind) + "'");
    }
    return found.value_or(-1);
}

bool SceneTable::isStartUp(int buildIndex) const
{
    // Must come before kindAt, which reads a negative index as EXTRA and would make this false. An
    // index past the end is an extra and so not the start-up.
    if (buildIndex < 0) {
        return true;
    }
    const SceneKind kind = kindAt(buildIndex);
    return kind == SceneKind::LOGO || kind == SceneKind::SETUP || kind == SceneKind::MENU;
}

GameScene SceneTable::locationAt(int buildIndex) const
{
    const std::optional<GameScene> scene = gameSceneAt(buildIndex);
    // Of the real scenes only the menu is replaced: a game-over index still gives GAMEOVER1, while
    // an extra or an index outside the table gives BARRIO.
    return scene && *scene != GameScene::MENU ? *scene : GameScene::BARRIO;
}

SceneType SceneTable::typeAt(int buildIndex) const
{
    switch (kindAt(buildIndex)) {
    case SceneKind::MENU:
        return SceneType::MENU;
    case SceneKind::LEVEL:
        return SceneType::GAMEPLAY;
    case SceneKind::GAMEOVER:
        return SceneType::GAMEOVER;
    case SceneKind::CUTSCENES:
        return SceneType::CUTSCENE;
    // Listed one by one instead of under a default, so that a compiler which checks enum switches
    // can point here when a kind is added.
    case SceneKind::EXTRA:
    case SceneKind::LOGO:
    case SceneKind::SETUP:
        break;
    }
    return SceneType::CONFIG;
}
