/*
 * Builds callbacks that keep a copy of their line and a pointer to the fixture.
 */
#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {

std::function<void()> TweenTest::note(const std::string& line)
{
    return [this, line] { journal_.push_back(line); };
}

} // namespace tweentest
