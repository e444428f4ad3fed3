#pragma once

#include <string>

#include "engine/core/FieldReader.h"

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
    // without arrays. A text that is not such a save (one without any of the
    // five arrays among them) throws LocalSaveDataFormatError.
    std::string FixData(const std::string& jsonString) const;
    // Whether `json` is an object holding at least one of the five arrays.
    static bool isOldSave(const engine::Json& json);

    static constexpr const char* kModuleName = "Data";
};
