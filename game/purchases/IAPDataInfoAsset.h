#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "game/purchases/IIAPDataInfo.h"

namespace engine {
class Template;
}
class IBrimwoldFactory;
class IIAPService;

// One authored product: its store id, name and type, the price the store
// gives it, and the template of the behaviour that grants it.
class IAPDataInfoAsset final : public IIAPDataInfo, public std::enable_shared_from_this<IAPDataInfoAsset> {
public:
    const std::string& ID() const override { return id; }
    const std::string& Name() const override { return iapName; }
    std::string Price() const override;
    void SetPrice(std::optional<std::string> value) override;
    engine::StoreProductType ProductType() const override { return productType; }
    void AddToBuilder(std::vector<engine::StoreProductDefinition>& builder) const override;

    // Keeps the factory and the service, then makes the behaviour.
    void Initialize(std::shared_ptr<IBrimwoldFactory> madeBy, std::shared_ptr<IIAPService> service);
    // Makes the behaviour from its template under the service's holder and
    // gives it this product and the service.
    void InitializeBehaviour();
    // Whether `_id` is this product's id (exact text).
    bool Is(const std::string& _id) const { return _id == id; }

    std::string id;
    std::string iOSId;
    std::string iapName;
    std::optional<std::string> price;
    engine::StoreProductType productType = engine::StoreProductType::NonConsumable;
    std::shared_ptr<const engine::Template> iapBehaviour;
    std::shared_ptr<IBrimwoldFactory> factory;
    std::shared_ptr<IIAPService> iIAPService;
};

// An authored product: {"id": ..., "iOSId": ..., "iapName": ..., "productType":
// "NonConsumable", "iapBehaviour": "templates/..."}.
template <>
struct engine::FieldCodec<std::shared_ptr<IAPDataInfoAsset>> {
    static void assign(std::shared_ptr<IAPDataInfoAsset>& target, const Json& value, FieldReader& reader);
};
