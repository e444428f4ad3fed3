#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/bevents/application/IBEventProvider.h"
#include "game/foundation/bevents/infrastructure/RequireBEventProvider.h"

// Reacts when the typed B-event of payload T named `BEventToCheck` is
// failed, from its start to its destroy.
template <typename T>
class OnFailBTypedEvent : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnFailBTypedEvent>& type);

    void start() override;
    void onDestroy() override;

    virtual void OnFail() = 0;

    std::string BEventToCheck;
    std::shared_ptr<IBEventProvider> BEventsProvider;

private:
    BSubscription subscription_;
};

template <typename T>
void OnFailBTypedEvent<T>::describe(engine::TypeBuilder<OnFailBTypedEvent>& type)
{
    type.field("BEventToCheck", &OnFailBTypedEvent::BEventToCheck)
        .inject(&OnFailBTypedEvent::BEventsProvider);
}

template <typename T>
void OnFailBTypedEvent<T>::start()
{
    IBEventProvider& provider = RequireBEventProvider(BEventsProvider, *this);
    subscription_ =
        provider.GetBEvent<T>(BEventToCheck)->OnFail().Subscribe([this] { OnFail(); }, this->lifetime());
}

template <typename T>
void OnFailBTypedEvent<T>::onDestroy()
{
    if (BEventsProvider) {
        BEventsProvider->GetBEvent<T>(BEventToCheck)->OnFail().Unsubscribe(subscription_);
    }
}
