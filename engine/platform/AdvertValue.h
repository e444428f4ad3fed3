#pragma once

#include <optional>
#include <string>

namespace engine {

// What one shown advert earned, as the mediation service reports it with
// the impression.
struct AdvertValue {
    double revenue = 0.0;
    // Absent when the network gave none.
    std::optional<std::string> currency;
    std::string revenuePrecision;

    // "revenue 0.002 USD (estimated)", the service's own text of the value.
    std::string text() const;
};

} // namespace engine
