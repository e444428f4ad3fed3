#include "engine/di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

namespace {

std::string demangle(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    if (status != 0 || !readable) {
        return mangled;
    }
    return readable.get();
}

} // namespace

std::string typeName(const std::type_info& type)
{
    return demangle(type.name());
}

std::string typeName(std::type_index type)
{
    return demangle(type.name());
}

} // namespace engine
