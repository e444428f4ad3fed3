#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

// Reacts with the payload when the typed B-event of payload T named
// `BEventToCheck` is achieved, from its start to its destroy.
template <typename T>
class OnAchieveBTypedEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnAchieveBTypedEvent>& type);

    void start() override;
    void onDestroy() override;

    virtual void OnAchieve(const T& value) = 0;

    std::string BEventToCheck;
    std::shared_ptr<IBEventProvider> BEventsProvider;

private:
    BSubscription subscription_;
};

template <typename T>
void OnAchieveBTypedEvent<T>::describe(engine::TypeBuilder<OnAchieveBTypedEvent>& type)
{
    type.field("BEventToCheck", &OnAchieveBTypedEvent::BEventToCheck)
        .inject(&OnAchieveBTypedEvent::BEventsProvider);
}

template <typename T>
void OnAchieveBTypedEvent<T>::start()
{
    IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
    subscription_ = provider.GetBEvent<T>(BEventToCheck)
                        ->OnAchieve()
                        .Subscribe([this](const T& value) { OnAchieve(value); }, this->lifetime());
}

template <typename T>
void OnAchieveBTypedEvent<T>::onDestroy()
{
    if (BEventsProvider) {
        BEventsProvider->GetBEvent<T>(BEventToCheck)->OnAchieve().Unsubscribe(subscription_);
    }
}
