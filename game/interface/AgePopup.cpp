#include "game/interface/AgePopup.h"

engine::StaticInstance<AgePopup> AgePopup::instance;

void AgePopup::describe(engine::TypeBuilder<AgePopup>& type)
{
    type.injectOptional(&AgePopup::view);
}

void AgePopup::awake()
{
    if (!view) {
        view = std::make_shared<AgePopupView>();
    }
    instance.claim(*this);
}

void AgePopup::onDestroy()
{
    instance.release(*this);
}

engine::Task<void> AgePopup::Show()
{
    // Held here: the view outlives a popup destroyed while the question is open.
    const std::shared_ptr<AgePopupView> asking = view;
    co_await asking->Show();
}
