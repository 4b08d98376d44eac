#pragma once

#include <exception>
#include <string_view>

namespace lumen {

/// Logs an exception that left `where`, and counts it against the run.
void ReportEscape(std::string_view where, const std::exception_ptr& error);

/// Runs `action`. An exception that leaves it ends only that: it is reported and the caller goes on.
template <class Action>
void Contain(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        ReportEscape(where, std::current_exception());
    }
}

}  // namespace lumen
