#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "tests/support/RuntimeTest.h"

namespace utilstest {

// A fresh runtime over tests/fixtures/utils with a data folder of its own,
// stepped with binary-exact deltas.
class UtilsTest : public enginetest::RuntimeTest {
protected:
    UtilsTest() : RuntimeTest("utils") {}
};

} // namespace utilstest
