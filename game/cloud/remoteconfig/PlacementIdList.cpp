/*
 * Cuts the text at each ";" and files every non-empty piece under ids or rejected; a piece of
 * spaces alone counts as rejected.
 */
#include "game/cloud/remoteconfig/PlacementIdList.h"

#include <algorithm>
#include <optional>

#include "game/cloud/remoteconfig/RemoteValueText.h"

PlacementIdList PlacementIdList::parse(std::string_view text)
{
    PlacementIdList list;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further ";" find gives npos, which min cuts to the size; start then passes the
        // size and the loop ends.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            if (const std::optional<std::int32_t> id = RemoteValueText::toInt32(piece)) {
                list.ids.push_back(*id);
            } else {
                list.rejected.emplace_back(piece);
            }
        }
        start = end + 1;
    }
    return list;
}
