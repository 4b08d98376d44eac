#pragma once

#include <concepts>
#include <string>
#include <vector>

namespace lumen::Zenq {

/// Numbers travel as their text, with a decimal point in every locale.
struct Parameter {
    Parameter() = default;
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, std::integral auto value)
        : Parameter(std::move(name), std::to_string(value)) {}
    Parameter(std::string name, double value);

    bool operator==(const Parameter&) const = default;

    std::string name;
    std::string value;
};

struct EventItem {
    /// Appends it, and removes an earlier one of its name.
    void AddParameter(Parameter parameter);

    bool operator==(const EventItem&) const = default;

    std::string eventName;
    std::vector<Parameter> parameters;
};

/// What one post or one offline file holds.
using EventPage = std::vector<EventItem>;

}  // namespace lumen::Zenq
