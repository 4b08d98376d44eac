#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumen {

/// The room that creatives from a server may take: at most so many files and `mostBytes` in all in their
/// folder, and never so much that its disk keeps less than `diskReserve` free, which the save needs. The
/// cross-promotion and the in-house advertisements keep to it alike.
namespace CreativeBudget {

/// The cross-promotion's creatives at one time.
constexpr size_t mostCreatives = 16;
constexpr uintmax_t mostBytes = uintmax_t{32} << 20;
constexpr uintmax_t diskReserve = uintmax_t{64} << 20;

/// Whether a creative `name` of `bytes` may join `held`, the creatives already in `folder`, of which it
/// replaces one of the same name.
bool HasRoom(const std::string& folder, const std::vector<std::string>& held, const std::string& name,
             uintmax_t bytes, size_t mostFiles = mostCreatives);

/// Whether `held`, the creatives in `folder`, take more bytes than the budget, or its disk has less than the
/// reserve free.
bool IsOverfull(const std::string& folder, const std::vector<std::string>& held);

/// Says in one line which creatives were left out, as "3 creatives were", and why.
void LogSkipped(const std::string& which, size_t mostFiles = mostCreatives);

}  // namespace CreativeBudget

}  // namespace lumen
