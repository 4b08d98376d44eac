/*
 * Plays the pictures of a video file by decoding them with FFmpeg and converting the ones that are
 * due to RGBA, in a Picture that Play hands to the target's sprite. Play opens a new Decoder and
 * shows the first frame; from then on OnAnimate advances a clock in real time and has the decoder
 * catch up with it. When no further frame can be had, the player stops and raises onFinished.
 * Decoding only goes forward, so showing a film again takes another Play. A count shared by all
 * players answers AnyPlaying.
 */
#include "engine/media/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/content/Description.h"
#include "engine/core/Log.h"
#include "engine/draw/Image.h"
#include "engine/system/LateLibrary.h"

namespace lumen {
namespace {

// 9,437,184 pixels, the largest frame the decoder accepts, which bounds the memory a file can ask
// for.
constexpr int64_t mostPixels = int64_t{4096} * 2304;
constexpr double fallbackFrameLength = 1.0 / 30;

/// The video libraries bring in more than a hundred others, which would slow every start of the game by a
/// tenth of a second; so they are opened when the first film plays, of the versions the game was built with.
struct VideoLibraries {
// The first word of each entry must be the name of a local variable in FindAll, the library that
// the call is looked up in.
#define LUMEN_VIDEO_CALLS(CALL)                  \
    CALL(avutil, av_dict_free)                   \
    CALL(avutil, av_dict_set)                    \
    CALL(avutil, av_frame_alloc)                 \
    CALL(avutil, av_frame_free)                  \
    CALL(avutil, av_log_set_level)               \
    CALL(avcodec, av_packet_alloc)               \
    CALL(avcodec, av_packet_free)                \
    CALL(avcodec, av_packet_unref)               \
    CALL(avcodec, avcodec_alloc_context3)        \
    CALL(avcodec, avcodec_free_context)          \
    CALL(avcodec, avcodec_open2)                 \
    CALL(avcodec, avcodec_parameters_to_context) \
    CALL(avcodec, avcodec_receive_frame)         \
    CALL(avcodec, avcodec_send_packet)           \
    CALL(avformat, av_find_best_stream)          \
    CALL(avformat, av_read_frame)                \
    CALL(avformat, avformat_close_input)         \
    CALL(avformat, avformat_find_stream_info)    \
    CALL(avformat, avformat_open_input)          \
    CALL(swscale, sws_freeContext)               \
    CALL(swscale, sws_getCachedContext)          \
    CALL(swscale, sws_scale)
// A name cannot be put in brackets where it declares a member.
#define LUMEN_VIDEO_POINTER(library, call) \
    decltype(&::call) call = nullptr;  // NOLINT(bugprone-macro-parentheses)
    LUMEN_VIDEO_CALLS(LUMEN_VIDEO_POINTER)
#undef LUMEN_VIDEO_POINTER

    static bool FindAll(VideoLibraries& libraries) {
        const std::string loss = "Films cannot play";
        // The major version comes from the headers compiled against: this code reads FFmpeg's
        // structs directly, and their layout may differ in another major version.
        const LateLibrary avutil(fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR), loss);
        const LateLibrary avcodec(fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR), loss);
        const LateLibrary avformat(fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR), loss);
        const LateLibrary swscale(fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR), loss);
        if (!avutil || !avcodec || !avformat || !swscale) return false;
        bool complete = true;
#define LUMEN_VIDEO_FIND(library, call) complete = (library).Find(libraries.call, #call) && complete;
        LUMEN_VIDEO_CALLS(LUMEN_VIDEO_FIND)
#undef LUMEN_VIDEO_FIND
        return complete;
    }
};
#undef LUMEN_VIDEO_CALLS

}  // namespace

// Owns what FFmpeg allocates for one film. Open must have succeeded before Length or Seek is
// called, as they use the `file` and `codec` it sets up.
class VideoPlayer::Decoder {
public:
    explicit Decoder(const VideoLibraries& libraries) : av(libraries) {}

    // Also runs after an Open that failed halfway: FFmpeg's free functions accept null, which is
    // what the members not yet reached still hold.
    ~Decoder() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&file);
    }

    bool Open(const std::string& path) {
        av.av_log_set_level(AV_LOG_QUIET);
        // The file comes from outside: as a playlist it could otherwise name other files or addresses.
        AVDictionary* options = nullptr;
        av.av_dict_set(&options, "protocol_whitelist", "file", 0);
        av.av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,yuv4mpegpipe", 0);
        // The "file:" prefix keeps a path with a colon in it from being read as another protocol.
        const int opened = av.avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
        // Opening leaves the entries it did not use in the dictionary, so it is freed whether or
        // not that worked.
        av.av_dict_free(&options);
        if (opened < 0 || av.avformat_find_stream_info(file, nullptr) < 0) return false;

        const AVCodec* kind = nullptr;
        streamIndex = av.av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (streamIndex < 0) return false;
        const AVStream& stream = *file->streams[streamIndex];
        const double rate = av_q2d(stream.avg_frame_rate);
        // An unknown rate of 0/0 becomes NaN, which fails both comparisons and leaves the fallback
        // in place. A rate of 25 gives 0.04 seconds.
        if (rate >= 1 && rate <= 240) frameLength = 1 / rate;
        codec = av.avcodec_alloc_context3(kind);
        // Set before the decoder is opened, so that the limit holds from the first size it sees.
        codec->max_pixels = mostPixels;
        return av.avcodec_parameters_to_context(codec, stream.codecpar) >= 0 &&
               av.avcodec_open2(codec, kind, nullptr) >= 0;
    }

    double Length() const {
        // FFmpeg counts the duration in microseconds: 2,500,000 is 2.5 seconds. An unknown one is
        // negative and gives 0.
        return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
    }

    /// Decodes up to the frame that is due, into the picture. False when the video is over.
    bool Seek(double seconds) {
        bool isNew = false;
        // At 25 frames a second, Seek(0) decodes one frame, shown until 0.04. Seek(0.03) then does
        // nothing, and Seek(0.1) decodes two, up to 0.12, of which only the second is converted.
        // The end is noticed only when a further frame is due, so the last one is shown for its
        // full time.
        for (; shownUntil <= seconds; shownUntil += frameLength) {
            if (!DecodeNext()) return false;
            isNew = true;
        }
        return !isNew || Convert();
    }

    // Later frames are written into this same Picture and raise its revision, so Play sets the
    // sprite only once.
    std::shared_ptr<Picture> picture = std::make_shared<Picture>();

private:
    bool DecodeNext() {
        int result = 0;
        // EAGAIN means the decoder needs more input before it can give a frame. Packets of other
        // streams, such as sound, are read and skipped. When the file has no more, a null packet
        // makes the decoder give up the frames it still holds; after those it reports the end,
        // which is negative and returns false.
        while ((result = av.avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) {
            const bool hasPacket = av.av_read_frame(file, packet) >= 0;
            const bool isOurs = !hasPacket || packet->stream_index == streamIndex;
            const int sent = isOurs ? av.avcodec_send_packet(codec, hasPacket ? packet : nullptr) : 0;
            // Each read puts a new reference into the same packet, so the old one is released
            // first, sent or not.
            av.av_packet_unref(packet);
            if (sent < 0) return false;
        }
        return result >= 0;
    }

    bool Convert() {
        const int width = frame->width, height = frame->height;
        // Reuses the scaler while size and format stay the same and frees it when they change, so
        // the result has to replace the old pointer.
        scaler =
            av.sws_getCachedContext(scaler, width, height, static_cast<AVPixelFormat>(frame->format), width,
                                    height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        // The scaler writes whole vectors, so it needs a little room after the last row.
        constexpr size_t slack = 64;
        Bitmap& bitmap = picture->bitmap.emplace(width, height);
        bitmap.pixels.resize(bitmap.pixels.size() + slack);
        uint8_t* const planes[4] = {bitmap.pixels.data()};
        // Four bytes a pixel with no padding between rows: a width of 1920 gives 7680.
        const int strides[4] = {width * 4};
        av.sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);
        // Cuts the extra room off again, so the bitmap holds exactly its width times its height.
        bitmap.pixels.resize(bitmap.pixels.size() - slack);
        picture->size = Vec2(width, height);
        ++picture->revision;
        return true;
    }

    // Must stay declared before `packet` and `frame`, whose initializers already call through it.
    const VideoLibraries& av;
    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    double frameLength = fallbackFrameLength;
    // The time at which the decoded frame gives way to the next; starting at 0, it makes Seek(0)
    // decode the first.
    double shownUntil = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() {
    // Takes a film that is still playing out of the shared count.
    Stop();
}

void VideoPlayer::Describe(Description& d) {
    Component::Describe(d);
    d.Field("target", &VideoPlayer::target);
    d.Field("onFinished", &VideoPlayer::onFinished);
}

namespace {

// The players that hold a decoder, paused ones included; Play and Stop keep it in step with
// `decoder`.
int playingFilms = 0;

}  // namespace

bool VideoPlayer::AnyPlaying() {
    return playingFilms > 0;
}

bool VideoPlayer::Play(const std::string& path) {
    // The film before ends here even if the new one turns out to be unreadable.
    Stop();
    const VideoLibraries* libraries = LateCalls<VideoLibraries>();
    auto opened = libraries ? std::make_unique<Decoder>(*libraries) : nullptr;
    time = length = 0;
    if (!opened || !opened->Open(path) || !opened->Seek(0)) {
        Log::Warning("Could not play the video {}", path);
        return false;
    }
    // Set only after the first frame was decoded, so IsPlaying is not true for a file that failed.
    decoder = std::move(opened);
    ++playingFilms;
    length = decoder->Length();
    target->sprite = Sprite(decoder->picture);
    return true;
}

void VideoPlayer::Stop() {
    // Stop may be called repeatedly or with nothing playing, so only an actual decoder is counted
    // down.
    if (decoder) --playingFilms;
    decoder.reset();
}

void VideoPlayer::OnAnimate() {
    if (!decoder || isPaused) return;
    // The step is capped, so after a long stall the film goes on near where it was instead of
    // racing through the time missed.
    time += std::fmin(RealDeltaTime(), Clock::longestFrame);
    if (decoder->Seek(time)) return;
    // Stopping comes before the event, so a handler may call Play for the next film without having
    // it stopped here.
    Stop();
    onFinished();
}

}  // namespace lumen
