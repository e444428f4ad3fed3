#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/data/listener/ILocalDataParameterListener.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"

// Reacts to each change of the parameter that the first parameter listener
// of its type on the same object has bound; without such a sibling it stays
// idle.
template <class T>
class DOOnLocalDataParameterChanged : public engine::Component {
public:
    void awake() override;
    void onDestroy() override;

    // Authored for reference only; the sibling listener decides the parameter.
    std::shared_ptr<LocalDataParameterAsset<T>> localData;

protected:
    virtual void DOOnChangeParameterAssetValue() = 0;

private:
    engine::Ref<engine::Component> listenerComponent_;
    ILocalDataParameterListener<T>* listener_ = nullptr;
    engine::Subscription subscription_;
};

template <class T>
void DOOnLocalDataParameterChanged<T>::awake()
{
    for (const engine::Ref<engine::Component>& sibling :
         object().template getComponents<engine::Component>()) {
        if (auto* found = dynamic_cast<ILocalDataParameterListener<T>*>(sibling.get())) {
            listenerComponent_ = sibling;
            listener_ = found;
            subscription_ = found->OnLocalDataParameterChangedEvent().subscribe(
                [this] { DOOnChangeParameterAssetValue(); }, lifetime());
            return;
        }
    }
}

template <class T>
void DOOnLocalDataParameterChanged<T>::onDestroy()
{
    if (listener_ && listenerComponent_) {
        listener_->OnLocalDataParameterChangedEvent().unsubscribe(subscription_);
    }
}

// The float form, for the components that react to a float parameter.
class DOOnLocalDataFloatParameterChanged : public DOOnLocalDataParameterChanged<float> {};
