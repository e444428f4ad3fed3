/*
 * Tests how ApplicationContext turns a list of installer names into bindings in a Container, first
 * from a list given in code and then from a JSON context file. The journal installers and their
 * services write their steps to one shared list of strings, so a test can compare the order of
 * inject, bind and construction as text. The file tests write their input into a temporary folder
 * and rely on RegisteredInstaller, which RegisterApplicationContextTestTypes has to add to the
 * process registry beforehand.
 */
#include "engine/di/ApplicationContext.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Journal = std::shared_ptr<std::vector<std::string>>;

struct Settings {
    int volume = 3;
};
struct Missing {};
struct Mixer {
    explicit Mixer(int level) : volume(level) {}
    int volume;
};
// Writes its entry during construction, so the journal shows when the container made a service,
// not when the service was bound.
struct Recorded {
    Recorded(const Journal& journal, const std::string& name) { journal->push_back("made " + name); }
};
struct CoreService : Recorded {
    explicit CoreService(const Journal& journal) : Recorded(journal, "CoreService") {}
};
struct AudioService : Recorded {
    explicit AudioService(const Journal& journal) : Recorded(journal, "AudioService") {}
};

// Binds Settings as a ready instance, which the installers after it read in their inject step. Its
// eager service must appear in the journal only after the last bind step, not right after "Core
// bind".
class CoreInstaller : public Installer {
public:
    explicit CoreInstaller(Journal journal) : journal_(std::move(journal)) {}
    void inject(Resolver&) override { journal_->push_back("Core inject"); }
    void installBindings(Container& container) override
    {
        journal_->push_back("Core bind");
        container.bind<Settings>().toInstance(std::make_shared<Settings>());
        container.bind<CoreService>().to<CoreService>(journal_).eager();
    }

private:
    Journal journal_;
};

// Not in the registry of these tests: GameInstaller runs it as a sub-installer. Its inject entry
// tells whether Settings, bound by an installer outside it, can be reached from there.
class AudioInstaller : public Installer {
public:
    explicit AudioInstaller(Journal journal) : journal_(std::move(journal)) {}
    void inject(Resolver& resolver) override
    {
        journal_->push_back("Audio inject, settings " +
                            std::string(resolveFrom<Settings>(resolver) ? "found" : "-"));
    }
    void installBindings(Container& container) override
    {
        journal_->push_back("Audio bind");
        container.bind<AudioService>().to<AudioService>(journal_).eager();
    }

private:
    Journal journal_;
};

// Reads its own fields from what earlier installers bound, runs a
// sub-installer, and binds a lazy factory that refers to itself.
class GameInstaller : public Installer {
public:
    explicit GameInstaller(Journal journal) : journal_(std::move(journal)) {}
    // Marks the end of the installer's life, which the first test expects only when the container
    // is destroyed.
    ~GameInstaller() override { journal_->push_back("Game gone"); }
    void inject(Resolver& resolver) override
    {
        settings_ = resolveFrom<Settings>(resolver);
        // Missing is bound nowhere, so this covers the optional lookup: it leaves null and the
        // installer carries on.
        missing_ = tryResolveFrom<Missing>(resolver);
        journal_->push_back("Game inject, volume " + std::to_string(settings_->volume) +
                            (missing_ ? ", missing found" : ", missing null"));
    }
    void installBindings(Container& container) override
    {
        journal_->push_back("Game bind");
        // The sub-installer's inject and bind both run inside this call, so the two Audio entries
        // come directly after "Game bind".
        installSub<AudioInstaller>(container, journal_);
        // The lambda captures this and reads settings_ when Mixer is resolved, after build has
        // returned. It is valid only while this installer lives, so the installer must not be
        // dropped at the end of the build.
        container.bind<Mixer>().toFactory(
            [this](Container&) { return std::make_shared<Mixer>(settings_->volume); });
    }

private:
    Journal journal_;
    std::shared_ptr<Settings> settings_;
    std::shared_ptr<Missing> missing_;
};

// Each lambda holds its own share of the journal and makes a new installer per call.
InstallerRegistry registryFor(const Journal& journal)
{
    InstallerRegistry registry;
    registry.add("CoreInstaller", [journal] { return std::make_unique<CoreInstaller>(journal); });
    registry.add("GameInstaller", [journal] { return std::make_unique<GameInstaller>(journal); });
    return registry;
}

TEST(ApplicationContext, InstallersRunInOrderEachInjectedBeforeItsBindStepThenEagerBindings)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    const InstallerRegistry registry = registryFor(journal);
    {
        Container container;
        ApplicationContext::build({"CoreInstaller", "GameInstaller"}, container, registry);
        EXPECT_THAT(*journal, ElementsAre("Core inject", "Core bind", "Game inject, volume 3, missing null",
                                          "Game bind", "Audio inject, settings found", "Audio bind",
                                          "made CoreService", "made AudioService"));

        // The installer outlives the build: its lazy factory runs later.
        EXPECT_EQ(container.resolve<Mixer>()->volume, 3);
        // Drops the build entries, so whatever is in the journal after the scope was written by
        // destruction.
        journal->clear();
    }
    EXPECT_THAT(*journal, ElementsAre("Game gone"));
}

TEST(ApplicationContext, UnknownInstallerIsAnErrorBeforeAnyInstallerRuns)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    const InstallerRegistry registry = registryFor(journal);
    Container container;
    try {
        // The known name comes first on purpose. If names were looked up one by one while running,
        // CoreInstaller would already have left entries and bindings when the second name failed.
        ApplicationContext::build({"CoreInstaller", "NoSuchInstaller"}, container, registry);
        ADD_FAILURE() << "an unknown installer was accepted";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("unknown installer 'NoSuchInstaller'"));
    }
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(container.bindingCount(), 0u);

    // A name registered twice is reported when it is used, not silently one of the two.
    InstallerRegistry twice;
    twice.add("Twice", [journal] { return std::make_unique<CoreInstaller>(journal); });
    twice.add("Twice", [journal] { return std::make_unique<CoreInstaller>(journal); });
    try {
        ApplicationContext::build({"Twice"}, container, twice);
        ADD_FAILURE() << "an ambiguous installer name was accepted";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("installer 'Twice' is registered more than once"));
    }
}

struct RegisteredService {};

class RegisteredInstaller : public Installer {
public:
    void installBindings(Container& container) override { container.bindSelf<RegisteredService>().eager(); }
};

// The folder is named after the process id, which keeps parallel test processes apart. Tests
// within one process reuse the same name, one after the other, and TearDown empties the place in
// between.
class ContextFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("di-context-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& text)
    {
        std::filesystem::path file = folder_ / "context.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anyone reads it.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder_;
};

TEST_F(ContextFile, ListedInstallersFromTheProcessRegistryBuildTheContext)
{
    // The additional "note" key shows that keys other than "installers" do not make the file
    // malformed.
    const std::filesystem::path file = write(R"({"installers": ["RegisteredInstaller"], "note": "x"})");
    EXPECT_THAT(ApplicationContext::readInstallerList(file), ElementsAre("RegisteredInstaller"));

    Container container;
    // No registry is passed, unlike in the tests above, so the name has to be found in the
    // process-wide one.
    ApplicationContext::buildFromFile(file, container);
    EXPECT_NE(container.resolve<RegisteredService>(), nullptr);
}

TEST_F(ContextFile, MalformedFileIsAnErrorNamingIt)
{
    struct Case {
        const char* text; // null: no file
        const char* expected;
    };
    // Ordered by how far reading gets: no file, no JSON, JSON without a usable list, a bad
    // element, and a well-formed list with an unknown name. The index in the message counts from
    // 0, so the 4 in second place is installers[1].
    const std::vector<Case> cases = {
        {nullptr, "cannot read"},
        {"", "is not valid JSON"},
        {"{\"installers\": [", "is not valid JSON"},
        {"[\"RegisteredInstaller\"]", "has no \"installers\" list"},
        {"{\"installers\": \"RegisteredInstaller\"}", "has no \"installers\" list"},
        {"{\"installers\": [\"RegisteredInstaller\", 4]}", "installers[1] is not a name"},
        {"{\"installers\": [\"Unregistered\"]}", "unknown installer 'Unregistered'"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text ? testCase.text : "no file");
        const std::filesystem::path file = testCase.text ? write(testCase.text) : folder_ / "absent.json";
        Container container;
        try {
            ApplicationContext::buildFromFile(file, container);
            ADD_FAILURE() << "a malformed context file was accepted";
        } catch (const ContainerError& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
            // Checked for every row, so an unknown installer, noticed only after the file was
            // parsed, must still be reported with the file that listed it.
            EXPECT_THAT(error.what(), HasSubstr("'" + file.string() + "'"));
        }
        EXPECT_EQ(container.bindingCount(), 0u);
    }
}

TEST_F(ContextFile, APipeInPlaceOfTheFileIsAnErrorNotAWait)
{
    const std::filesystem::path file = folder_ / "context.json";
    // Opening a pipe for reading normally blocks until a writer opens it, and none ever does here.
    // The error must therefore come from looking at the file type; a plain open would hang the
    // test run.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    try {
        static_cast<void>(ApplicationContext::readInstallerList(file));
        ADD_FAILURE() << "read a pipe";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot read context file '" + file.string() + "'"));
        EXPECT_THAT(error.what(), HasSubstr("not a regular file"));
    }
}

} // namespace

// Stands outside the unnamed namespace so that other code can call it, while RegisteredInstaller
// itself stays private to this file.
void RegisterApplicationContextTestTypes(engine::InstallerRegistry& installers)
{
    engine::registerInstaller<RegisteredInstaller>(installers, "RegisteredInstaller");
}

} // namespace engine
