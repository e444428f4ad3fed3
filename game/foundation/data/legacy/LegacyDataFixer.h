#pragma once

#include <string>

// Rewrites a save of the older format as a current module record. The old
// save is one object with the five arrays "serializedStoredIntData", ...Bool,
// ...Long, ...String, ...Float of elements {"label", "prefix",
// "m_fullLabel", "m_storedValue"}; other members are ignored and a missing
// array or prefix counts as empty. Every element becomes a root parameter of
// the module "Data" whose label is its old full label (prefix + label), so
// the current model finds it under the same full label with its parents.
class LegacyDataFixer {
public:
    // The converted record as compact JSON. The empty text is an old save
    // without arrays. A text that is not such a save throws
    // LocalSaveDataFormatError.
    std::string FixData(const std::string& jsonString) const;

    static constexpr const char* kModuleName = "Data";
};
