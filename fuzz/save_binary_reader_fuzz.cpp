// The binary reader of the save files.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/foundation/data/serializer/LocalSaveDataBinary.h"
#include "game/foundation/data/serializer/LocalSaveDataFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        // A record that reads writes out in a canonical order, which reads
        // back to the same record.
        const std::string canonical = LocalSaveDataBinary::write(*LocalSaveDataBinary::read(bytes));
        if (LocalSaveDataBinary::write(*LocalSaveDataBinary::read(canonical)) != canonical) {
            __builtin_trap();
        }
    } catch (const LocalSaveDataFormatError&) {
    } catch (const std::logic_error&) {
        // A tree that reaches one node twice has no binary form to write back.
    }
    return 0;
}
