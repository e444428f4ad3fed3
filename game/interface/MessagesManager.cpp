#include "game/interface/MessagesManager.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::StaticInstance<MessagesManager> MessagesManager::instance;

void MessagesManager::describe(engine::TypeBuilder<MessagesManager>&) {}

void MessagesManager::awake()
{
    instance.claim(*this);
}

void MessagesManager::onDestroy()
{
    instance.release(*this);
}

void MessagesManager::ShowLocalizedMessage(const std::string& txt, float duration)
{
    if (!txt.empty()) {
        calls.push_back("ShowLocalizedMessage " + txt + " " + engine::numberText(duration));
    }
}

void MessagesManager::HideMessage()
{
    calls.push_back("HideMessage");
}

void MessagesManager::ForceHideMessage()
{
    calls.push_back("ForceHideMessage");
}

ENGINE_COMPONENT(MessagesManager)
