#include "samples/SampleConsole.h"

#include <deque>

#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace lumen::Zenq {
namespace {

constexpr size_t keptLines = 200;
/// Characters of a line that are shown; the log has the rest.
constexpr size_t shownLength = 96;
/// Pixels from the end within which the view still follows new lines.
constexpr float followSlack = 40;

struct Lines {
    std::deque<std::string> lines;
    int written = 0;
};

}  // namespace

void SampleConsole::Describe(Description& d) {
    Component::Describe(d);
    d.Field("lines", &SampleConsole::lines);
    d.Field("view", &SampleConsole::view);
}

void SampleConsole::Write(Log::Level level, const std::string& line) {
    Log::Write(level, line);
    Lines& all = Use<Lines>();
    all.lines.push_back(line.size() > shownLength ? line.substr(0, shownLength) + "..." : line);
    if (all.lines.size() > keptLines) all.lines.pop_front();
    ++all.written;
}

void SampleConsole::OnUpdate() {
    const Lines& all = Use<Lines>();
    if (all.written == shown) return;
    shown = all.written;
    // Near the end counts as at it, so that a line arriving during a small drag is not lost from view.
    const bool isFollowing = view->Range() - view->Position() * view->Range() < followSlack;
    lines->SetText(Join({all.lines.begin(), all.lines.end()}, "\n"));
    if (!isFollowing) return;
    lines->Owner().Parent()->Get<Layout>().Arrange();
    view->SetPosition(1);
}

}  // namespace lumen::Zenq
