/*
 * Opens a video file with libavformat, decodes its first picture stream frame by frame into 16-bit
 * pixels, and decodes its first sound stream whole into 16-bit samples. The decoder's Open checks
 * the file, the picture codec and the sound codec, then moves the open format and codec into a
 * clip. NextFrame only moves forward through that format, while TakeSound opens the same path
 * again, so the two can be called in either order. Both pull frames through DecodeNext, which
 * feeds packets to a codec and drains it at the end. The libav objects sit in unique_ptrs with
 * their own deleters, so an early return frees them.
 */
#include "platform/AvVideoClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string>

#include "platform/Paths.h"

namespace platform {
namespace {

constexpr int kMaxSide = 16384;  // as the game's surfaces

// The libav call takes the address of the pointer and nulls it; here that touches the deleter's
// own copy, as unique_ptr has already let go of its pointer.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

Format OpenFormat(const std::string& path) {
    AVFormatContext* raw = nullptr;
    // On failure libavformat frees the context itself, so `raw` is owned only from the next line
    // on.
    if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) != 0) return nullptr;
    Format f(raw);
    // Reads ahead to fill in stream details that the file header may lack, such as size and frame
    // rate. The packets it reads are kept and still come out of av_read_frame.
    if (avformat_find_stream_info(f.get(), nullptr) < 0) return nullptr;
    return f;
}

// The decoder of the stream; null when there is none or it will not open.
Codec OpenCodec(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    Codec c(avcodec_alloc_context3(codec));
    // The copied parameters include the codec's extra header data, which many decoders need before
    // they can open.
    if (!c || avcodec_parameters_to_context(c.get(), stream->codecpar) < 0) return nullptr;
    // Must be set before avcodec_open2. With one thread the decoder does not hold back frames for
    // parallel decoding.
    c->thread_count = 1;
    if (avcodec_open2(c.get(), codec, nullptr) != 0) return nullptr;
    return c;
}

// Gives the index of the first stream of the type, or -1. Callers must test the sign before
// indexing the stream array.
int FindStream(const AVFormatContext* f, AVMediaType type) {
    for (unsigned i = 0; i < f->nb_streams; ++i)
        if (f->streams[i]->codecpar->codec_type == type) return static_cast<int>(i);
    return -1;
}

// Sends the stream's packets to its decoder until a frame comes out; false at the end or on damage
// (*damaged tells which).
bool DecodeNext(AVFormatContext* f, int stream, AVCodecContext* c, AVPacket* packet, AVFrame* frame,
                bool& flushed, bool* damaged) {
    *damaged = false;
    for (;;) {
        // Asked before a new packet is read, because one packet can yield several frames and those
        // must be taken first.
        const int got = avcodec_receive_frame(c, frame);
        if (got == 0) return true;
        if (got == AVERROR_EOF) return false;
        if (got != AVERROR(EAGAIN)) {
            *damaged = true;
            return false;
        }
        // The decoder wants more input, but the file has none left, so this counts as the end.
        if (flushed) return false;
        const int read = av_read_frame(f, packet);
        // A read error is handled like the end of the file: the frames still inside the decoder
        // come out before the caller sees the end.
        if (read < 0) {
            flushed = true;
            avcodec_send_packet(c, nullptr);  // drains what the decoder holds
            continue;
        }
        if (packet->stream_index == stream) {
            const int sent = avcodec_send_packet(c, packet);
            // A packet with invalid data is passed over and decoding goes on with the next one;
            // other errors, EAGAIN aside, stop it as damage.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                av_packet_unref(packet);
                *damaged = true;
                return false;
            }
        }
        // Each packet read holds a reference, including those of other streams, and must release
        // it before the packet is filled again.
        av_packet_unref(packet);
    }
}

// One open clip. The reading position, the decoder's state, m_flushed and the time of the last
// picture advance together with NextFrame and are never rewound.
class AvClip final : public VideoClip {
public:
    AvClip(std::string path, Format format, int stream, Codec codec, int pixelFormat, bool hasSound)
        : m_path(std::move(path)), m_format(std::move(format)), m_stream(stream), m_codec(std::move(codec)),
          m_target(pixelFormat == 2 ? AV_PIX_FMT_RGB555LE : AV_PIX_FMT_RGB565LE), m_hasSound(hasSound),
          m_packet(av_packet_alloc()), m_frame(av_frame_alloc()) {}

    // The constructor cannot report a failed allocation, so Open asks here before it hands the
    // clip out.
    bool Ready() const { return m_packet && m_frame; }
    int Width() const override { return m_codec->width; }
    int Height() const override { return m_codec->height; }

    ClipStep NextFrame(uint16_t* pixels, int pitchBytes, uint32_t* timeMs) override {
        *timeMs = 0;
        // A row needs two bytes a pixel: a clip 640 wide needs a pitch of at least 1280.
        if (!pixels || pitchBytes < Width() * 2) return ClipStep::Failed;
        bool damaged = false;
        if (!DecodeNext(m_format.get(), m_stream, m_codec.get(), m_packet.get(), m_frame.get(), m_flushed, &damaged))
            return damaged ? ClipStep::Failed : ClipStep::End;
        AVFrame* fr = m_frame.get();
        // a picture of another size than the stream announced would not fit the caller's pixels
        if (fr->width != Width() || fr->height != Height()) return ClipStep::Failed;
        // sws_getCachedContext either returns the context it was given or frees it and makes
        // another. The unique_ptr must therefore release it first, or reset would free it a second
        // time or free the one still in use. Source and target sizes are equal by now, so only the
        // pixel format changes.
        m_scale.reset(sws_getCachedContext(m_scale.release(), fr->width, fr->height,
                                           static_cast<AVPixelFormat>(fr->format), Width(), Height(), m_target,
                                           SWS_POINT, nullptr, nullptr, nullptr));
        if (!m_scale) return ClipStep::Failed;
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(pixels), nullptr, nullptr, nullptr};
        const int dstPitch[4] = {pitchBytes, 0, 0, 0};
        // The return value is the number of rows written; fewer than the full height means an
        // incomplete picture.
        if (sws_scale(m_scale.get(), fr->data, fr->linesize, 0, fr->height, dst, dstPitch) != Height())
            return ClipStep::Failed;
        *timeMs = FrameTime(fr);
        av_frame_unref(fr);
        // Counted after FrameTime, which takes a count of 0 as the sign of the first picture.
        ++m_frames;
        return ClipStep::Frame;
    }

    bool TakeSound(ClipSound& sound) override {
        sound = ClipSound();
        if (!m_hasSound) return false;
        // a second reading of the file, so that the pictures' reading keeps its place
        Format f = OpenFormat(m_path);
        const int stream = f ? FindStream(f.get(), AVMEDIA_TYPE_AUDIO) : -1;
        if (stream < 0) return false;
        Codec c = OpenCodec(f->streams[stream]);
        if (!c || c->sample_rate <= 0 || c->ch_layout.nb_channels <= 0) return false;
        // Mono stays mono; anything wider is mixed down to stereo, so 5.1 sound gives 2 channels.
        const int channels = c->ch_layout.nb_channels >= 2 ? 2 : 1;
        AVChannelLayout out;
        av_channel_layout_default(&out, channels);
        SwrContext* raw = nullptr;
        // The input and output rates are the same, so the resampler changes just the channel
        // layout and the sample format.
        if (swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_S16, c->sample_rate, &c->ch_layout, c->sample_fmt,
                                c->sample_rate, 0, nullptr) < 0)
            return false;
        std::unique_ptr<SwrContext, ResampleFreer> resample(raw);
        if (swr_init(resample.get()) < 0) return false;
        Packet packet(av_packet_alloc());
        Frame frame(av_frame_alloc());
        if (!packet || !frame) return false;
        bool flushed = false, damaged = false;
        // Counted in single 16-bit values over both channels, as sound.samples.size() is.
        const size_t limit = kMaxClipSoundBytes / sizeof(int16_t);
        while (DecodeNext(f.get(), stream, c.get(), packet.get(), frame.get(), flushed, &damaged)) {
            // An upper bound in samples per channel. The vector grows by this much and is cut back
            // to what was made: with room for 1024 in stereo it grows by 2048 values, and if 1000
            // are made it keeps 2000.
            const int room = swr_get_out_samples(resample.get(), frame->nb_samples);
            if (room < 0) break;
            const size_t at = sound.samples.size();
            if (at + static_cast<size_t>(room) * channels > limit) break;  // the rest is cut off
            sound.samples.resize(at + static_cast<size_t>(room) * channels);
            uint8_t* dst = reinterpret_cast<uint8_t*>(sound.samples.data() + at);
            const int made = swr_convert(resample.get(), &dst, room, const_cast<const uint8_t**>(frame->extended_data),
                                         frame->nb_samples);
            sound.samples.resize(at + static_cast<size_t>(std::max(made, 0)) * channels);
            av_frame_unref(frame.get());
            if (made < 0) break;
        }
        // Damage part way is no failure: what was decoded before it is kept, and false means that
        // no sample came out.
        if (sound.samples.empty()) return false;
        sound.channels = channels;
        sound.rate = c->sample_rate;
        return true;
    }

private:
    uint32_t FrameTime(const AVFrame* fr) {
        const AVStream* s = m_format->streams[m_stream];
        int64_t pts = fr->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) {
            // without stamps, one picture at the stream's rate after the last
            const AVRational rate = av_guess_frame_rate(m_format.get(), const_cast<AVStream*>(s), nullptr);
            // The length of one picture in milliseconds: at 25/1 it is 1000 * 1 / 25 = 40, at
            // 30000/1001 it rounds to 33. An unknown rate also takes 40.
            const int64_t step = rate.num > 0 && rate.den > 0 ? av_rescale(1000, rate.den, rate.num) : 40;
            m_lastMs = m_frames == 0 ? 0 : m_lastMs + step;
            return static_cast<uint32_t>(m_lastMs);
        }
        // Some files start their stamps above zero; subtracting the start makes the first
        // picture's time about 0. With a time base of 1/90000, a stamp of 93600 and a start of
        // 90000 give 3600 ticks, or 40 ms.
        if (s->start_time != AV_NOPTS_VALUE) pts -= s->start_time;
        const int64_t ms = av_rescale_q(pts, s->time_base, AVRational{1, 1000});
        // Kept for the next picture too, which counts on from here if it has no stamp. The lower
        // bound stops a stamp before the start from wrapping to a huge unsigned time.
        m_lastMs = std::clamp<int64_t>(ms, 0, INT32_MAX);
        return static_cast<uint32_t>(m_lastMs);
    }

    // Kept for TakeSound, which opens the file a second time.
    std::string m_path;
    Format m_format;
    int m_stream;
    Codec m_codec;
    AVPixelFormat m_target;
    bool m_hasSound;
    Packet m_packet;
    Frame m_frame;
    std::unique_ptr<SwsContext, ScaleFreer> m_scale;
    // Set once the file has run out and never cleared, so calls of NextFrame after the end do not
    // read again.
    bool m_flushed = false;
    int64_t m_frames = 0;
    int64_t m_lastMs = 0;
};

class AvVideoDecoder final : public VideoDecoder {
public:
    // The log level is global to libav, so this silences its messages for the whole process.
    AvVideoDecoder() { av_log_set_level(AV_LOG_QUIET); }  // failures are told through the results
    const char* Name() const override { return "libav"; }

    // *result is set before each stage to the failure that stage can end in, so the early returns
    // need not set it.
    std::unique_ptr<VideoClip> Open(const char* file, int pixelFormat, ClipOpen* result) override {
        *result = ClipOpen::NoFile;
        if (!file || !*file || !FileExists(file) || IsDirectory(file)) return nullptr;
        std::string path = ResolvePath(file);
        Format f = OpenFormat(path);
        if (!f) return nullptr;
        *result = ClipOpen::NoVideo;
        const int video = FindStream(f.get(), AVMEDIA_TYPE_VIDEO);
        if (video < 0) return nullptr;
        Codec c = OpenCodec(f->streams[video]);
        if (!c || c->width < 1 || c->height < 1 || c->width > kMaxSide || c->height > kMaxSide) return nullptr;
        const int audio = FindStream(f.get(), AVMEDIA_TYPE_AUDIO);
        // The codec opened here is a trial and is freed at once; TakeSound opens its own. A clip
        // whose sound cannot be decoded is refused whole, while one without a sound stream opens.
        if (audio >= 0 && !OpenCodec(f->streams[audio])) {
            *result = ClipOpen::NoAudio;
            return nullptr;
        }
        // The path, format and codec move into the clip, so the local variables are empty from
        // here on.
        auto clip =
            std::make_unique<AvClip>(std::move(path), std::move(f), video, std::move(c), pixelFormat, audio >= 0);
        if (!clip->Ready()) {
            *result = ClipOpen::NoMemory;
            return nullptr;
        }
        *result = ClipOpen::Ok;
        return clip;
    }
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeAvVideoDecoder() { return std::make_unique<AvVideoDecoder>(); }

}  // namespace platform
