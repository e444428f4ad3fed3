#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace engine {

// The receipts of the simulated store, kept across runs in the user data
// folder (store-receipts.json: {"receipts": ["product id", ...]}). A file that
// cannot be read or is damaged is an error naming it and is never written
// over: the receipts of this run then live in memory only.
class StoreReceipts {
public:
    static constexpr const char* kFileName = "store-receipts.json";

    // No folder: in memory only.
    explicit StoreReceipts(const std::filesystem::path& dataFolder = {});

    bool contains(const std::string& productId) const { return receipts_.contains(productId); }
    // Keeps the receipt and writes the file.
    void add(const std::string& productId);

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    bool writable_ = false;
    std::set<std::string> receipts_;
};

} // namespace engine
