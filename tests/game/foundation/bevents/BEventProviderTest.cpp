/*
 * Checks that the provider hands out one shared event per name and kind until a reset, after which
 * the same name gives a new object. The tests compare the returned pointers, so equality means the
 * very same event, not one with the same content.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/bevents/application/BEventProvider.h"

namespace {

// A second payload type, needed to show that one name holds a separate typed event for each type.
struct Reward {
    int amount = 0;
};

TEST(BEventProvider, OneObjectPerNameAndKindMadeOnFirstRequest)
{
    BEventProvider provider;
    const auto simple = provider.GetBEvent("Bomb");
    EXPECT_FALSE(simple->Achieved()) << "a name nobody asked for reads as not achieved";
    EXPECT_EQ(simple->Name(), "Bomb");
    EXPECT_EQ(provider.GetBEvent("Bomb"), simple);

    const auto text = provider.GetBEvent<std::string>("Bomb");
    const auto reward = provider.GetBEvent<Reward>("Bomb");
    EXPECT_EQ(provider.GetBEvent<std::string>("Bomb"), text);
    EXPECT_EQ(text->Name(), "Bomb");

    // The events are achieved one at a time, and after each step one not yet touched is read, so a
    // shared flag would show.
    simple->Achieve(false);
    EXPECT_FALSE(text->Achieved()) << "the simple and the typed event of a name are independent";
    text->Achieve("armed", false);
    EXPECT_FALSE(reward->Achieved()) << "typed events of one name differ by payload type";
    EXPECT_TRUE(provider.GetBEvent("Bomb")->Achieved());
}

TEST(BEventProvider, ResetForgetsEveryEventButHandedOutOnesKeepTheirStateAndListeners)
{
    BEventProvider provider;
    const auto before = provider.GetBEvent("Zip");
    const auto typedBefore = provider.GetBEvent<std::string>("Zip");
    int heardBefore = 0;
    before->OnAchieve().Subscribe([&] { ++heardBefore; });
    before->Achieve(false);
    typedBefore->Achieve("ridden", false);

    provider.ResetAllBEvents();

    const auto after = provider.GetBEvent("Zip");
    EXPECT_NE(after, before);
    EXPECT_FALSE(after->Achieved());
    EXPECT_FALSE(provider.GetBEvent<std::string>("Zip")->Achieved());
    after->Achieve(false);
    EXPECT_EQ(heardBefore, 1) << "the new event has none of the old listeners";
    EXPECT_TRUE(before->Achieved());
    // The flag is already set, but once is false, so the old listener is notified again and its
    // count goes from 1 to 2.
    before->Achieve(false);
    EXPECT_EQ(heardBefore, 2) << "the old object keeps its listeners";
}

} // namespace
