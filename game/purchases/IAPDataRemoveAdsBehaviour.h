#pragma once

#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"
#include "game/purchases/IAPDataInfoBehaviour.h"

// Grants remove-ads: the game setting REMOVE_ADS becomes 1 (through the
// game manager, waited for in 100 ms steps of real time) and the completed
// window shows. After every store start it writes the stored 1 again.
class IAPDataRemoveAdsBehaviour : public IAPDataInfoBehaviour {
public:
    static constexpr double kGameManagerPollSeconds = 0.1;

    static void describe(engine::TypeBuilder<IAPDataRemoveAdsBehaviour>& type);

    bool CheckIfAlreadyUnlocked() const override;
    void Purchase() override;

protected:
    void OnServiceGiven() override;

private:
    engine::Routine PurchaseAfterGameManager();
    engine::Routine RefreshCheckboxes();
};
