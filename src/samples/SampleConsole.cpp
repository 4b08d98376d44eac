#include "samples/SampleConsole.h"

#include <deque>

#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"

namespace lumen::Zenq {
namespace {

constexpr size_t keptLines = 9;
/// Characters of a line that are shown; the log has the rest.
constexpr size_t shownLength = 96;

struct Lines {
    std::deque<std::string> lines;
    int written = 0;
};

}  // namespace

void SampleConsole::Describe(Description& d) {
    Component::Describe(d);
    d.Field("lines", &SampleConsole::lines);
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
    lines->SetText(Join({all.lines.begin(), all.lines.end()}, "\n"));
}

}  // namespace lumen::Zenq
