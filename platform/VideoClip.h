#pragma once
// Video files in the terms of the logo clip player: a decoder opens a clip, which hands out its
// pictures one by one as 16-bit pixels with the time each is due, and its sound track decoded whole.
// The program installs a back-end (platform_clip_av, over libavformat and libavcodec); until then
// the null back-end opens nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// How opening a clip ended.
enum class ClipOpen {
    Ok,
    NoDecoder,  // no decoder is installed
    NoMemory,   // the decoder could not set itself up
    NoFile,     // missing, unreadable, or no container the decoder knows
    NoVideo,    // no picture stream, or none the decoder can decode
    NoAudio,    // a sound track the decoder cannot decode
};

enum class ClipStep {
    Frame,   // a picture was written
    End,     // the clip has no more pictures
    Failed,  // the clip's data is damaged
};

// The sound track: interleaved 16-bit samples.
struct ClipSound {
    std::vector<int16_t> samples;
    int channels = 0;  // 1 or 2
    int rate = 0;
};

// The most sound a clip may decode to (bytes), as for music files.
constexpr size_t kMaxClipSoundBytes = 256u << 20;

class VideoClip {
public:
    virtual ~VideoClip() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Decodes the next picture into Width() x Height() pixels whose rows lie pitchBytes apart, in
    // the layout asked for at opening; timeMs is when it is due, from the clip's start.
    virtual ClipStep NextFrame(uint16_t* pixels, int pitchBytes, uint32_t* timeMs) = 0;
    // The whole sound track; false when the clip has none (or it decodes to nothing).
    virtual bool TakeSound(ClipSound& sound) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual const char* Name() const = 0;
    // Opens the file (a game path) for pictures in pixelFormat (1 = 5-6-5, 2 = 5-5-5). Null and the
    // reason when it fails.
    virtual std::unique_ptr<VideoClip> Open(const char* file, int pixelFormat, ClipOpen* result) = 0;
};

// The installed back-end, the null one when none is.
VideoDecoder& GetVideoDecoder();
// Installs a back-end (an empty pointer puts the null one back).
void InstallVideoDecoder(std::unique_ptr<VideoDecoder> decoder);
std::unique_ptr<VideoDecoder> MakeNullVideoDecoder();

}  // namespace platform
