/*
 * Builds 32-bit layer masks from indices, from names and from authored JSON. Names are resolved
 * through the current runtime's layer table; code calling from C++ gets unknown names logged and
 * skipped, while the JSON reader reports them as field failures.
 */
#include "engine/physics/LayerMask.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

int layerIndex(std::string_view name)
{
    Runtime* runtime = Runtime::current();
    // Without a running Runtime there is no table, so only "Default" resolves, to layer 0.
    return runtime ? runtime->content().layers().indexOf(name) : (name == "Default" ? 0 : -1);
}

} // namespace

LayerMask LayerMask::ofLayer(int layer)
{
    return layer >= 0 && layer < 32 ? LayerMask{1u << layer} : LayerMask{};
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names) {
        // An unknown name yields -1, for which ofLayer returns an empty mask, so with() adds
        // nothing.
        mask = mask.with(nameToLayer(name));
    }
    return mask;
}

int LayerMask::nameToLayer(std::string_view name)
{
    const int index = layerIndex(name);
    if (index < 0) {
        Log::error("no layer named '" + std::string(name) + "'", "layers.json");
    }
    return index;
}

void FieldCodec<LayerMask>::assign(LayerMask& target, const Json& value, FieldReader& reader)
{
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        // Signed and unsigned spellings of the same bits are both accepted: -1 and 4294967295 each
        // become 0xFFFFFFFF.
        if (number < -2147483648LL || number > 0xFFFFFFFFLL) {
            reader.fail("a layer mask must fit in 32 bits");
        }
        target = LayerMask{static_cast<std::uint32_t>(number)};
        return;
    }
    if (!value.is_array()) {
        reader.fail("expected a list of layer names or a whole number");
    }
    LayerMask mask;
    for (const Json& name : value) {
        if (!name.is_string()) {
            reader.fail("expected a layer name");
        }
        const int index = layerIndex(name.get<std::string>());
        if (index < 0) {
            reader.fail("no layer named '" + name.get<std::string>() + "'");
        }
        mask = mask.with(index);
    }
    // The list is gathered in a local mask, so target is written only after every name has been
    // read.
    target = mask;
}

} // namespace engine
