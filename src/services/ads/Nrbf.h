#pragma once

#include <string>
#include <string_view>

/// MS-NRBF streams whose root object is one string: the form of the advertisement data files.
namespace lumen::Nrbf {

std::string WriteString(std::string_view text);

/// Throws for any other stream. Bytes after its end record are ignored.
std::string ReadString(std::string_view stream);

}  // namespace lumen::Nrbf
