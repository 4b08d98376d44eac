#pragma once

#include <string_view>

namespace lumen {

/// Whether a file name that a server or a file supplied may name a file that the game keeps for it, in the
/// data folder or a folder of it: not empty nor long, with no control character, no folder separator, no "."
/// or ".." step and no leading dot, and none of the game's own files or folders. The one rule for every such
/// name.
bool IsPlainFileName(std::string_view name);

/// The same, for a creative kept beside the game's own files: it must also end as a picture or a video does,
/// so that it cannot be taken for a file of another kind.
bool IsCreativeFileName(std::string_view name);

}  // namespace lumen
