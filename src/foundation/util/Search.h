#pragma once

#include <algorithm>

namespace lumen {

/// The first row whose `member` equals `key`, or null.
template <class Rows, class Key, class Member>
auto* FindRow(Rows& rows, const Key& key, Member member) {
    const auto found = std::ranges::find(rows, key, member);
    return found == rows.end() ? nullptr : &*found;
}

template <class Values, class Value>
bool Contains(const Values& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace lumen
