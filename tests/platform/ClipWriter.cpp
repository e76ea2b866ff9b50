/*
 * Encodes a ClipSpec into an AVI file through libavcodec and libavformat. WriteClip opens an
 * encoder and a stream for each track, writes the header, sends the pictures and then the tone,
 * and finishes with the trailer. Each encoder is drained with a null frame after its last real
 * one, since it may hold packets back until then. Writer owns the libav objects, so a return at
 * any step frees what exists so far.
 */
#include "tests/platform/ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <filesystem>

namespace testsupport {
namespace {

struct Writer {
    AVFormatContext* out = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    // Both streams belong to out and go with it, so the destructor does not free them.
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    // One packet and one frame serve every call. Either allocation can fail, which WriteClip
    // checks first.
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    ~Writer() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&sound);
        if (out) {
            // avformat_free_context does not close the file, so pb is closed while out still
            // exists.
            if (out->pb) avio_closep(&out->pb);
            avformat_free_context(out);
        }
    }

    // Sends the frame (null: the end) and writes what comes out.
    bool Encode(AVCodecContext* c, AVStream* s, AVFrame* f) {
        if (avcodec_send_frame(c, f) < 0) return false;
        // One frame can yield no packet or several. EAGAIN means the encoder wants more input and
        // EOF that it is drained; both end the loop as success.
        for (;;) {
            const int got = avcodec_receive_packet(c, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return false;
            // The muxer may change a stream's time base when the header is written, so times are
            // converted from the encoder's units to the stream's.
            av_packet_rescale_ts(packet, c->time_base, s->time_base);
            packet->stream_index = s->index;
            // This call takes over the packet's reference and leaves it blank, ready for the next
            // receive.
            if (av_interleaved_write_frame(out, packet) < 0) return false;
        }
    }
};

AVCodecContext* OpenEncoder(AVCodecID id, AVFormatContext* out, AVStream** stream,
                            void (*setUp)(AVCodecContext*, const ClipSpec&), const ClipSpec& spec) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    *stream = avformat_new_stream(out, nullptr);
    if (!c || !*stream) return c;
    // Size, format and time base must be set before avcodec_open2, and so must the global header
    // flag. The stream's parameters are copied after opening, because the encoder fills in some
    // itself.
    setUp(c, spec);
    if (out->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0 || avcodec_parameters_from_context((*stream)->codecpar, c) < 0) {
        avcodec_free_context(&c);
        return nullptr;
    }
    (*stream)->time_base = c->time_base;
    return c;
}

}  // namespace

bool WriteClip(const std::string& path, const ClipSpec& spec) {
    Writer w;
    if (!w.packet || !w.frame) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (avformat_alloc_output_context2(&w.out, nullptr, "avi", path.c_str()) < 0) return false;
    w.video = OpenEncoder(AV_CODEC_ID_FFV1, w.out, &w.videoStream, [](AVCodecContext* c, const ClipSpec& s) {
        c->width = s.width;
        c->height = s.height;
        c->pix_fmt = AV_PIX_FMT_BGR0;
        // One tick per picture, so a picture's pts is simply its index.
        c->time_base = AVRational{1, s.framesPerSecond};
        c->thread_count = 1;
    }, spec);
    if (!w.video) return false;
    if (spec.soundChannels > 0) {
        w.sound = OpenEncoder(AV_CODEC_ID_PCM_S16LE, w.out, &w.soundStream, [](AVCodecContext* c, const ClipSpec& s) {
            c->sample_fmt = AV_SAMPLE_FMT_S16;
            c->sample_rate = s.soundRate;
            av_channel_layout_default(&c->ch_layout, s.soundChannels);
            c->time_base = AVRational{1, s.soundRate};
        }, spec);
        if (!w.sound) return false;
    }
    // The file is first created here, so an encoder that fails to open leaves none behind. The
    // header comes next and needs both streams to exist already.
    if (avio_open(&w.out->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(w.out, nullptr) < 0) return false;

    for (size_t i = 0; i < spec.top.size(); ++i) {
        // Drops the last picture's buffer, which the encoder may still hold, and clears the
        // fields; av_frame_get_buffer needs format and size set again.
        av_frame_unref(w.frame);
        w.frame->format = AV_PIX_FMT_BGR0;
        w.frame->width = spec.width;
        w.frame->height = spec.height;
        if (av_frame_get_buffer(w.frame, 0) < 0) return false;
        for (int y = 0; y < spec.height; ++y) {
            // With 8 rows, rows 0 to 3 take the top colour and 4 to 7 the bottom; an odd height
            // gives the extra row to the bottom.
            const ClipRgb& c = y < spec.height / 2 ? spec.top[i] : spec.bottom;
            // Rows can be padded, so each is found through linesize and not width * 4.
            uint8_t* row = w.frame->data[0] + static_cast<ptrdiff_t>(y) * w.frame->linesize[0];
            for (int x = 0; x < spec.width; ++x) {
                row[4 * x] = c.b;
                row[4 * x + 1] = c.g;
                row[4 * x + 2] = c.r;
                row[4 * x + 3] = 0;
            }
        }
        w.frame->pts = static_cast<int64_t>(i);
        if (!w.Encode(w.video, w.videoStream, w.frame)) return false;
    }
    if (!w.Encode(w.video, w.videoStream, nullptr)) return false;

    // Three pictures at 25 a second and 8000 Hz make 3 * 8000 / 25 = 960 sample frames, which fit
    // one block.
    if (w.sound) {
        // a quiet tone as long as the pictures, in blocks of 1,024 sample frames
        const int64_t total = static_cast<int64_t>(spec.top.size()) * spec.soundRate / spec.framesPerSecond;
        for (int64_t at = 0; at < total; at += 1024) {
            av_frame_unref(w.frame);
            w.frame->format = AV_SAMPLE_FMT_S16;
            w.frame->sample_rate = spec.soundRate;
            // The last block takes what is left: 2500 would go as 1024, 1024 and 452.
            w.frame->nb_samples = static_cast<int>(std::min<int64_t>(1024, total - at));
            if (av_channel_layout_copy(&w.frame->ch_layout, &w.sound->ch_layout) < 0) return false;
            if (av_frame_get_buffer(w.frame, 0) < 0) return false;
            auto* samples = reinterpret_cast<int16_t*>(w.frame->data[0]);
            // The angle uses at + n, so the wave runs on without a jump from block to block. Every
            // channel gets the same value.
            for (int n = 0; n < w.frame->nb_samples; ++n)
                for (int ch = 0; ch < spec.soundChannels; ++ch)
                    samples[n * spec.soundChannels + ch] = static_cast<int16_t>(
                        2000 * std::sin(2 * M_PI * 440 * static_cast<double>(at + n) / spec.soundRate));
            w.frame->pts = at;
            if (!w.Encode(w.sound, w.soundStream, w.frame)) return false;
        }
        if (!w.Encode(w.sound, w.soundStream, nullptr)) return false;
    }
    // Writes out packets still queued and completes the file, which is then closed as w goes out
    // of scope.
    return av_write_trailer(w.out) == 0;
}

}  // namespace testsupport
