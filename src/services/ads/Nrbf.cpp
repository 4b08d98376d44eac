#include "services/ads/Nrbf.h"

#include <stdexcept>

namespace lumen::Nrbf {
namespace {

using namespace std::string_view_literals;

/// The header record (root 1, header -1, version 1.0), and the start of a BinaryObjectString record with
/// id 1.
constexpr std::string_view opening =
    "\x00"
    "\x01\x00\x00\x00"
    "\xff\xff\xff\xff"
    "\x01\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x06"
    "\x01\x00\x00\x00"sv;
constexpr char messageEnd = 0x0b;

// A length is written seven bits at a time, lowest first, in five bytes at most.
constexpr int bitsPerByte = 7;
constexpr int mostLengthBits = 35;
constexpr unsigned moreFollows = 0x80;

}  // namespace

std::string WriteString(std::string_view text) {
    std::string stream(opening);
    size_t length = text.size();
    for (; length >= moreFollows; length >>= bitsPerByte) stream += static_cast<char>(length | moreFollows);
    stream += static_cast<char>(length);
    return stream.append(text) + messageEnd;
}

std::string ReadString(std::string_view stream) {
    if (!stream.starts_with(opening)) throw std::runtime_error("the stream's root is not a string");
    stream.remove_prefix(opening.size());
    size_t length = 0;
    for (int shift = 0;; shift += bitsPerByte) {
        if (stream.empty() || shift >= mostLengthBits)
            throw std::runtime_error("the string's length is malformed");
        const auto byte = static_cast<unsigned char>(stream.front());
        stream.remove_prefix(1);
        length |= static_cast<size_t>(byte & ~moreFollows) << shift;
        if (!(byte & moreFollows)) break;
    }
    if (length >= stream.size() || stream[length] != messageEnd)
        throw std::runtime_error("the stream is cut short");
    return std::string(stream.substr(0, length));
}

}  // namespace lumen::Nrbf
