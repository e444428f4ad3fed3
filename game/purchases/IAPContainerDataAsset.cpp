/*
 * Turns the authored product list into the list that IAPs() serves, and reads that authored list
 * from JSON. Decoding fills iAPs only; IAPs_ stays empty until Initialize runs.
 */
#include "game/purchases/IAPContainerDataAsset.h"

void IAPContainerDataAsset::Initialize(const std::shared_ptr<IBrimwoldFactory>& factory,
                                       const std::shared_ptr<IIAPService>& service)
{
    // Clearing first keeps a second call from listing products twice; authored [A, null, B] gives
    // [A, B].
    IAPs_.clear();
    for (const std::shared_ptr<IAPDataInfoAsset>& product : iAPs) {
        if (!product) {
            continue;
        }
        // The product is listed even if its behaviour could not be made.
        product->Initialize(factory, service);
        IAPs_.push_back(product);
    }
}

void engine::FieldCodec<std::shared_ptr<IAPContainerDataAsset>>::assign(
    std::shared_ptr<IAPContainerDataAsset>& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a product container must be an object");
    }
    auto container = std::make_shared<IAPContainerDataAsset>();
    for (const auto& [key, member] : value.items()) {
        if (key != "iAPs") {
            reader.fail("a product container has no member \"" + key + "\"");
        }
        FieldCodec<std::vector<std::shared_ptr<IAPDataInfoAsset>>>::assign(container->iAPs, member, reader);
    }
    target = std::move(container);
}
