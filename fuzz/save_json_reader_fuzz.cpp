// The JSON readers of the save files: the current record and the old format.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/foundation/data/legacy/LegacyDataFixer.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"
#include "game/foundation/data/serializer/LocalSaveDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto record = LocalSaveDataJson::read(text);
        // What was read must write out again.
        static_cast<void>(LocalSaveDataJson::write(*record));
        record->serializedData.LoadStoredSerializedData();
    } catch (const LocalSaveDataFormatError&) {
    }
    try {
        static_cast<void>(LocalSaveDataJson::read(LegacyDataFixer().FixData(text)));
    } catch (const LocalSaveDataFormatError&) {
    }
    return 0;
}
