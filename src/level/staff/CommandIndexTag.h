#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class Text;

/// Shows over a station which of the assistant's coming visits are its own, as "1+3".
class CommandIndexTag : public Component {
public:
    static void Describe(Description& d);

    void ShowTag(int tagContent);
    /// Forgets the numbers; the label keeps them until the next is shown.
    void ResetTag() { tagContents.clear(); }
    void HideTag();

private:
    Ref<Text> indexTag;
    std::vector<int> tagContents;
};

}  // namespace lumen
