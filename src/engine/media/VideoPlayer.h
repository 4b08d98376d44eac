#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class Image;

/// Plays the pictures of a local video file into an `Image`, in real time.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    static void Describe(Description& d);

    /// Shows the first frame and plays on. False, and logged, when the file is not a video that can be read.
    bool Play(const std::string& path);
    void Stop();
    bool IsPlaying() const { return decoder != nullptr; }
    /// Whether any film is playing, which the window shows at its full rate.
    static bool AnyPlaying();

    /// Both in seconds.
    double Time() const { return time; }
    double Length() const { return length; }

    /// Holds the picture without ending.
    bool isPaused = false;
    /// Raised after the last frame, or where a damaged file breaks off.
    Event<> onFinished;

private:
    class Decoder;

    void OnDisable() override { Stop(); }
    void OnAnimate() override;

    Ref<Image> target;
    std::unique_ptr<Decoder> decoder;
    double time = 0;
    double length = 0;
};

}  // namespace lumen
