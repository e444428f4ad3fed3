// The remove-ads placement list: parsing never crashes, and every piece
// between separators is either an id or a rejected piece, in order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/cloud/remoteconfig/PlacementIdList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PlacementIdList list = PlacementIdList::parse(text);
    std::size_t pieces = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        pieces += end > start ? 1 : 0;
        start = end + 1;
    }
    if (list.ids.size() + list.rejected.size() != pieces) {
        __builtin_trap();
    }
    for (const std::string& piece : list.rejected) {
        if (piece.empty() || piece.find(';') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
