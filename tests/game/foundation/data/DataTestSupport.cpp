/*
 * Builds the local-data services that the data tests run against and starts them inside an engine
 * runtime. One installer template binds the shared recording logger and ten template-made
 * services, and three small subclasses fix the reader, writer and remover for the json, binary and
 * prefs back-ends. The subclasses are registered by name, while DataTest::launch turns the same
 * back-end word into a context file name and restarts the runtime. The logger outlives every
 * runtime in the process, so SetUp has to empty it before a test counts lines.
 */
#include "tests/game/foundation/data/DataTestSupport.h"

#include <algorithm>

#include "engine/data/SecretStore.h"
#include "engine/di/Installer.h"
#include "engine/di/InstallerRegistry.h"
#include "game/foundation/data/io/LocalDataReaderBinary.h"
#include "game/foundation/data/io/LocalDataReaderPrefs.h"
#include "game/foundation/data/io/LocalDataRemoverDummy.h"
#include "game/foundation/data/io/LocalDataRemoverJSON.h"
#include "game/foundation/data/io/LocalDataWriterBinary.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/io/LocalDataWriterPrefs.h"
#include "game/foundation/data/legacy/LegacyLocalDataReaderJSON.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/pipeline/DummyLocalDataInitializer.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataEraser.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataLoader.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataMerger.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataSaver.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"

namespace datatest {

// Matches whole lines exactly, so a recorded "A : b - c" does not count when "A : b" is asked for.
int RecordingLogger::count(const std::string& line) const
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::shared_ptr<RecordingLogger>& testLogger()
{
    // Made on the first call and kept until the program ends. The installers and the tests
    // therefore hold the same object, even across a restart of the runtime.
    static std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    return logger;
}

std::filesystem::path fixtures()
{
    return std::filesystem::path(GAME_TEST_FIXTURES) / "data";
}

namespace {

// The local-data services from the fixture's templates, with the back-end
// of one kind; every binding made when the context is built. The bindings
// name the templates' concrete classes, which the template factory matches.
template <class Reader, class Writer, class Remover>
class LocalDataTestInstaller : public engine::Installer {
public:
    explicit LocalDataTestInstaller(std::string backEnd) : backEnd_(std::move(backEnd)) {}

    void installBindings(engine::Container& container) override
    {
        // Bound as an existing instance, so a new container writes to the logger the test is
        // already reading instead of making its own.
        container.bind<IBLogger>().toInstance(std::shared_ptr<IBLogger>(testLogger()));
        // Only "json" gets the JSON remover; "binary" and "prefs" both give "remover-dummy". This
        // choice must agree with the Remover argument of the subclasses below, because the
        // template file and the bound class have to match.
        const std::string remover = backEnd_ == "json" ? "remover-json" : "remover-dummy";
        // The back-end word becomes part of the path: "prefs" gives templates/reader-prefs.json.
        // The services from the module manager down use the same template for each back-end.
        container.bind<ILocalDataIOReader>()
            .template toTemplateComponent<Reader>("templates/reader-" + backEnd_ + ".json")
            .eager();
        container.bind<ILocalDataIOWriter>()
            .template toTemplateComponent<Writer>("templates/writer-" + backEnd_ + ".json")
            .eager();
        container.bind<ILocalDataIORemover>()
            .template toTemplateComponent<Remover>("templates/" + remover + ".json")
            .eager();
        container.bind<ILocalDataModuleManager>()
            .toTemplateComponent<LocalDataModule>("templates/module.json")
            .eager();
        container.bind<ILocalDataSerializer>()
            .toTemplateComponent<LocalDataSerializer>("templates/serializer.json")
            .eager();
        container.bind<ILocalDataInitializer>()
            .toTemplateComponent<DummyLocalDataInitializer>("templates/initializer.json")
            .eager();
        container.bind<ILocalDataEraser>()
            .toTemplateComponent<SingleModuleLocalDataEraser>("templates/eraser.json")
            .eager();
        container.bind<ILocalDataLoader>()
            .toTemplateComponent<SingleModuleLocalDataLoader>("templates/loader.json")
            .eager();
        container.bind<ILocalDataSaver>()
            .toTemplateComponent<SingleModuleLocalDataSaver>("templates/saver.json")
            .eager();
        container.bind<ILocalDataMerger>()
            .toTemplateComponent<SingleModuleLocalDataMerger>("templates/merger.json")
            .eager();
    }

private:
    std::string backEnd_;
};

// The word given to the constructor and the three class arguments belong together: changing one
// without the other pairs a template file with the wrong concrete class.
class JsonLocalDataTestInstaller
    : public LocalDataTestInstaller<LegacyLocalDataReaderJSON, LocalDataWriterJson, LocalDataRemoverJSON> {
public:
    JsonLocalDataTestInstaller() : LocalDataTestInstaller("json") {}
};
class BinaryLocalDataTestInstaller
    : public LocalDataTestInstaller<LocalDataReaderBinary, LocalDataWriterBinary, LocalDataRemoverDummy> {
public:
    BinaryLocalDataTestInstaller() : LocalDataTestInstaller("binary") {}
};
class PrefsLocalDataTestInstaller
    : public LocalDataTestInstaller<LocalDataReaderPrefs, LocalDataWriterPrefs, LocalDataRemoverDummy> {
public:
    PrefsLocalDataTestInstaller() : LocalDataTestInstaller("prefs") {}
};

} // namespace

void DataTest::SetUp()
{
    testLogger()->lines.clear();
}

engine::Runtime& DataTest::launch(const std::string& backEnd)
{
    // The context has to be chosen before restart(), which brings up the new runtime with it.
    // "binary" selects context-binary.json.
    useContext("context-" + backEnd + ".json");
    return restart();
}

engine::Runtime& DataTest::startProcess(const std::string& backEnd, int scene)
{
    engine::Runtime& started = launch(backEnd);
    // A scene that fails to load becomes an exception here, so the test stops with the scene
    // number and not later on a missing object.
    if (!started.start(scene)) {
        throw std::runtime_error("scene " + std::to_string(scene) + " of the data fixture did not load");
    }
    frames(1);
    return started;
}

std::string DataTest::keptKey() const
{
    // Opens the store anew on each call. A key that is absent comes back as an empty string, which
    // callers cannot tell from a stored empty value.
    return engine::SecretStore(dataFolder() / engine::SecretStore::kFileName)
        .get("TestSaveKeyName00000000000000000")
        .value_or("");
}

void RegisterDataTestInstallers(engine::InstallerRegistry& installers)
{
    // The installer classes sit in an unnamed namespace, so code elsewhere can reach them only
    // through the names registered here.
    engine::registerInstaller<JsonLocalDataTestInstaller>(installers, "JsonLocalDataTestInstaller");
    engine::registerInstaller<BinaryLocalDataTestInstaller>(installers, "BinaryLocalDataTestInstaller");
    engine::registerInstaller<PrefsLocalDataTestInstaller>(installers, "PrefsLocalDataTestInstaller");
}

} // namespace datatest
