#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The log, which goes to standard error.
namespace lumen::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Hands every line to `listener` as well, until it is replaced by another or by none.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace lumen::Log
