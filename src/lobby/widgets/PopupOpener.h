#pragma once

#include "engine/content/Description.h"

namespace lumen {

class MessagePopup;

/// Lets a button open a popup that runs by itself, one copy at a time.
class PopupOpener : public Component {
public:
    static void Describe(Description& d);

    void Open();

private:
    Template<> popup;
    Ref<Object> copy;
};

/// Lets a button explain its object in a speech bubble.
class RemarkOpener : public Component {
public:
    static void Describe(Description& d);

    void Open() const;

private:
    Template<MessagePopup> popup;
    TextKey key;
};

}  // namespace lumen
