#pragma once

#include <optional>
#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

// What a store product is to its buyer.
enum class StoreProductType { Consumable, NonConsumable, Subscription };

template <>
struct EnumNames<StoreProductType> {
    static constexpr EnumName<StoreProductType> names[]{
        {StoreProductType::Consumable, "Consumable"},
        {StoreProductType::NonConsumable, "NonConsumable"},
        {StoreProductType::Subscription, "Subscription"},
    };
};

// Why the store could not start.
enum class StoreInitialisationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

template <>
struct EnumNames<StoreInitialisationFailure> {
    static constexpr EnumName<StoreInitialisationFailure> names[]{
        {StoreInitialisationFailure::PurchasingUnavailable, "PurchasingUnavailable"},
        {StoreInitialisationFailure::NoProductsAvailable, "NoProductsAvailable"},
        {StoreInitialisationFailure::AppNotKnown, "AppNotKnown"},
    };
};

// Why a purchase did not complete; UserCancelled is the player's own choice.
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

template <>
struct EnumNames<StorePurchaseFailure> {
    static constexpr EnumName<StorePurchaseFailure> names[]{
        {StorePurchaseFailure::PurchasingUnavailable, "PurchasingUnavailable"},
        {StorePurchaseFailure::ExistingPurchasePending, "ExistingPurchasePending"},
        {StorePurchaseFailure::ProductUnavailable, "ProductUnavailable"},
        {StorePurchaseFailure::SignatureInvalid, "SignatureInvalid"},
        {StorePurchaseFailure::UserCancelled, "UserCancelled"},
        {StorePurchaseFailure::PaymentDeclined, "PaymentDeclined"},
        {StorePurchaseFailure::DuplicateTransaction, "DuplicateTransaction"},
        {StorePurchaseFailure::Unknown, "Unknown"},
    };
};

// One product of the catalogue the game gives the store.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

// One product as the store knows it once it is ready.
struct StoreProduct {
    std::string productId;
    // The id in the store's own catalogue (the same as productId unless the
    // store says otherwise).
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    std::string localizedPrice;
    bool availableToPurchase = true;
    bool hasReceipt = false;
};

// A failed purchase: its reason and, in the detailed form, a message.
struct StorePurchaseError {
    StorePurchaseFailure reason = StorePurchaseFailure::Unknown;
    std::optional<std::string> message;
};

} // namespace engine
