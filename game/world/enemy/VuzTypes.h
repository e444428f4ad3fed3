/*
 * Defines the enemy's states, targets, animations and postures as numbered enums and gives each
 * one a table of names. The tables specialise engine::EnumNames, so generic engine code can turn a
 * value into its text. A new value needs a new number, a row in its table and, for a state, a
 * decision whether isVuzBusyState should list it. The enums are numbered separately, so a value
 * must not be cast from one to another: SLEEP is 11 as a state, 6 as a target and 9 as an
 * animation.
 */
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
    // Not a busy state, though it lies between the busy ATTACK (9) and SLEEP to TOMB (11 to 14);
    // isVuzBusyState therefore compares value by value and not by range.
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
    // The one target that sends him walking after a sleep, a flinch or a tomb visit; the others
    // end in IDLE.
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

// Has no NONE, so a zero value means STANDUP.
enum class StandUpState { STANDUP = 0, CROUCH = 1 };

// The specialisation stands beside its enum because it must be declared before any code that uses
// it. The array takes its size from the rows, so a forgotten row still compiles.
template <>
struct engine::EnumNames<VuzState> {
    static constexpr engine::EnumName<VuzState> names[]{
        {VuzState::NONE, "NONE"},
        {VuzState::IDLE, "IDLE"},
        {VuzState::LOOKING_AROUND, "LOOKING_AROUND"},
        {VuzState::SEEN_PLAYER, "SEEN_PLAYER"},
        {VuzState::FOLLOWING_PLAYER, "FOLLOWING_PLAYER"},
        {VuzState::GO_TO_HIDE, "GO_TO_HIDE"},
        {VuzState::FOLLOWING_LAST_SEEN_POSITION, "FOLLOWING_LAST_SEEN_POSITION"},
        {VuzState::FOLLOWING_LAST_HEARD_POSITION, "FOLLOWING_LAST_HEARD_POSITION"},
        {VuzState::RANDOM_WAY, "RANDOM_WAY"},
        {VuzState::ATTACK, "ATTACK"},
        {VuzState::HEAR_NOISE, "HEAR_NOISE"},
        {VuzState::SLEEP, "SLEEP"},
        {VuzState::DEAD, "DEAD"},
        {VuzState::HIT, "HIT"},
        {VuzState::TOMB, "TOMB"},
    };
};
template <>
struct engine::EnumNames<VuzTarget> {
    static constexpr engine::EnumName<VuzTarget> names[]{
        {VuzTarget::NONE, "NONE"},     {VuzTarget::PLAYER, "PLAYER"},
        {VuzTarget::RANDOM, "RANDOM"}, {VuzTarget::DOOR, "DOOR"},
        {VuzTarget::NOISE, "NOISE"},   {VuzTarget::LAST_SEEN_PLAYER_POSITION, "LAST_SEEN_PLAYER_POSITION"},
        {VuzTarget::SLEEP, "SLEEP"},
    };
};
template <>
struct engine::EnumNames<VuzAnimation> {
    static constexpr engine::EnumName<VuzAnimation> names[]{
        {VuzAnimation::NONE, "NONE"},
        {VuzAnimation::IDLE, "IDLE"},
        {VuzAnimation::RUN, "RUN"},
        {VuzAnimation::WALK, "WALK"},
        {VuzAnimation::ATTACK, "ATTACK"},
        {VuzAnimation::OPENING, "OPENING"},
        {VuzAnimation::LOOKING, "LOOKING"},
        {VuzAnimation::WALK_FAST, "WALK_FAST"},
        {VuzAnimation::SCARE, "SCARE"},
        {VuzAnimation::SLEEP, "SLEEP"},
        {VuzAnimation::HIT, "HIT"},
        {VuzAnimation::STAIRS_UP, "STAIRS_UP"},
        {VuzAnimation::STAIRS_DOWN, "STAIRS_DOWN"},
        {VuzAnimation::TOMB, "TOMB"},
    };
};
template <>
struct engine::EnumNames<StandUpState> {
    static constexpr engine::EnumName<StandUpState> names[]{
        {StandUpState::STANDUP, "STANDUP"},
        {StandUpState::CROUCH, "CROUCH"},
    };
};

// The states in which he neither decides nor reacts to paths or arrivals.
bool isVuzBusyState(VuzState state);
