/*
 * Keeps the open panels in one shared PanelStack, which OnShow pushes to and OnHide pops from. The
 * queries look at the same entries, and ClearStack drops them without calling OnHide on the
 * panels.
 */
#include "lobby/panels/BasePanel.h"

#include "engine/Engine.h"

namespace lumen {
namespace {

struct PanelStack {
    struct Entry {
        // A living panel answers with its present kind, even if that changed after it was pushed.
        // Once it is destroyed, the kind noted at the push stands in.
        PanelType Kind() const { return panel ? panel->panelType : kindWhenShown; }

        Ref<BasePanel> panel;
        PanelType kindWhenShown;
    };

    bool IsHeldByTutorial() const { return !entries.empty() && entries.back().Kind() == PanelType::Tutorial; }

    std::vector<Entry> entries;
};

PanelStack& CurrentUI() {
    return Use<PanelStack>();
}

}  // namespace

void BasePanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("PanelType", &BasePanel::panelType);
    d.Handler("OnHide", &BasePanel::OnHide);
}

void BasePanel::OnShow(PanelType kind) {
    if (kind != PanelType::none) panelType = kind;
    // Under a tutorial the panel opens without an entry, although its kind has already been
    // updated.
    if (!CurrentUI().IsHeldByTutorial()) CurrentUI().entries.push_back({this, panelType});
}

void BasePanel::OnHide() {
    PanelStack& stack = CurrentUI();
    // With setting below Tutorial on the stack, a closing setting panel leaves both entries in
    // place; only a panel of the Tutorial kind can pop then. The empty test also protects
    // pop_back, which is undefined on an empty vector.
    if (stack.entries.empty() || (stack.IsHeldByTutorial() && panelType != PanelType::Tutorial)) return;
    stack.entries.pop_back();
}

bool BasePanel::IsShowing(PanelType kind) {
    return std::ranges::any_of(CurrentUI().entries,
                               [kind](const auto& entry) { return entry.Kind() == kind; });
}

BasePanel* BasePanel::GetCurrentBasePanel() {
    const auto& entries = CurrentUI().entries;
    return entries.empty() ? nullptr : entries.back().panel.Get();
}

void BasePanel::ClearStack() {
    CurrentUI().entries.clear();
}

}  // namespace lumen
