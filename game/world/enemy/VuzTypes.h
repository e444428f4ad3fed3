#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

// The enemy's vocabularies. Waypoints store a state as authored data, so the
// numbers never change.
enum class VuzState {
    NONE = 0,
    IDLE = 1,
    LOOKING_AROUND = 2,
    SEEN_PLAYER = 3,
    FOLLOWING_PLAYER = 4,
    GO_TO_HIDE = 5,
    FOLLOWING_LAST_SEEN_POSITION = 6,
    FOLLOWING_LAST_HEARD_POSITION = 7,
    RANDOM_WAY = 8,
    ATTACK = 9,
    HEAR_NOISE = 10,
    SLEEP = 11,
    DEAD = 12,
    HIT = 13,
    TOMB = 14
};

// What he was last going for; it picks the next patrol.
enum class VuzTarget {
    NONE = 0,
    PLAYER = 1,
    RANDOM = 2,
    DOOR = 3,
    NOISE = 4,
    LAST_SEEN_PLAYER_POSITION = 5,
    SLEEP = 6
};

enum class VuzAnimation {
    NONE = 0,
    IDLE = 1,
    RUN = 2,
    WALK = 3,
    ATTACK = 4,
    OPENING = 5,
    LOOKING = 6,
    WALK_FAST = 7,
    SCARE = 8,
    SLEEP = 9,
    HIT = 10,
    STAIRS_UP = 11,
    STAIRS_DOWN = 12,
    TOMB = 13
};

enum class StandUpState { STANDUP = 0, CROUCH = 1 };

template <>
struct engine::EnumNames<VuzState> {
    static constexpr std::array<std::string_view, 15> names{"NONE",
                                                            "IDLE",
                                                            "LOOKING_AROUND",
                                                            "SEEN_PLAYER",
                                                            "FOLLOWING_PLAYER",
                                                            "GO_TO_HIDE",
                                                            "FOLLOWING_LAST_SEEN_POSITION",
                                                            "FOLLOWING_LAST_HEARD_POSITION",
                                                            "RANDOM_WAY",
                                                            "ATTACK",
                                                            "HEAR_NOISE",
                                                            "SLEEP",
                                                            "DEAD",
                                                            "HIT",
                                                            "TOMB"};
};
template <>
struct engine::EnumNames<VuzTarget> {
    static constexpr std::array<std::string_view, 7> names{
        "NONE", "PLAYER", "RANDOM", "DOOR", "NOISE", "LAST_SEEN_PLAYER_POSITION", "SLEEP"};
};
template <>
struct engine::EnumNames<VuzAnimation> {
    static constexpr std::array<std::string_view, 14> names{
        "NONE",      "IDLE",  "RUN",   "WALK", "ATTACK",    "OPENING",     "LOOKING",
        "WALK_FAST", "SCARE", "SLEEP", "HIT",  "STAIRS_UP", "STAIRS_DOWN", "TOMB"};
};
template <>
struct engine::EnumNames<StandUpState> {
    static constexpr std::array<std::string_view, 2> names{"STANDUP", "CROUCH"};
};

// The name as the enumeration spells it ("FOLLOWING_PLAYER"); the number for
// a value outside it.
std::string vuzStateName(VuzState state);
std::string vuzTargetName(VuzTarget target);

// The states in which he neither decides nor reacts to paths or arrivals.
bool isVuzBusyState(VuzState state);
