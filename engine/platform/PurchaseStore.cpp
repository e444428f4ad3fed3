/*
 * Looks up a product by either of its ids with a linear search through the list that the concrete
 * store returns from products().
 */
#include "engine/platform/PurchaseStore.h"

#include <algorithm>

namespace engine {

const StoreProduct* PurchaseStore::withId(const std::string& productId) const
{
    const std::vector<StoreProduct>& all = products();
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const StoreProduct& product) { return product.productId == productId; });
    // Points into the store's own list, so it is good only while that list stays unchanged. Before
    // the store is ready the list is empty and the result is null.
    return found == all.end() ? nullptr : &*found;
}

const StoreProduct* PurchaseStore::withStoreSpecificId(const std::string& storeSpecificId) const
{
    const std::vector<StoreProduct>& all = products();
    const auto found = std::find_if(all.begin(), all.end(), [&](const StoreProduct& product) {
        return product.storeSpecificId == storeSpecificId;
    });
    return found == all.end() ? nullptr : &*found;
}

} // namespace engine
