#pragma once

#include <memory>
#include <string>

namespace lumen {

/// A shared library opened when it is first needed rather than with the game, which would otherwise load it,
/// and all that it brings, before its first frame. It stays open for the rest of the run.
class LateLibrary {
public:
    /// `file` as "libavcodec.so.59"; `loss` says what the game goes without when it is missing, for the log.
    LateLibrary(const std::string& file, std::string loss);

    explicit operator bool() const { return handle != nullptr; }

    /// Points `call` at the library's function of that name. False, and logged, when it has none.
    template <class Function>
    bool Find(Function*& call, const char* name) const {
        call = reinterpret_cast<Function*>(Symbol(name));
        return call != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle = nullptr;
    std::string file;
    std::string loss;
};

/// A table of a late library's calls, filled on first use by `Calls::FindAll`, which says whether it found
/// them all. Null, and logged once, when any is missing.
template <class Calls>
const Calls* LateCalls() {
    static const std::unique_ptr<const Calls> calls = [] {
        auto found = std::make_unique<Calls>();
        return Calls::FindAll(*found) ? std::move(found) : nullptr;
    }();
    return calls.get();
}

}  // namespace lumen
