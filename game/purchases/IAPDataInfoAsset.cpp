/*
 * Keeps one product's authored data and store price, and creates the behaviour that grants it.
 * Decoding from JSON fills the authored fields; Initialize then stores the factory and service and
 * makes the behaviour, which holds this product and the service from then on. A failure to make it
 * is logged, and the product can still give its definition and price.
 */
#include "game/purchases/IAPDataInfoAsset.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/foundation/utils/modules/IBrimwoldFactory.h"
#include "game/purchases/IAPDataInfoBehaviour.h"
#include "game/purchases/IIAPService.h"

// Gives a dash for a price that is unset or is empty text.
std::string IAPDataInfoAsset::Price() const
{
    return price && !price->empty() ? *price : "-";
}

void IAPDataInfoAsset::SetPrice(std::optional<std::string> value)
{
    engine::Log::info("GOT PRICE! " + iapName + " price is = " + value.value_or(""));
    price = std::move(value);
}

void IAPDataInfoAsset::AddToBuilder(std::vector<engine::StoreProductDefinition>& builder) const
{
    // A product with an empty id adds nothing to the list.
    if (!id.empty()) {
        builder.push_back({id, productType});
    }
}

void IAPDataInfoAsset::Initialize(std::shared_ptr<IBrimwoldFactory> madeBy,
                                  std::shared_ptr<IIAPService> service)
{
    factory = std::move(madeBy);
    iIAPService = std::move(service);
    InitializeBehaviour();
}

void IAPDataInfoAsset::InitializeBehaviour()
{
    // Checked first because the three pointers are dereferenced below.
    if (!factory || !iIAPService || !iapBehaviour) {
        engine::Log::error("the product '" + id + "' has no behaviour template, factory or purchase service");
        return;
    }
    const engine::Ref<engine::Object> made =
        factory->InstantiatePrefab(*iapBehaviour, iIAPService->GetIAPBehaviourHolder());
    const engine::Ref<IAPDataInfoBehaviour> behaviour =
        made ? made->getComponent<IAPDataInfoBehaviour>() : engine::Ref<IAPDataInfoBehaviour>{};
    if (!behaviour) {
        engine::Log::error("the behaviour template of the product '" + id + "' has no IAPDataInfoBehaviour");
        return;
    }
    // shared_from_this needs this product to be owned by a shared_ptr already, as the JSON codec
    // arranges. The product goes in before the service, since SetIAPService subscribes to events
    // that are matched against the product.
    behaviour->SetDataInfoAsset(shared_from_this());
    behaviour->SetIAPService(iIAPService);
}

void engine::FieldCodec<std::shared_ptr<IAPDataInfoAsset>>::assign(std::shared_ptr<IAPDataInfoAsset>& target,
                                                                   const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a product must be an object");
    }
    // Members left out of the JSON keep their defaults, so a product without productType is a
    // NonConsumable. The target is replaced only at the end, after the members have been read.
    auto product = std::make_shared<IAPDataInfoAsset>();
    for (const auto& [key, member] : value.items()) {
        if (key == "id") {
            FieldCodec<std::string>::assign(product->id, member, reader);
        } else if (key == "iOSId") {
            FieldCodec<std::string>::assign(product->iOSId, member, reader);
        } else if (key == "iapName") {
            FieldCodec<std::string>::assign(product->iapName, member, reader);
        } else if (key == "productType") {
            FieldCodec<StoreProductType>::assign(product->productType, member, reader);
        } else if (key == "iapBehaviour") {
            FieldCodec<std::shared_ptr<const Template>>::assign(product->iapBehaviour, member, reader);
        } else {
            reader.fail("a product has no member \"" + key + "\"");
        }
    }
    target = std::move(product);
}
