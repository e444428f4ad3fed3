/*
 * Holds one list for the whole test process, made on first use.
 */
#include "tests/game/foundation/bevents/BEventsFixture.h"

namespace beventstest {

std::vector<std::string>& Heard::lines()
{
    static std::vector<std::string> heard;
    return heard;
}

} // namespace beventstest
