/*
 * Builds the application context from the shipped content and asks its container for the
 * interfaces the game uses. The fixture creates a runtime, then lets the context file fill that
 * runtime's container; each test gets a new one. Two tests check which class stands behind each
 * interface and that repeated requests give the same object. The last one runs a use case and
 * reads its effect back through another interface.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/di/ApplicationContext.h"
#include "engine/di/Container.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bulletpoints/application/ActivateBulletPoint.h"
#include "game/foundation/bulletpoints/domain/BulletPointChangedEvent.h"
#include "game/foundation/data/io/LocalDataRemoverJSON.h"
#include "game/foundation/data/io/LocalDataWriterJson.h"
#include "game/foundation/data/legacy/LegacyLocalDataReaderJSON.h"
#include "game/foundation/data/model/LocalDataModule.h"
#include "game/foundation/data/pipeline/DummyLocalDataInitializer.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataEraser.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataLoader.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataMerger.h"
#include "game/foundation/data/pipeline/SingleModuleLocalDataSaver.h"
#include "game/foundation/data/serializer/LocalDataSerializer.h"
#include "game/foundation/utils/connectivity/NetworkConnectivityChecker.h"
#include "game/foundation/utils/logger/BLogger.h"
#include "game/foundation/utils/modules/FactoryDI.h"
#include "game/foundation/utils/modules/MainCancellationTokenProvider.h"
#include "game/foundation/utils/time/TimeAdapter.h"
#include "game/monetization/ads/callbacks/MediationAOACallbacks.h"
#include "game/monetization/ads/callbacks/MediationIVCallbacks.h"
#include "game/monetization/ads/callbacks/MediationRVCallbacks.h"
#include "game/monetization/ads/displayer/MediationAOADisplayer.h"
#include "game/monetization/ads/displayer/MediationIVDisplayer.h"
#include "game/monetization/ads/displayer/MediationRVDisplayer.h"
#include "game/monetization/ads/initializer/MediationInitializer.h"
#include "game/monetization/ads/manager/MediationAdsManager.h"
#include "tests/app/GameProcess.h"

namespace {

// The application context of the shipped content, built as the game builds it.
class ShippedContext : public ::testing::Test {
protected:
    // The runtime has to exist first because it owns the container that the context fills. The
    // data folder lies in the scratch folder, which keeps a test from using a player's data, while
    // the name of the context file is left at the option's default.
    ShippedContext()
    {
        engine::RuntimeOptions options;
        options.contentFolder = GAME_CONTENT_DIR;
        options.dataFolder = folder_ / "data";
        runtime_ = std::make_unique<engine::Runtime>(options);
        engine::ApplicationContext::buildFromFile(options.contentFolder / options.contextFile, container());
    }
    engine::Container& container() { return runtime_->container(); }
    // True when the interface resolves to an Implementation, or a class derived from it, and a
    // second request returns the same object. A null result fails the cast and gives false. The
    // first pointer is held during the second request, so the comparison is with a living object
    // and not with a reused address.
    template <class Implementation, class Interface>
    bool boundTo()
    {
        const std::shared_ptr<Interface> first = container().resolve<Interface>();
        return dynamic_cast<Implementation*>(first.get()) != nullptr &&
               container().resolve<Interface>() == first;
    }

    // Declared before runtime_, so it is destroyed after it: the runtime is gone by the time its
    // data folder is removed.
    apptest::ScratchFolder folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(ShippedContext, BindsTheUtilitiesTheLocalDataAndTheBulletPoints)
{
    // The extra parentheses are needed because the macro would otherwise take the comma between
    // the template arguments as its own.
    EXPECT_TRUE((boundTo<BLogger, IBLogger>()));
    EXPECT_TRUE((boundTo<NetworkConnectivityChecker, IConnectivityChecker>()));
    EXPECT_TRUE((boundTo<FactoryDI, IBrimwoldFactory>()));
    EXPECT_TRUE((boundTo<MainCancellationTokenProvider, ICancellationTokenProvider>()));
    EXPECT_TRUE((boundTo<TimeAdapter, ITimeAdapter>()));

    // The reader bound here is the legacy one, while the writer and the remover below are not. A
    // change of reader in context.json has to be matched on this line.
    EXPECT_TRUE((boundTo<LegacyLocalDataReaderJSON, ILocalDataIOReader>()));
    EXPECT_TRUE((boundTo<LocalDataWriterJson, ILocalDataIOWriter>()));
    EXPECT_TRUE((boundTo<LocalDataRemoverJSON, ILocalDataIORemover>()));
    EXPECT_TRUE((boundTo<LocalDataModule, ILocalDataModuleManager>()));
    EXPECT_TRUE((boundTo<LocalDataSerializer, ILocalDataSerializer>()));
    EXPECT_TRUE((boundTo<DummyLocalDataInitializer, ILocalDataInitializer>()));
    EXPECT_TRUE((boundTo<SingleModuleLocalDataEraser, ILocalDataEraser>()));
    EXPECT_TRUE((boundTo<SingleModuleLocalDataLoader, ILocalDataLoader>()));
    EXPECT_TRUE((boundTo<SingleModuleLocalDataSaver, ILocalDataSaver>()));
    EXPECT_TRUE((boundTo<SingleModuleLocalDataMerger, ILocalDataMerger>()));
}

// Besides the manager and the initializer, the AOA, IV and RV groups each need a callbacks class
// and a displayer. Every interface is checked on its own, so one wrong binding does not hide the
// others.
TEST_F(ShippedContext, BindsTheAdvertFrameworkOverTheMediationService)
{
    EXPECT_TRUE((boundTo<MediationAdsManager, IAdsManager>()));
    EXPECT_TRUE((boundTo<MediationInitializer, IAdsInitializer>()));
    EXPECT_TRUE((boundTo<MediationAOACallbacks, IAdsAOACallbacks>()));
    EXPECT_TRUE((boundTo<MediationAOADisplayer, IAdsAOADisplayer>()));
    EXPECT_TRUE((boundTo<MediationIVCallbacks, IAdsIVCallbacks>()));
    EXPECT_TRUE((boundTo<MediationIVDisplayer, IAdsIVDisplayer>()));
    EXPECT_TRUE((boundTo<MediationRVCallbacks, IAdsRVCallbacks>()));
    EXPECT_TRUE((boundTo<MediationRVDisplayer, IAdsRVDisplayer>()));
}

TEST_F(ShippedContext, BulletPointsAndOtherBEventsShareTheOneRegistry)
{
    // With two providers the event could be set in one and read from the other, so the test stops
    // here unless there is exactly one.
    ASSERT_EQ(container().resolveAll<IBEventProvider>().size(), 1u);
    // The use case is resolved apart from the provider asked below, so the event can show as
    // achieved there only if both work on the same state. The event is looked up by the first
    // name, "DailyRewards", alone.
    container().resolve<ActivateBulletPoint>()->Run("DailyRewards", "ClaimWelcomeGift");
    EXPECT_TRUE(container()
                    .resolve<IBEventProvider>()
                    ->GetBEvent<BulletPointChangedEvent>("DailyRewards")
                    ->Achieved());
}

} // namespace
