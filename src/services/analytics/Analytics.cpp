/*
 * Looks a status up by its number, so the names must keep the enumerators' order.
 */
#include "services/analytics/Analytics.h"

#include <array>

namespace services {

std::string_view NameOf(Analytics::DependencyStatus status) {
    constexpr std::array Names{"Available", "UnavailableDisabled", "UnavailableUpdating", "UnavailableOther"};
    return Names.at(static_cast<std::size_t>(status));
}

} // namespace services
