/*
 * Sends each line to standard error with its level in front, then to the one listener that
 * `Listen` last set.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace lumen::Log {
namespace {

std::function<void(Level, std::string_view)> currentListener;

spdlog::logger MakeLogger() {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^[%l]%$ %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by the value of `Level`, so the entries must keep that enum's order.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger.log(levels[static_cast<int>(level)], line);
    // Calling an empty function would throw, and an empty one means that nobody listens.
    if (currentListener) currentListener(level, line);
}

void Listen(std::function<void(Level, std::string_view)> listener) {
    currentListener = std::move(listener);
}

}  // namespace lumen::Log
