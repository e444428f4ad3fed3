// The reader of the hint window's stored unlocks ("hints_data").
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/interface/HintsSaveData.h"
#include "game/interface/HintsSaveDataError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const HintsSaveData read = HintsSaveData::FromJson(text);
        // What was read writes out again and reads back the same.
        const std::string written = read.ToJson();
        if (HintsSaveData::FromJson(written).ToJson() != written) {
            __builtin_trap();
        }
    } catch (const HintsSaveDataError&) {
    }
    return 0;
}
