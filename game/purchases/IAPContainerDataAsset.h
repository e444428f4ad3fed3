#pragma once

#include <memory>
#include <vector>

#include "engine/core/FieldReader.h"
#include "game/purchases/IAPDataInfoAsset.h"
#include "game/purchases/IIAPContainerData.h"

// The authored product catalogue: the products in authored order, listed
// once Initialize has made their behaviours.
class IAPContainerDataAsset final : public IIAPContainerData {
public:
    void Initialize(const std::shared_ptr<IBrimwoldFactory>& factory,
                    const std::shared_ptr<IIAPService>& service) override;
    const std::vector<std::shared_ptr<IIAPDataInfo>>& IAPs() const override { return IAPs_; }
    void SetIAPs(std::vector<std::shared_ptr<IIAPDataInfo>> products) { IAPs_ = std::move(products); }

    std::vector<std::shared_ptr<IAPDataInfoAsset>> iAPs;

private:
    std::vector<std::shared_ptr<IIAPDataInfo>> IAPs_;
};

// An authored catalogue: {"iAPs": [product, ...]}.
template <>
struct engine::FieldCodec<std::shared_ptr<IAPContainerDataAsset>> {
    static void assign(std::shared_ptr<IAPContainerDataAsset>& target, const Json& value,
                       FieldReader& reader);
};
