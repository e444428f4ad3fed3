// The main of every test program: the folder's types are registered, then
// the tests run.

#include <gtest/gtest.h>

#include <exception>
#include <iostream>

#include "engine/core/ComponentType.h"
#include "engine/di/InstallerRegistry.h"
#include "tests/support/RegisterSuiteTypes.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    try {
        RegisterSuiteTypes(engine::ComponentRegistry::global(), engine::InstallerRegistry::instance());
    } catch (const std::exception& error) {
        std::cerr << "error: the test program's types cannot be registered: " << error.what() << std::endl;
        return 1;
    }
    return RUN_ALL_TESTS();
}
