#pragma once

#include <memory>
#include <vector>

#include "game/purchases/IIAPDataInfo.h"

class IBrimwoldFactory;
class IIAPService;

// The game's product catalogue.
class IIAPContainerData {
public:
    virtual ~IIAPContainerData() = default;

    // Makes every product's behaviour under the service and lists the products.
    virtual void Initialize(const std::shared_ptr<IBrimwoldFactory>& factory,
                            const std::shared_ptr<IIAPService>& service) = 0;
    virtual const std::vector<std::shared_ptr<IIAPDataInfo>>& IAPs() const = 0;
};
