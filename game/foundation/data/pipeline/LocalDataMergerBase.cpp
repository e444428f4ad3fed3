/*
 * Applies a JSON map to live parameter nodes and gathers a record's nodes back into JSON.
 * MergeLocalData raises its events and hands the data to a derived Merge, which is expected to
 * call MergeData for each key. MergeData finds the node, recurses through parents and tries one
 * typed conversion after another, where the node's own type, not the JSON type, decides which
 * converter runs. A value that does not fit throws, and what was merged before it stays merged.
 */
#include "game/foundation/data/pipeline/LocalDataMergerBase.h"

#include "engine/base/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "game/foundation/data/model/LocalData.h"
#include "game/foundation/data/model/LocalDataParent.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void cannotMerge(const std::string& key, const engine::Json& value, const char* type)
{
    // Invalid UTF-8 is replaced because a strict dump would throw its own error here and hide the
    // key and type this message reports.
    throw std::invalid_argument("The value " +
                                value.dump(-1, ' ', false, engine::Json::error_handler_t::replace) +
                                " under <" + key + "> cannot be merged into a parameter of type " + type);
}

// Returns a view into the argument, so it must not outlive that text. For " 42 " first is 1 and
// last is 2, giving a length of 2; blank text gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole number in [low, high]: integers as they are, other numbers rounded
// halves to even, numeric text of whole numbers.
std::optional<std::int64_t> wholeNumber(const engine::Json& value, std::int64_t low, std::int64_t high)
{
    // Tested before is_number_integer, which is also true for unsigned values: reading 2^63 as
    // signed would turn it negative. The lower bound needs no test because both callers pass a
    // negative low.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number < low || number > high ? std::nullopt : std::optional<std::int64_t>(number);
    }
    if (value.is_number_float()) {
        // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. For the 64-bit range
        // high converts to 2^63, which does not fit the result, so the separate test against 2^63
        // keeps the cast below defined.
        const double rounded = std::nearbyint(value.get<double>());
        // Compared as doubles: high may not be exactly representable, so the
        // bound is the first value past it.
        if (!std::isfinite(rounded) || rounded < static_cast<double>(low) ||
            rounded >= std::ldexp(1.0, std::numeric_limits<std::int64_t>::digits) ||
            rounded > static_cast<double>(high)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(rounded);
    }
    if (value.is_string()) {
        std::string_view text = trimmed(value.get_ref<const std::string&>());
        // std::from_chars does not accept a leading plus sign, so "+5" is parsed as "5".
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        std::int64_t number = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
        // The parse must end at the end of the text, so "12abc" and "5.0" are refused although the
        // JSON number 5.0 is accepted.
        if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() ||
            number < low || number > high) {
            return std::nullopt;
        }
        return number;
    }
    return std::nullopt;
}

std::optional<float> floatNumber(const engine::Json& value)
{
    std::optional<double> number;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        number = engine::parseNumber(trimmed(value.get_ref<const std::string&>()));
    }
    // The bound is halfway between the largest float and 2^128. Doubles below it round to a finite
    // float; from it upwards they would round to infinity.
    if (!number || !std::isfinite(*number) || std::fabs(*number) >= 0x1.ffffffp+127) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::optional<std::string> textForm(const engine::Json& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return engine::boolText(value.get<bool>());
    }
    // Covers unsigned values too. Integers are dumped directly, so large ones do not lose digits
    // by passing through a double.
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (value.is_number_float()) {
        return engine::numberText(value.get<double>());
    }
    if (value.is_null()) {
        return std::string();
    }
    return std::nullopt;
}

// False means the node holds another type and the caller may try the next one. Once the type
// matches, a failed conversion throws instead of falling through.
template <class T, class Convert>
bool mergeAs(const std::shared_ptr<LocalDataBase>& node, const std::string& key, const engine::Json& value,
             const char* type, Convert convert)
{
    const auto parameter = std::dynamic_pointer_cast<LocalData<T>>(node);
    if (!parameter) {
        return false;
    }
    std::optional<T> converted = convert(value);
    if (!converted) {
        cannotMerge(key, value, type);
    }
    parameter->Merge(std::move(*converted), true);
    return true;
}

} // namespace

void LocalDataMergerBase::describe(engine::TypeBuilder<LocalDataMergerBase>& type)
{
    type.inject(&LocalDataMergerBase::logger);
}

void LocalDataMergerBase::MergeLocalData(const engine::Json& data)
{
    logger->LogWithTitle("LOCAL SAVE", "Load data", LoggerColor::WHITE);
    // Both events come before Merge, so onMerge_ does not announce a finished merge.
    onBeforeMerge_.raise();
    onMerge_.raise();
    Merge(data);
}

void LocalDataMergerBase::MergeData(const std::string& key, const engine::Json& value, LocalSaveData& record,
                                    const LabelMap<std::shared_ptr<LocalDataBase>>* container)
{
    const std::shared_ptr<LocalDataBase>* found = nullptr;
    // With a container the search stays inside it, so a child label missing from its parent is not
    // looked up in the record.
    if (container) {
        found = container->find(key);
    } else {
        found = record.storedData.find(key);
        if (!found) {
            found = record.serializedData.storedDataFromDeserialization.find(key);
        }
    }
    if (!found || !*found) {
        return;
    }
    // The copied pointer keeps the node alive and independent of the map slot found points to,
    // should the map change during the merge.
    const std::shared_ptr<LocalDataBase> node = *found;
    if (const auto parent = std::dynamic_pointer_cast<LocalDataParent>(node)) {
        if (!value.is_object()) {
            cannotMerge(key, value, "parent (a map of values)");
        }
        // For {"a": {"b": 3}} with a parent under "a", this call looks "b" up among that parent's
        // children.
        for (const auto& [childKey, childValue] : value.items()) {
            MergeData(childKey, childValue, record, &parent->localDatas);
        }
        return;
    }
    constexpr auto intRange = [](const engine::Json& v) -> std::optional<int> {
        const auto number = wholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
    };
    constexpr auto longRange = [](const engine::Json& v) {
        return wholeNumber(v, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max());
    };
    constexpr auto boolean = [](const engine::Json& v) {
        return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
    };
    // Stops at the first type that matches. A node that is neither a parent nor one of these
    // parameters matches none, and its value is ignored.
    mergeAs<int>(node, key, value, "int", intRange) ||
        mergeAs<std::int64_t>(node, key, value, "long", longRange) ||
        mergeAs<float>(node, key, value, "float", floatNumber) ||
        mergeAs<std::string>(node, key, value, "string", textForm) ||
        mergeAs<bool>(node, key, value, "bool", boolean);
}

engine::Json LocalDataMergerBase::UpdateLocalDataParametersAndGetDictionary(const LocalSaveData& record)
{
    engine::Json dictionary = engine::Json::object();
    for (const auto& [label, node] : record.storedData) {
        if (node) {
            node->UpdateReference(dictionary);
        }
    }
    return dictionary;
}
