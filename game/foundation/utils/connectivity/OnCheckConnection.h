#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "engine/core/Component.h"
#include "game/foundation/utils/connectivity/IConnectivityChecker.h"

// The base of authored reactions to a change of the connection: a subclass
// says what to do; this class hears the injected checker from its start
// until it is destroyed. Subclasses describe themselves with
// type.base<OnCheckConnection>("OnCheckConnection").
class OnCheckConnection : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OnCheckConnection>& type);

    void start() override;
    void onDestroy() override;

    void OnConnectionStatusChanged(bool _status) { DoOnConnectionStatusChanged(_status); }
    virtual void DoOnConnectionStatusChanged(bool _status) = 0;

    std::shared_ptr<IConnectivityChecker> connectivityChecker;

private:
    engine::Subscription subscription_;
    // A checker made from a template is a scene component the container
    // does not own: its life says whether it is still there to unsubscribe.
    engine::Lifetime checkerLife_;
};
