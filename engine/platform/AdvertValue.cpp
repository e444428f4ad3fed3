/*
 * Joins revenue, currency and precision into one line, with "(no currency)" in place of an absent
 * currency.
 */
#include "engine/platform/AdvertValue.h"

#include "engine/base/Numbers.h"

namespace engine {

std::string AdvertValue::text() const
{
    return "revenue " + numberText(revenue) + " " + currency.value_or("(no currency)") + " (" +
           revenuePrecision + ")";
}

} // namespace engine
