#pragma once

#include "engine/content/Template.h"

namespace lumen {

/// Lets a button open a popup that runs by itself, one copy at a time.
class PopupOpener : public Component {
public:
    static void Describe(Description& d);

    void Open();

private:
    Template<> popup;
    Ref<Object> copy;
};

}  // namespace lumen
