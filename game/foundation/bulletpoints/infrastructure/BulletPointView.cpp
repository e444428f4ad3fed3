/*
 * Keeps an icon in step with the badge data. Waking takes the subclass's ids, draws once and
 * subscribes to the event the subclass names; later events and enables draw again. The events are
 * only a signal: the icon's state comes from isLit, not from the payload. `subscribed_` and
 * `subscribedName_` remember what was subscribed, so that it can be undone after the ids have
 * changed.
 */
#include "game/foundation/bulletpoints/infrastructure/BulletPointView.h"

#include "engine/base/Log.h"
#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

void BulletPointView::describe(engine::TypeBuilder<BulletPointView>& type)
{
    type.field("icon", &BulletPointView::icon)
        .inject(&BulletPointView::bulletPointsData_)
        .inject(&BulletPointView::bEventsProvider_);
}

void BulletPointView::awake()
{
    // The ids must be in place first, since idsChanged reads them through isLit and eventName.
    takeAuthoredIds();
    idsChanged();
}

void BulletPointView::onEnable()
{
    UpdateVisibility();
}

void BulletPointView::onDestroy()
{
    unsubscribe();
}

void BulletPointView::Construct(std::shared_ptr<IBEventProvider> BEventsProvider,
                                std::shared_ptr<BulletPointsData> bulletPointsData)
{
    // Read before unsubscribe clears it. The old provider must still be in place for unsubscribe,
    // which looks the event up there; a view that was not listening just stores the new pointers.
    const bool wasListening = subscribed_;
    unsubscribe();
    bEventsProvider_ = std::move(BEventsProvider);
    bulletPointsData_ = std::move(bulletPointsData);
    if (wasListening) {
        idsChanged();
    }
}

void BulletPointView::OnBulletPointChanged(const BulletPointChangedEvent& evt)
{
    // An item id may equal another category's id, so both share an event
    // name; the payload tells whether the change is this view's.
    if (concerns(evt)) {
        UpdateVisibility();
    }
}

void BulletPointView::UpdateVisibility()
{
    // Tested before isLit, whose overrides use data() without a null check.
    if (!bulletPointsData_) {
        engine::Log::error("bullet point view has no BulletPointsData", logName());
        return;
    }
    if (!icon) {
        engine::Log::error("bullet point view has no icon", logName());
        return;
    }
    icon->setEnabled(isLit());
}

void BulletPointView::idsChanged()
{
    // Drawn before subscribing, so the icon is already right when subscribe throws for a missing
    // provider.
    UpdateVisibility();
    subscribe();
}

void BulletPointView::subscribe()
{
    // One subscription at a time: new ids replace the old ones.
    unsubscribe();
    IBEventProvider& provider = RequireBEventProvider(bEventsProvider_, *this);
    const auto event = provider.GetBEvent<BulletPointChangedEvent>(eventName());
    // A copy of the name, because eventName() gives the new id by the time unsubscribe runs: going
    // from "a" to "b", the old subscription must be looked up under "a".
    subscribedName_ = eventName();
    onAchieve_ = event->OnAchieve().Subscribe(
        [this](const BulletPointChangedEvent& evt) { OnBulletPointChanged(evt); }, lifetime());
    onFail_ = event->OnFail().Subscribe([this] { UpdateVisibility(); }, lifetime());
    subscribed_ = true;
}

void BulletPointView::unsubscribe()
{
    // Makes a repeated call do nothing, as when Construct has unsubscribed and subscribe then does
    // so again.
    if (!subscribed_ || !bEventsProvider_) {
        return;
    }
    const auto event = bEventsProvider_->GetBEvent<BulletPointChangedEvent>(subscribedName_);
    event->OnAchieve().Unsubscribe(onAchieve_);
    event->OnFail().Unsubscribe(onFail_);
    subscribed_ = false;
}
