#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/pipeline/ILocalDataEraser.h"
#include "game/foundation/data/pipeline/ILocalDataInitializer.h"
#include "game/foundation/data/pipeline/ILocalDataLoader.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"

// Follow-up work of the local data pipeline: a component that, from its
// wake to its destroy, reacts to one notification of one injected service.
// The subscription has no owner and ends in onDestroy, so it still hears the
// save a saver makes when it is disabled at quit or at a scene's close,
// after every destroy was asked for and before any is carried out.
template <class Service, engine::Event<>& (Service::*Notification)()>
class LocalDataConsequence : public engine::Component {
public:
    void awake() override
    {
        subscription_ = (service.get()->*Notification)().subscribe([this] { React(); });
    }
    void onDestroy() override
    {
        if (service) {
            (service.get()->*Notification)().unsubscribe(subscription_);
        }
    }

    std::shared_ptr<Service> service;

protected:
    virtual void React() = 0;

private:
    engine::Subscription subscription_;
};

using OnInitializeConsequence =
    LocalDataConsequence<ILocalDataInitializer, &ILocalDataInitializer::OnInitializeEvent>;
using OnAfterInitializeConsequence =
    LocalDataConsequence<ILocalDataInitializer, &ILocalDataInitializer::OnAfterInitializeEvent>;
using OnBeforeLoadLocalDataConsequence =
    LocalDataConsequence<ILocalDataLoader, &ILocalDataLoader::OnBeforeLoadEvent>;
using OnLoadLocalDataConsequence = LocalDataConsequence<ILocalDataLoader, &ILocalDataLoader::OnLoadEvent>;
using OnAfterLoadLocalDataConsequence =
    LocalDataConsequence<ILocalDataLoader, &ILocalDataLoader::OnAfterLoadEvent>;
using OnBeforeSaveLocalDataConsequence =
    LocalDataConsequence<ILocalDataSaver, &ILocalDataSaver::OnBeforeSaveEvent>;
using OnSaveLocalDataConsequence = LocalDataConsequence<ILocalDataSaver, &ILocalDataSaver::OnSaveEvent>;
using OnEraseConsequence = LocalDataConsequence<ILocalDataEraser, &ILocalDataEraser::OnErase>;
