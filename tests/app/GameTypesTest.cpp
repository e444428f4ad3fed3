// The game's registration list against the modules' lists and against the
// shipped content: a module the game forgets to register, or a type the
// content names that no list registers, fails here naming it, rather than
// at start-up of the scene that needs it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/RegisterGameTypes.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Template.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/timeline/RegisterTimelineTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/video/RegisterVideoTypes.h"
#include "game/cloud/RegisterCloudTypes.h"
#include "game/flow/RegisterFlowTypes.h"
#include "game/foundation/bevents/RegisterBEventsTypes.h"
#include "game/foundation/bulletpoints/RegisterBulletPointsTypes.h"
#include "game/foundation/data/RegisterDataTypes.h"
#include "game/foundation/interaction/RegisterInteractionTypes.h"
#include "game/foundation/utils/RegisterUtilsTypes.h"
#include "game/interface/RegisterInterfaceTypes.h"
#include "game/monetization/RegisterMonetizationTypes.h"
#include "game/purchases/RegisterPurchasesTypes.h"
#include "game/world/doors/RegisterDoorsTypes.h"
#include "game/world/enemy/RegisterEnemyTypes.h"
#include "game/world/items/RegisterItemsTypes.h"
#include "game/world/places/RegisterPlacesTypes.h"
#include "game/world/player/RegisterPlayerTypes.h"
#include "game/world/puzzles/RegisterPuzzlesTypes.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// A fresh pair of registries that a test fills by explicit calls, so each test decides which
// modules are in it and starts from nothing registered by another.
struct Registries {
    engine::ComponentRegistry components;
    engine::InstallerRegistry installers;
};

// Every module's registration list, by the folder that holds it.
struct ModuleList {
    // Compared as plain text with the entries of GAME_TYPE_LISTS, and used by the forgotten-module
    // test to pick the list to leave out, so the spelling must match exactly.
    std::string folder;
    // Hides the difference between lists that take both registries and those that take the
    // components alone.
    std::function<void(Registries&)> fill;
};

// Built on the first call and shared by the tests afterwards. A new module needs a row here as
// well as its call in RegisterGameTypes; the first test below compares this table with
// GAME_TYPE_LISTS and with what the game registers.
const std::vector<ModuleList>& moduleLists()
{
    static const std::vector<ModuleList> lists = {
        {"engine/tween", [](Registries& r) { engine::registerTweenTypes(r.components); }},
        {"engine/physics", [](Registries& r) { engine::registerPhysicsTypes(r.components); }},
        {"engine/navigation", [](Registries& r) { engine::registerNavigationTypes(r.components); }},
        {"engine/animation", [](Registries& r) { engine::registerAnimationTypes(r.components); }},
        {"engine/render", [](Registries& r) { engine::registerRenderTypes(r.components); }},
        {"engine/ui", [](Registries& r) { engine::registerUiTypes(r.components); }},
        {"engine/video", [](Registries& r) { engine::registerVideoTypes(r.components); }},
        {"engine/timeline", [](Registries& r) { engine::registerTimelineTypes(r.components); }},
        {"game/foundation/utils", [](Registries& r) { RegisterUtilsTypes(r.components, r.installers); }},
        {"game/foundation/bevents", [](Registries& r) { RegisterBEventsTypes(r.components, r.installers); }},
        {"game/foundation/bulletpoints",
         [](Registries& r) { RegisterBulletPointsTypes(r.components, r.installers); }},
        {"game/foundation/interaction", [](Registries& r) { RegisterInteractionTypes(r.components); }},
        {"game/foundation/data", [](Registries& r) { RegisterDataTypes(r.components, r.installers); }},
        {"game/cloud", [](Registries& r) { RegisterCloudTypes(r.components, r.installers); }},
        {"game/monetization", [](Registries& r) { RegisterMonetizationTypes(r.components, r.installers); }},
        {"game/purchases", [](Registries& r) { RegisterPurchasesTypes(r.components, r.installers); }},
        {"game/interface", [](Registries& r) { RegisterInterfaceTypes(r.components); }},
        {"game/world/puzzles", [](Registries& r) { RegisterPuzzlesTypes(r.components); }},
        {"game/flow", [](Registries& r) { RegisterFlowTypes(r.components); }},
        {"game/world/player", [](Registries& r) { RegisterPlayerTypes(r.components); }},
        {"game/world/doors", [](Registries& r) { RegisterDoorsTypes(r.components); }},
        {"game/world/places", [](Registries& r) { RegisterPlacesTypes(r.components); }},
        {"game/world/items", [](Registries& r) { RegisterItemsTypes(r.components); }},
        {"game/world/enemy", [](Registries& r) { RegisterEnemyTypes(r.components); }},
    };
    return lists;
}

// Puts both registries into one set. The prefixes make a component and an installer with the same
// name two entries, so the size of the set can be used to count registrations.
std::set<std::string> namesOf(const Registries& registries)
{
    std::set<std::string> names;
    for (const std::string& name : registries.components.names()) {
        names.insert("component " + name);
    }
    for (const std::string& name : registries.installers.names()) {
        names.insert("installer " + name);
    }
    return names;
}

// Splits at commas and drops empty items, so "a,,b," gives a and b. Spaces are kept as part of an
// item, and duplicates merge in the set.
std::set<std::string> splitList(const std::string& text)
{
    std::set<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty()) {
            items.insert(item);
        }
    }
    return items;
}

// Starts each line with a break and an indent so that it can be streamed straight after a message.
// An empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// Walks one scene, scene part or template and reports every component type
// it names (a component's "type", a reference's "component") that
// `components` does not know, with the file and the object.
class ContentNames {
public:
    // Both arguments are held by reference: they must outlive this object, and the problems found
    // appear in the caller's vector as the walk goes on.
    ContentNames(const engine::ComponentRegistry& components, std::vector<std::string>& problems)
        : components_(components), problems_(problems)
    {
    }

    // A file that is not valid JSON throws from the parse and ends the walk, while one without
    // "objects" adds nothing. The second argument is just the label put in the reports.
    void checkFile(const std::filesystem::path& file, const std::string& shownAs)
    {
        std::ifstream stream(file);
        const Json document = Json::parse(stream);
        for (const Json& object : document.value("objects", Json::array())) {
            checkObject(object, shownAs, "");
        }
    }

    // Counts checks, not distinct names: a type named by three objects adds three, known or not.
    int namesSeen() const { return namesSeen_; }

private:
    // Goes depth first and builds the path from the names above: a child "Door" of "House" is
    // reported as "House/Door". An object without a name shows as "?".
    void checkObject(const Json& object, const std::string& file, const std::string& parentPath)
    {
        const std::string path = parentPath + (parentPath.empty() ? "" : "/") + object.value("name", "?");
        for (const Json& component : object.value("components", Json::array())) {
            checkName(component.value("type", ""), file, path);
            checkReferences(component.value("fields", Json::object()), file, path);
        }
        for (const Json& child : object.value("children", Json::array())) {
            checkObject(child, file, path);
        }
    }

    // References may lie at any depth in the fields, inside objects or arrays, so the whole value
    // is walked. For {"target": {"component": "X"}} the outer object has no "component", the inner
    // one does, and X is checked.
    void checkReferences(const Json& value, const std::string& file, const std::string& path)
    {
        if (value.is_object()) {
            // A "component" that is not a string is taken as ordinary data and walked like any
            // other member.
            if (const auto named = value.find("component"); named != value.end() && named->is_string()) {
                checkName(named->get<std::string>(), file, path);
            }
        }
        // Members are visited even after a name was found, since a reference can hold further
        // ones. Strings, numbers and nulls are not structured, which ends the recursion.
        if (value.is_structured()) {
            for (const Json& member : value) {
                checkReferences(member, file, path);
            }
        }
    }

    void checkName(const std::string& name, const std::string& file, const std::string& path)
    {
        // Counted before the lookup, so unknown names are in the total too.
        ++namesSeen_;
        if (components_.find(name) == nullptr) {
            problems_.push_back(file + ": object '" + path + "': unknown component type '" + name + "'");
        }
    }

    // References to the caller's objects, as passed to the constructor.
    const engine::ComponentRegistry& components_;
    std::vector<std::string>& problems_;
    int namesSeen_ = 0;
};

// Every problem of the shipped content against `registries`: the unknown
// component types of each scene, scene part and template, and the unknown
// installers of content/context.json.
std::vector<std::string> contentProblems(const Registries& registries, int& namesSeen)
{
    const std::filesystem::path content = GAME_CONTENT_DIR;
    std::vector<std::string> problems;
    // The walker appends to the same vector as the installer check further down, so component
    // problems come before installer problems.
    ContentNames names(registries.components, problems);
    for (const char* folder : {"scenes", "templates"}) {
        // The order in which the directory is walked is unspecified, so the order of the problems
        // is not fixed either. Callers look for emptiness or for a fragment. A missing folder
        // throws here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                // The label is relative to the content folder and keeps the subfolder, as in
                // "scenes/test-level.json", the form the forgotten-module test expects.
                names.checkFile(entry.path(), entry.path().lexically_relative(content).string());
            }
        }
    }
    for (const std::string& installer :
         engine::ApplicationContext::readInstallerList(content / "context.json")) {
        if (!registries.installers.contains(installer)) {
            problems.push_back("context.json: unknown installer '" + installer + "'");
        }
    }
    // Set after the walk, so an exception on the way leaves the caller's number as it was.
    namesSeen = names.namesSeen();
    return problems;
}

TEST(GameTypes, TheGameRegistersEveryModulesListAndNothingElse)
{
    std::set<std::string> listed;
    for (const ModuleList& list : moduleLists()) {
        listed.insert(list.folder);
    }
    // Comparing the sets catches both directions: a module without a row here and a row without a
    // module.
    EXPECT_EQ(listed, splitList(GAME_TYPE_LISTS))
        << "a module's Register<Module>Types.cpp is missing from this test's table, or the table names a "
           "module without one";

    // One registry for all: a type two lists register is an error here.
    Registries everyModule;
    for (const ModuleList& list : moduleLists()) {
        // The count before and after shows whether a list added anything: two new names take 10 to
        // 12, while an empty list leaves 10 and fails.
        const std::size_t before = namesOf(everyModule).size();
        // A throw ends the test here, because the comparisons below need the registries filled by
        // every list.
        ASSERT_NO_THROW(list.fill(everyModule)) << list.folder;
        EXPECT_GT(namesOf(everyModule).size(), before) << list.folder << " registers nothing";
    }
    Registries game;
    RegisterGameTypes(game.components, game.installers);
    const std::set<std::string> inGame = namesOf(game);
    std::vector<std::string> missing;
    // First direction: each name from the modules' lists must be in the game. The missing ones are
    // gathered so that one failure shows them all.
    for (const std::string& name : namesOf(everyModule)) {
        if (!inGame.contains(name)) {
            missing.push_back(name);
        }
    }
    EXPECT_TRUE(missing.empty())
        << "RegisterGameTypes (app/RegisterGameTypes.cpp) calls no list that registers:" << joined(missing);
    // Second direction. Once nothing is missing, the game's set contains the modules' set, so
    // equal sizes mean equal sets: 12 listed against 13 in the game is one extra. With one missing
    // and one extra the sizes agree, but the check above has already failed.
    EXPECT_EQ(inGame.size(), namesOf(everyModule).size())
        << "RegisterGameTypes registers types of no module's list";
    // Registration by name does not show that an installer can be built, so each one is created
    // once and the result dropped.
    for (const std::string& installer : game.installers.names()) {
        EXPECT_NO_THROW(game.installers.create(installer)) << "installer " << installer;
    }
}

TEST(GameTypes, EveryTypeAndInstallerTheShippedContentNamesIsRegistered)
{
    Registries game;
    RegisterGameTypes(game.components, game.installers);
    int namesSeen = 0;
    const std::vector<std::string> problems = contentProblems(game, namesSeen);
    EXPECT_TRUE(problems.empty()) << "the game cannot load:" << joined(problems);
    // Guards against a pass that checked nothing: a walk that found no names would report no
    // problems either.
    EXPECT_GT(namesSeen, 100) << "the walk found the content's component types";
}

// Proves that the content check can fail. It leaves out one module on purpose and expects the same
// walk as in the test above to name the file, the object and the type.
TEST(GameTypes, AForgottenModuleIsReportedWithTheFileAndObjectThatNeedIt)
{
    Registries withoutEnemy;
    for (const ModuleList& list : moduleLists()) {
        if (list.folder != "game/world/enemy") {
            list.fill(withoutEnemy);
        }
    }
    int namesSeen = 0;
    const std::string problems = joined(contentProblems(withoutEnemy, namesSeen));
    // A fragment is enough, as other objects may need the missing module too. 'Vuz' stands without
    // a slash because it has no parent in the scene.
    EXPECT_THAT(problems,
                HasSubstr("scenes/test-level.json: object 'Vuz': unknown component type 'VuzBehaviour'"));
}

// With the game's registration (this program's, see RegisterSuiteTypes.cpp)
// the loader reads every scene of the build table and every template.
TEST(GameTypes, TheLoaderReadsEveryShippedSceneAndTemplate)
{
    engine::ContentLibrary library(GAME_CONTENT_DIR);
    std::vector<std::string> failures;
    // The loader's errors name the file.
    const auto tryRead = [&failures](const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    };
    // Scenes come from the build table rather than from the folder, so a scene file left out of
    // the table is not read here.
    for (const engine::BuildEntry& scene : library.buildTable()) {
        tryRead([&] { library.readDocument(scene.path); });
    }
    const std::filesystem::path templates = std::filesystem::path(GAME_CONTENT_DIR) / "templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The loader was opened on the content folder, so the template is named relative to it
            // and keeps its "templates/" part.
            const std::string path = entry.path().lexically_relative(GAME_CONTENT_DIR).string();
            tryRead([&] { library.loadTemplate(path); });
        }
    }
    EXPECT_TRUE(failures.empty()) << joined(failures);
}

} // namespace
