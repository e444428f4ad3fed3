#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/StoreProduct.h"

// One product definition of the game's catalogue.
class IIAPDataInfo {
public:
    virtual ~IIAPDataInfo() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& Name() const = 0;
    // The localized price once the store is ready; "-" until then.
    virtual std::string Price() const = 0;
    virtual void SetPrice(std::optional<std::string> price) = 0;
    virtual engine::StoreProductType ProductType() const = 0;
    // Adds the product to the store's catalogue (a product without id adds nothing).
    virtual void AddToBuilder(std::vector<engine::StoreProductDefinition>& builder) const = 0;
};
