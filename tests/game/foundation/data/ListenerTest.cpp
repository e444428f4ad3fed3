/*
 * Checks how listener components bind parameter assets to the module's parameters during a load,
 * and how components beside them save, set and refresh the bound value. Each test creates objects
 * and listeners by code, sets their assets, parents and defaults, and only then calls
 * LoadLocalData. From there the assets are the view into the module: a set through an asset
 * reaches the shared parameter, whose change event the listeners pass on.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/foundation/data/listener/DOSaveLocalDataOnLocalDataFloatParameterChanged.h"
#include "game/foundation/data/listener/ParameterDataAssetSetter.h"
#include "game/foundation/data/listener/ParameterDataMergeable.h"
#include "game/foundation/data/listener/ParameterDataParentSaverListener.h"
#include "game/foundation/data/listener/TypedParameterDataSaverListeners.h"
#include "game/foundation/data/pipeline/ILocalDataLoader.h"
#include "game/foundation/data/pipeline/ILocalDataMerger.h"
#include "tests/game/foundation/data/DataTestSupport.h"

namespace {

// Listeners made by code in an empty scene, bound by loads the test runs.
class ListenerTest : public datatest::DataTest {
protected:
    void SetUp() override
    {
        // The base clears the shared logger first. The loader can be resolved only once the
        // process has started, since it comes from that runtime's container.
        DataTest::SetUp();
        startProcess("json", 1);
        loader = service<ILocalDataLoader>();
    }

    template <class Component>
    Component& add(const std::string& objectName)
    {
        // Reuses an object of the same name, so repeated calls with "Volume" put the components
        // side by side on one object. SiblingsSaveSetAndRefreshTheBoundParameter depends on this.
        engine::Ref<engine::Object> holder = runtime().world().findObject(objectName, true);
        if (!holder) {
            holder = runtime().world().createObject(objectName);
        }
        return *holder->addComponent<Component>();
    }
    template <class Listener, class Asset>
    Listener& listener(const std::string& objectName, std::shared_ptr<Asset> asset, int delayMs = 0)
    {
        // The asset and the delay are set after the component is added, so both must be in place
        // before the test runs a load.
        Listener& made = add<Listener>(objectName);
        made.SetParameterAsset(std::move(asset));
        made.delayMs = delayMs;
        return made;
    }
    static std::shared_ptr<LocalDataParameterFloatAsset> floatAsset(const std::string& name)
    {
        auto asset = std::make_shared<LocalDataParameterFloatAsset>();
        asset->SetName(name);
        return asset;
    }

    std::shared_ptr<ILocalDataLoader> loader;
};

TEST_F(ListenerTest, WithoutADelayAListenerBindsInsideTheLoadBeforeLaterSubscribers)
{
    auto asset = floatAsset("volume");
    auto& early = listener<FloatParameterDataSaverListener>("Early", asset);
    // Still in time, because the default is used when the load binds the asset and not when the
    // listener is made.
    early.defaultValue = 0.5f;
    auto delayed = floatAsset("music");
    listener<FloatParameterDataSaverListener>("Late", delayed, 600);
    bool boundWhenHeard = false;
    // Subscribed after the listeners were added, so it is told after the undelayed one has bound.
    // It would record false if that binding waited for a later frame.
    loader->OnAfterLoadEvent().subscribe([&] { boundWhenHeard = asset->parameterData() != nullptr; });

    loader->LoadLocalData();
    EXPECT_TRUE(boundWhenHeard);
    EXPECT_EQ(asset->GetValue(), 0.5f) << "the module had none: the listener's default";
    EXPECT_FALSE(delayed->parameterData());
    // A frame here is 0.25 s: two give 0.5 s, short of the 600 ms delay, and the third makes 0.75
    // s and passes it.
    frames(2);
    EXPECT_FALSE(delayed->parameterData()) << "0.5 s of 0.6";
    frames(1);
    EXPECT_TRUE(delayed->parameterData()) << "bound in a later frame";
}

TEST_F(ListenerTest, ListenersOfOneParameterShareItAndBindOnlyOnce)
{
    // Two separate assets with equal names: the name, not the asset object, decides which
    // parameter they are bound to.
    auto first = floatAsset("volume");
    auto second = floatAsset("volume");
    auto& a = listener<FloatParameterDataSaverListener>("A", first);
    auto& b = listener<FloatParameterDataSaverListener>("B", second);
    int heardA = 0;
    int heardB = 0;
    a.OnLocalDataParameterChangedEvent().subscribe([&] { ++heardA; });
    b.OnLocalDataParameterChangedEvent().subscribe([&] { ++heardB; });
    loader->LoadLocalData();
    ASSERT_EQ(first->parameterData(), second->parameterData());
    // Set through the first asset only; both counters rise because both listeners hear the one
    // shared parameter.
    first->SetValue(0.9f, true);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 1);
    first->SetValue(0.8f, false);
    EXPECT_EQ(heardA, 1) << "a change without notification is not passed on";

    // Kept to compare pointers: an equal value alone would not show that the parameter was not
    // replaced.
    const auto boundFirst = first->parameterData();
    loader->LoadLocalData();
    EXPECT_EQ(first->parameterData(), boundFirst) << "a second load binds nothing again";
}

TEST_F(ListenerTest, ParentListenersNestTheirParentsAndTypeConflictsStayUnbound)
{
    auto outer = std::make_shared<LocalDataParameterParentAsset>();
    outer->SetName("chapters");
    auto inner = std::make_shared<LocalDataParameterParentAsset>();
    inner->SetName("levels");
    auto& nested = listener<ParameterDataParentSaverListener>("Levels", inner);
    nested.SetParentAsset(outer);
    auto count = std::make_shared<LocalDataParameterIntAsset>();
    count->SetName("count");
    auto& counter = listener<IntParameterDataSaverListener>("Counter", count);
    // Added before the float listener of the same name, so the int takes "count" under "chapters"
    // first and the later float request is the one refused.
    counter.SetParentAsset(outer);
    auto conflicting = floatAsset("count");
    auto& wrong = listener<FloatParameterDataSaverListener>("Wrong", conflicting);
    wrong.SetParentAsset(outer);

    loader->LoadLocalData();
    ASSERT_TRUE(inner->Data);
    // A parent's label is joined without a separator, giving "chapterslevels", while a parameter
    // gets an underscore, giving "chapters_count".
    EXPECT_EQ(inner->Data->FullLabel(), "chapterslevels");
    EXPECT_EQ(count->parameterData()->FullLabel(), "chapters_count");
    EXPECT_TRUE(counter.Bound());
    EXPECT_FALSE(wrong.Bound());
    EXPECT_FALSE(conflicting->parameterData());
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Error, "held with another type"));
}

TEST_F(ListenerTest, SiblingsSaveSetAndRefreshTheBoundParameter)
{
    auto volume = floatAsset("volume");
    listener<FloatParameterDataSaverListener>("Volume", volume);
    // Must share the object with the listener above, as it reacts to the listener beside it.
    add<DOSaveLocalDataOnLocalDataFloatParameterChanged>("Volume");
    auto& setter = add<ParameterDataFloatAssetSetter>("Volume");
    setter.parameterAsset = volume;
    setter.parameterToSet = 0.3f;
    // With false the value would still change, but no component would hear of it and nothing would
    // be saved.
    setter.sendChangeCallback = true;
    auto& mergeable = add<ParameterDataFloatMergeable>("Volume");
    mergeable.parameterAsset = volume;
    // Without a listener beside it, a reacting component stays idle.
    add<DOSaveLocalDataOnLocalDataFloatParameterChanged>("Alone");

    loader->LoadLocalData();
    // Drops lines from the start and the load, so the counts below cover only the setter and the
    // merge.
    datatest::testLogger()->lines.clear();
    setter.SetFloatValue();
    EXPECT_EQ(volume->GetValue(), 0.3f);
    // Exactly 1 also shows that the component on "Alone" did not add a save of its own.
    EXPECT_EQ(datatest::testLogger()->count("LOCAL SAVE : Save data"), 1) << "the change saved every module";

    service<ILocalDataMerger>()->MergeLocalData(engine::Json::parse(R"({"volume": 0.6})"));
    mergeable.Refresh();
    EXPECT_EQ(mergeable.parameterReceivedFromServer, 0.6f);
    // The count stays at the 1 from the setter: a merge raises the merge event, not the change
    // event that triggers saving.
    EXPECT_EQ(datatest::testLogger()->count("LOCAL SAVE : Save data"), 1) << "a merge is no change";
}

} // namespace
