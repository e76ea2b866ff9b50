/*
 * Builds sound files in memory for the audio tests, so no binary samples need to be kept. One
 * function runs a sine tone through the Vorbis encoder and collects the Ogg pages; the other
 * writes a WAV header and the same tone as 16-bit samples. Both take their samples from one tone
 * function and append to a byte vector.
 */
#include "tests/platform/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

// A 440 Hz sine at a quarter of full scale, which keeps well clear of clipping.
float Tone(long frame, long rate) { return 0.25f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * frame / rate)); }

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

void PutText(std::vector<uint8_t>& out, const char* text) {
    for (; *text; ++text) out.push_back(static_cast<uint8_t>(*text));
}

// Writes the low byte first, as WAV requires: the value 16 in four bytes becomes 10 00 00 00.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeOggTone(int channels, long rate, long frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        // The library's structures have no destructors, so this one is cleared by hand before
        // throwing.
        vorbis_info_clear(&vi);
        throw std::runtime_error("the encoder takes no such format");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    // A Vorbis stream must begin with these three packets in this order. Flushing them right away
    // ends their page, so that the sound data starts on a fresh one.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) Append(out, page);

    if (frames > 0) {
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(frames));
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) buffer[c][f] = Tone(f, rate);
        vorbis_analysis_wrote(&vd, static_cast<int>(frames));
    }
    // Writing zero frames tells the encoder that the input has ended. Without it the last blocks
    // would stay inside and no page would carry the end mark that stops the loops below.
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    ogg_packet packet;
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (!eos && vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (!eos && ogg_stream_pageout(&os, &page)) {
                Append(out, page);
                eos = ogg_page_eos(&page) != 0;
            }
        }
    }
    while (ogg_stream_flush(&os, &page)) Append(out, page);
    ogg_stream_clear(&os);
    // The block refers to the encoder state, and that to the info, so they are cleared in this
    // order.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<uint8_t> EncodeWavTone(int channels, long rate, long frames) {
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put(out, 36 + data, 4);
    PutText(out, "WAVEfmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second; one channel at 22050 Hz gives 44100.
    Put(out, static_cast<uint32_t>(rate * channels * 2), 4);
    Put(out, static_cast<uint32_t>(channels * 2), 2);
    Put(out, 16, 2);
    PutText(out, "data");
    Put(out, data, 4);
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            Put(out, static_cast<uint16_t>(static_cast<int16_t>(Tone(f, rate) * 32767)), 2);
    return out;
}

}  // namespace testsupport
