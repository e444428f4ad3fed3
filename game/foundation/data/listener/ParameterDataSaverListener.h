/*
 * Extends the load-time binding of DataSaverListener to one typed parameter. Initialized fetches
 * the parameter, gives it to the asset and subscribes to its changes, which are then raised again
 * through this listener's own event. Siblings can therefore subscribe in awake, before the
 * parameter has been bound.
 */
#pragma once

#include <memory>

#include "game/foundation/data/listener/DataSaverListener.h"
#include "game/foundation/data/listener/ILocalDataParameterListener.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"

// Binds one parameter asset: asks the module for the asset's parameter (with
// its own default, under the parent asset's node) and passes each change of
// that parameter on as OnLocalDataParameterChangedEvent.
template <class T>
class ParameterDataSaverListener : public DataSaverListener, public ILocalDataParameterListener<T> {
public:
    void onDestroy() override;

    engine::Event<>& OnLocalDataParameterChangedEvent() override { return onChanged_; }
    void SetParameterAsset(std::shared_ptr<LocalDataParameterAsset<T>> asset)
    {
        parameterAsset = std::move(asset);
    }

    std::shared_ptr<LocalDataParameterAsset<T>> parameterAsset;
    T defaultValue{};

protected:
    void Initialized() override;

private:
    // Lives as long as the component, so subscribing to it does not depend on the load having
    // finished.
    engine::Event<> onChanged_;
    // Null until Initialized obtains the parameter. It is separate from the private flag of the
    // same name in DataSaverListener, which Bound() reports.
    std::shared_ptr<LocalData<T>> bound_;
    engine::Subscription changeSubscription_;
};

// Runs inside DataSaverListener::Bind, which logs what is thrown here and leaves Bound() false.
template <class T>
void ParameterDataSaverListener<T>::Initialized()
{
    if (!parameterAsset) {
        throw std::logic_error("the listener has no parameter asset");
    }
    bound_ = moduleManager->GetData(parameterAsset->ParameterName(), defaultValue, ParentNode());
    // Handed over before the null check, so a type clash passes null to the asset too.
    parameterAsset->SetData(bound_);
    if (!bound_) {
        throw std::logic_error("the parameter <" + parameterAsset->ParameterName() +
                               "> is held with another type; the asset stays unbound");
    }
    // Subscribed last, so changes raised while the asset is being bound are not passed on.
    changeSubscription_ = bound_->OnChangeValue.subscribe([this] { onChanged_.raise(); }, lifetime());
}

// The base version has to be called explicitly, or the loader subscription would not be dropped
// here. bound_ is still null if the component goes before binding, and then there is no change
// subscription to remove.
template <class T>
void ParameterDataSaverListener<T>::onDestroy()
{
    DataSaverListener::onDestroy();
    if (bound_) {
        bound_->OnChangeValue.unsubscribe(changeSubscription_);
    }
}
