#include "engine/media/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/content/Description.h"
#include "engine/core/Log.h"
#include "engine/draw/Image.h"

namespace lumen {
namespace {

constexpr int64_t mostPixels = int64_t{4096} * 2304;
constexpr double fallbackFrameLength = 1.0 / 30;

}  // namespace

class VideoPlayer::Decoder {
public:
    ~Decoder() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }

    bool Open(const std::string& path) {
        av_log_set_level(AV_LOG_QUIET);
        // The file comes from outside: as a playlist it could otherwise name other files or addresses.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,yuv4mpegpipe", 0);
        const int opened = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
        av_dict_free(&options);
        if (opened < 0 || avformat_find_stream_info(file, nullptr) < 0) return false;

        const AVCodec* kind = nullptr;
        streamIndex = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (streamIndex < 0) return false;
        const AVStream& stream = *file->streams[streamIndex];
        const double rate = av_q2d(stream.avg_frame_rate);
        if (rate >= 1 && rate <= 240) frameLength = 1 / rate;
        codec = avcodec_alloc_context3(kind);
        codec->max_pixels = mostPixels;
        return avcodec_parameters_to_context(codec, stream.codecpar) >= 0 &&
               avcodec_open2(codec, kind, nullptr) >= 0;
    }

    double Length() const {
        return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
    }

    /// Decodes up to the frame that is due, into the picture. False when the video is over.
    bool Seek(double seconds) {
        bool isNew = false;
        for (; shownUntil <= seconds; shownUntil += frameLength) {
            if (!DecodeNext()) return false;
            isNew = true;
        }
        return !isNew || Convert();
    }

    std::shared_ptr<Picture> picture = std::make_shared<Picture>();

private:
    bool DecodeNext() {
        int result = 0;
        while ((result = avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) {
            const bool hasPacket = av_read_frame(file, packet) >= 0;
            const bool isOurs = !hasPacket || packet->stream_index == streamIndex;
            const int sent = isOurs ? avcodec_send_packet(codec, hasPacket ? packet : nullptr) : 0;
            av_packet_unref(packet);
            if (sent < 0) return false;
        }
        return result >= 0;
    }

    bool Convert() {
        const int width = frame->width, height = frame->height;
        scaler = sws_getCachedContext(scaler, width, height, static_cast<AVPixelFormat>(frame->format), width,
                                      height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        // The scaler writes whole vectors, so it needs a little room after the last row.
        constexpr size_t slack = 64;
        Bitmap& bitmap = picture->bitmap.emplace(width, height);
        bitmap.pixels.resize(bitmap.pixels.size() + slack);
        uint8_t* const planes[4] = {bitmap.pixels.data()};
        const int strides[4] = {width * 4};
        sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);
        bitmap.pixels.resize(bitmap.pixels.size() - slack);
        picture->size = Vec2(width, height);
        ++picture->revision;
        return true;
    }

    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    double frameLength = fallbackFrameLength;
    double shownUntil = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Description& d) {
    Component::Describe(d);
    d.Field("target", &VideoPlayer::target);
    d.Field("onFinished", &VideoPlayer::onFinished);
}

bool VideoPlayer::Play(const std::string& path) {
    decoder = std::make_unique<Decoder>();
    time = length = 0;
    if (!decoder->Open(path) || !decoder->Seek(0)) {
        Log::Warning("Could not play the video {}", path);
        Stop();
        return false;
    }
    length = decoder->Length();
    target->sprite = Sprite(decoder->picture);
    return true;
}

void VideoPlayer::Stop() {
    decoder.reset();
}

void VideoPlayer::OnAnimate() {
    if (!decoder || isPaused) return;
    time += std::fmin(RealDeltaTime(), Clock::longestFrame);
    if (decoder->Seek(time)) return;
    Stop();
    onFinished();
}

}  // namespace lumen
