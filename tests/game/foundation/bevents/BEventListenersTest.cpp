/*
 * Puts event listeners into a running scene and checks when they start to hear, what happens when
 * one is destroyed during a notification, and what a registry reset does to those already
 * subscribed. Listeners write their label to the shared Heard list, which the fixture's
 * constructor empties, while the tests fire events through the provider resolved from the
 * runtime's container. A listener subscribes when it starts, not when it is woken, so a test must
 * call start() and let a frame pass before it can expect a reaction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/di/Container.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bevents/infrastructure/OnAchieveBEvent.h"
#include "tests/game/foundation/bevents/BEventsFixture.h"

namespace beventstest {

// Notes what it hears under its label; may destroy another object when it
// hears, to show that a destroyed listener is not called even part-way
// through a notification.
class RecordingListener final : public OnAchieveBEvent {
public:
    // The field destroyOnHear is not described here; a test sets it in code.
    static void describe(engine::TypeBuilder<RecordingListener>& type)
    {
        type.base<OnAchieveBEvent>("OnAchieveBEvent").field("label", &RecordingListener::label);
    }

    void OnAchieve() override
    {
        Heard::add(label);
        // An empty reference means that hearing has no side effect.
        if (destroyOnHear) {
            world().destroy(*destroyOnHear);
        }
    }

    std::string label;
    engine::Ref<engine::Object> destroyOnHear;
};

void RegisterBEventListenersTestTypes(engine::ComponentRegistry& components)
{
    engine::registerComponent<RecordingListener>(components, "RecordingListener");
}

namespace {

class BEventListeners : public BEventsSceneTest {
protected:
    IBEventProvider& provider() { return *runtime().container().resolve<IBEventProvider>(); }
    RecordingListener& listener(const std::string& name)
    {
        return *object(name).getComponent<RecordingListener>();
    }
};

TEST_F(BEventListeners, ListenersReactFromTheirStartOnAndTheContextHoldsOneProvider)
{
    start();
    log_.clear();
    EXPECT_EQ(listener("First").BEventsProvider, listener("Second").BEventsProvider);
    EXPECT_EQ(listener("First").BEventsProvider, runtime().container().resolve<IBEventProvider>());

    provider().GetBEvent("Door")->Achieve(false); // woken, not started yet
    EXPECT_TRUE(Heard::lines().empty());
    EXPECT_FALSE(log_.contains("door opened"));

    frames(1);
    // The call made before the listeners started has already set the flag, so with once true there
    // is no change to announce.
    provider().GetBEvent("Door")->Achieve(true); // already achieved: nobody hears
    EXPECT_TRUE(Heard::lines().empty());
    provider().GetBEvent("Door")->Achieve(false);
    provider().GetBEvent("Door")->Fail(true);
    provider().GetBEvent<std::string>("Note")->Achieve("Test de Achieve de BTypedEvent", false);

    EXPECT_EQ(Heard::lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(log_.messages(engine::LogLevel::Info),
              (std::vector<std::string>{"door opened", "door closed", "Test de Achieve de BTypedEvent"}));
    const auto entries = log_.entries();
    EXPECT_EQ(entries.back().context, "Logger");
}

TEST_F(BEventListeners, AListenerDestroyedDuringANotificationIsNotCalledInIt)
{
    start();
    frames(1);
    // First hears before Second, as the test above shows, so Second is destroyed before its turn
    // comes. An event goes on calling listeners that unsubscribe during a notification, so
    // unsubscribing alone would not keep Second silent.
    listener("First").destroyOnHear = object("Second").ref();

    provider().GetBEvent("Door")->Achieve(false);
    frames(1);
    provider().GetBEvent("Door")->Achieve(false);

    EXPECT_EQ(Heard::lines(), (std::vector<std::string>{"first", "first"}));
}

TEST_F(BEventListeners, AfterAResetOldListenersHearOnlyTheOldEventAndLeaveTheNewOneAlone)
{
    start();
    frames(1);
    // Holding the pointer keeps the old event alive after the provider forgets it, so it can still
    // be achieved below.
    const std::shared_ptr<IBSimpleEvent> oldDoor = provider().GetBEvent("Door");

    provider().ResetAllBEvents();
    provider().GetBEvent("Door")->Achieve(false);
    EXPECT_TRUE(Heard::lines().empty()) << "subscribed before the reset";

    // A listener that starts after the reset listens to the new event.
    engine::Ref<engine::Object> late = world().createObject("Late");
    engine::Ref<RecordingListener> lateListener = late->addComponent<RecordingListener>();
    // The name and label must be set before the next frame, in which the listener starts and
    // subscribes.
    lateListener->BEventToCheck = "Door";
    lateListener->label = "late";
    frames(1);

    // Destroying an old listener asks for "Door" again and unsubscribes its
    // token there: that must not take the late listener's place.
    world().destroy(object("First"));
    frames(1);
    EXPECT_EQ(provider().GetBEvent("Door")->OnAchieve().SubscriberCount(), 1u);
    provider().GetBEvent("Door")->Achieve(false);
    oldDoor->Achieve(false);

    EXPECT_EQ(Heard::lines(), (std::vector<std::string>{"late", "second"}))
        << "the destroyed listener is never called, through the old event either";
}

} // namespace
} // namespace beventstest
