#pragma once

#include <optional>
#include <string>
#include <vector>

struct HintPuzleData;
struct HintPuzleItemData;

// The stored unlock flags of one puzzle hint: the puzzle's number and 1 or 0
// for its description, linked-items and location hints.
struct HintPuzleDataSave {
    HintPuzleDataSave() = default;
    explicit HintPuzleDataSave(const HintPuzleData& data);

    // None when the stored element has no id: it matches no record.
    std::optional<long long> id;
    long long info = 0;
    long long linked = 0;
    long long location = 0;
};

// The stored unlock flags of one item hint: the item's number and 1 or 0 for
// its linked-puzzle and location hints.
struct HintPuzleItemDataSave {
    HintPuzleItemDataSave() = default;
    explicit HintPuzleItemDataSave(const HintPuzleItemData& data);

    std::optional<long long> id;
    long long linked = 0;
    long long location = 0;
};

// The hint window's stored document, kept as one compact JSON text under the
// preference "hints_data": {"puzles":[{"id","info","linked","location"}...],
// "items":[{"id","linked","location"}...]}, members in that order. The radar
// is not part of it.
class HintsSaveData {
public:
    static constexpr const char* kPreferenceKey = "hints_data";

    // Fills both lists afresh from the records, in their order.
    void LoadData(const std::vector<HintPuzleItemData>& itemRecords,
                  const std::vector<HintPuzleData>& puzleRecords);

    std::string ToJson() const;
    // Members left out read as none (a missing list is empty, a missing flag
    // 0) and unknown ones are ignored. Throws HintsSaveDataError for a text
    // that is not JSON or a member of the wrong type.
    static HintsSaveData FromJson(const std::string& text);

    std::vector<HintPuzleDataSave> puzles;
    std::vector<HintPuzleItemDataSave> items;
};
