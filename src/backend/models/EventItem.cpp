/*
 * Turns a double into parameter text and replaces parameters by name.
 */
#include "backend/models/EventItem.h"

#include <algorithm>

#include <fmt/core.h>

namespace lumen::Zenq {

Parameter::Parameter(std::string name, double value) : Parameter(std::move(name), fmt::format("{}", value)) {}

void EventItem::AddParameter(Parameter parameter) {
    // Adding a=3 to a=1, b=2 leaves b=2, a=3.
    const auto earlier = std::ranges::find(parameters, parameter.name, &Parameter::name);
    if (earlier != parameters.end()) parameters.erase(earlier);
    parameters.push_back(std::move(parameter));
}

}  // namespace lumen::Zenq
