/*
 * Collects the visit numbers of one station and writes them on its label, which is active from the
 * first number shown until the tag is hidden.
 */
#include "level/staff/CommandIndexTag.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "foundation/util/Search.h"

namespace lumen {

void CommandIndexTag::Describe(Description& d) {
    Component::Describe(d);
    d.Field("indexTag", &CommandIndexTag::indexTag);
}

void CommandIndexTag::ShowTag(int tagContent) {
    Owner().SetActive(true);
    // A number already listed is not repeated: 1, 3 and 3 again read "1+3".
    if (!Contains(tagContents, tagContent)) tagContents.push_back(tagContent);
    indexTag->SetText(fmt::to_string(fmt::join(tagContents, "+")));
}

void CommandIndexTag::HideTag() {
    tagContents.clear();
    indexTag->SetText("");
    Owner().SetActive(false);
}

}  // namespace lumen
