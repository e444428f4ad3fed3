/*
 * Checks that a ready-to-save notification leads to a cloud save only while the local data is
 * dirty, and that the flag is cleared afterwards. The test raises the storage event by hand and
 * reads the outcome from a counter, the flag and the recorded log lines.
 */
#include <gtest/gtest.h>

#include "game/cloud/NoCloudSaver.h"
#include "game/cloud/NoCloudStorageCallbacks.h"
#include "game/foundation/data/common/SaveLoadDataIntermediaryService.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

// Holds the flag in a public field and saves nothing, so once the test has set it, only the
// service can clear it.
class DirtyFlag final : public ILocalDataSaver {
public:
    bool IsDirty() const override { return dirty; }
    void SetIsDirty(bool value) override { dirty = value; }
    engine::Event<>& OnBeforeSaveEvent() override { return before; }
    engine::Event<>& OnSaveEvent() override { return save; }
    void SaveLocalData() override {}
    void SetServiceState(bool) override {}

    bool dirty = false;
    engine::Event<> before;
    engine::Event<> save;
};

TEST(SaveLoadDataIntermediaryTest, ACloudSaveOnlyWhenDirtyAndTheFlagClearsWhateverTheAnswer)
{
    auto storage = std::make_shared<NoCloudStorageCallbacks>();
    auto cloud = std::make_shared<NoCloudSaver>();
    auto local = std::make_shared<DirtyFlag>();
    auto logger = std::make_shared<datatest::RecordingLogger>();
    int cloudSaves = 0;
    // Counts the event raised before a save, so an attempt is seen even though the cloud saver
    // then answers false.
    cloud->OnBeforeSaveEvent().subscribe([&] { ++cloudSaves; });
    auto service = std::make_shared<SaveLoadDataIntermediaryService>(storage, cloud, local, logger);
    service->Initialize();

    storage->OnReadyToSaveEvent().raise();
    EXPECT_EQ(cloudSaves, 0);
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"SAVE LOAD INTERMEDIARY : OnCloudSave"}));

    local->dirty = true;
    storage->OnReadyToSaveEvent().raise();
    EXPECT_EQ(cloudSaves, 1);
    EXPECT_FALSE(local->dirty) << "cleared although the cloud answered false";
    EXPECT_EQ(logger->count("SAVE LOAD INTERMEDIARY : OnCloudSave - Is Dirty"), 1);

    // Once the service is gone the notification reaches nothing.
    service.reset();
    // Set again so that a handler still subscribed would take the count to 2.
    local->dirty = true;
    storage->OnReadyToSaveEvent().raise();
    EXPECT_EQ(cloudSaves, 1);
}

} // namespace
