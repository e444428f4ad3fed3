#include "game/interface/MessagesManager.h"

engine::StaticInstance<MessagesManager> MessagesManager::instance;

void MessagesManager::describe(engine::TypeBuilder<MessagesManager>& type)
{
    type.injectOptional(&MessagesManager::view);
}

void MessagesManager::awake()
{
    if (!view) {
        view = std::make_shared<MessagesView>();
    }
    instance.claim(*this);
}

void MessagesManager::onDestroy()
{
    instance.release(*this);
}

void MessagesManager::ShowLocalizedMessage(const std::string& txt, float duration)
{
    if (!txt.empty()) {
        view->ShowLocalizedMessage(txt, duration);
    }
}

void MessagesManager::HideMessage()
{
    view->HideMessage();
}

void MessagesManager::ForceHideMessage()
{
    view->ForceHideMessage();
}
