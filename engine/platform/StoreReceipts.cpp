/*
 * Mirrors a set of product ids in a JSON file. Construction loads the file and settles through
 * writable_ whether it may be written later; add() then rewrites the whole file for a new id. Read
 * and write errors are logged, and the set in memory goes on serving contains().
 */
#include "engine/platform/StoreReceipts.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace engine {

StoreReceipts::StoreReceipts(const std::filesystem::path& dataFolder)
{
    if (dataFolder.empty()) {
        return;
    }
    file_ = dataFolder / kFileName;
    load();
}

void StoreReceipts::load()
{
    if (!Files::exists(file_)) {
        writable_ = true;
        return;
    }
    try {
        const nlohmann::ordered_json json = readJsonFile(file_);
        // A document that is no object takes the same end() as a missing key, so one test rejects
        // both.
        const auto list = json.is_object() ? json.find("receipts") : json.end();
        if (list == json.end() || !list->is_array()) {
            Log::error(file_.string() + ": the store's receipts must be {\"receipts\": [...]}: "
                                        "keeping this run's receipts in memory only");
            return;
        }
        for (const nlohmann::ordered_json& id : *list) {
            if (id.is_string()) {
                receipts_.insert(id.get<std::string>());
            }
        }
        // Set only after the whole list is read: an exception on the way leaves save() switched
        // off.
        writable_ = true;
    } catch (const std::exception& error) {
        Log::error(std::string(error.what()) + ": keeping this run's store receipts in memory only");
    }
}

void StoreReceipts::add(const std::string& productId)
{
    // `second` is false for an id already held, which spares a write.
    if (receipts_.insert(productId).second) {
        save();
    }
}

void StoreReceipts::save() const
{
    if (!writable_) {
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& id : receipts_) {
        list.push_back(id);
    }
    try {
        writeJsonFileAtomic(file_, {{"receipts", list}});
    } catch (const std::exception& error) {
        Log::error(std::string("the store's receipts were not kept: ") + error.what());
    }
}

} // namespace engine
