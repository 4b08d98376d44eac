#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace lumen {
class ScrollView;
class Text;
}  // namespace lumen

namespace lumen::Zenq {

/// Shows the samples' last log lines on screen, so that what a call did can be read without a terminal. The
/// newest line stays in view unless the reader has scrolled back.
class SampleConsole : public Component {
public:
    static void Describe(Description& d);

    /// To the log, and to every console.
    static void Write(Log::Level level, const std::string& line);
    static void Info(const std::string& line) { Write(Log::Level::Info, line); }
    static void Error(const std::string& line) { Write(Log::Level::Error, line); }

private:
    void OnUpdate() override;

    Ref<Text> lines;
    Ref<ScrollView> view;
    int shown = 0;
};

}  // namespace lumen::Zenq
