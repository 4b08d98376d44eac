#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumen {

/// A command line of `--name value` pairs.
class Arguments {
public:
    /// `usage` lists the options, as in "[--data DIR] [--size WxH]". Throws it for any other option.
    Arguments(const std::vector<std::string>& words, std::string_view usage);

    std::optional<std::string> Text(const std::string& name) const;
    std::optional<int> Number(const std::string& name) const;
    /// A size written as "1600x900".
    std::optional<Vec2> Size(const std::string& name) const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace lumen
