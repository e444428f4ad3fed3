#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/shared/GameFlowTypes.h"

// Small helpers the hint window, its panels and its entries share: showing
// an authored element (one not authored is left alone), the level being
// played, and the map icon of a level.
namespace hints {

inline void show(const engine::Ref<engine::Object>& element, bool shown)
{
    if (element) {
        element->setActive(shown);
    }
}

// The object of an authored component.
template <class T>
void show(const engine::Ref<T>& element, bool shown)
{
    if (element) {
        element->object().setActive(shown);
    }
}

template <class T>
bool isShown(const engine::Ref<T>& element)
{
    return element && element->object().activeSelf();
}

// The level being played (MENU in the menu and in scenes that are none).
GameScene currentScene();

// The icon the map window shows for a level while it is a destination; none
// when there is no map window or it has no record of that level.
std::string mapIconOf(GameScene scene);

// Sound groups of the window.
void playSound(const std::string& group);

} // namespace hints
