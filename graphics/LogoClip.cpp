/*
 * Plays a video clip on the back buffer in a blocking loop, with its sound on a separate voice.
 * OpenLogoClip gets the decoder's stream and reports a failure itself, and ShowLogoClip then
 * decodes picture after picture into a work surface, waits until each is due, stretches it onto
 * the back buffer and flips. Picture times count from a clock read taken just after the sound
 * starts. The held state of the left button is checked before each picture and during each wait.
 */
#include "graphics/LogoClip.h"

#include <algorithm>

#include "NLib/Services.h"
#include "graphics/CGraphics.h"
#include "graphics/GraphicsHost.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/InputMethod.h"
#include "platform/VideoClip.h"

namespace {

// Captions and texts in code page 949.
constexpr char kCaption[] = "\xb7\xce\xb0\xed\xbd\xc7\xc6\xd0";             // logo failed
constexpr char kOpenCaption[] = "\xb7\xce\xb0\xed \xbd\xc7\xc6\xd0";        // logo failed (file)
// The digit has a literal of its own because a hex escape takes in all hex digits that follow it;
// joined, the 1 would become part of the escape.
constexpr char kCreateFailed[] = "\xc3\xca\xb1\xe2\xc8\xad \xbd\xc7\xc6\xd0" "1";
constexpr char kInitFailed[] = "\xc3\xca\xb1\xe2\xc8\xad \xbd\xc7\xc6\xd0" "2";
constexpr char kVideoFailed[] = "\xb9\xcc\xb5\xf0\xbe\xee \xbd\xba\xc6\xae\xb8\xb2 \xbf\xac\xb0\xe1\xbd\xc7\xc6\xd0";
constexpr char kAudioFailed[] = "\xbf\xc0\xb5\xf0\xbf\xc0 \xbf\xac\xb0\xe1\xbd\xc7\xc6\xd0";
constexpr char kOpenFailed[] = "\xc6\xc4\xc0\xcf\xbf\xad\xb1\xe2 \xbd\xc7\xc6\xd0";
constexpr char kNoStream[] = "GetMediaStream() \xbd\xc7\xc6\xd0";
constexpr char kNoSample[] = "CreateSample() \xbd\xc7\xc6\xd0";
constexpr char kNoSurface[] = "GetSurface() \xbd\xc7\xc6\xd0";

constexpr int kVkLeftButton = 1;
// A picture is waited for in steps, so that a click ends the clip at once, and for a second at
// most, so that a damaged time stamp cannot hold the screen.
constexpr uint32_t kWaitStepMs = 10;
constexpr int kMaxWaitSteps = 100;
// The visible area starts this far into the back buffer.
constexpr SI32 kViewLeft = 80;
constexpr SI32 kViewTop = 40;

// Tells whether the button is held, not whether it was clicked: one already down at the start ends
// the clip before its first picture.
bool LeftButtonDown() { return platform::GetKeyboardDevice().IsKeyHeld(kVkLeftButton); }

// False when the button went down first.
bool WaitUntilDue(uint32_t start, uint32_t dueMs) {
    // With 100 steps of at most 10 ms asked for, the wait gives up after about a second and the
    // picture is shown early. A picture already overdue returns at once, so late pictures are
    // shown without delay, not dropped.
    for (int i = 0; i < kMaxWaitSteps; ++i) {
        if (LeftButtonDown()) return false;
        const uint32_t now = platform::GetMilliseconds() - start;
        if (now >= dueMs) return true;
        // The last step is shortened: due at 33 with 25 ms gone sleeps 8 ms. The check above keeps
        // the subtraction from going below zero.
        platform::SleepMs(std::min(dueMs - now, kWaitStepMs));
    }
    return !LeftButtonDown();
}

void ShowBackBuffer(CSurface16* back, bool fullScreen) {
    // The margin is taken off on both sides, so a 960 x 680 back buffer shows 800 x 600.
    const SI32 width = back->GetWidth() - 2 * kViewLeft, height = back->GetHeight() - 2 * kViewTop;
    if (width <= 0 || height <= 0) return;
    g_Graphics.Flip(back, width, height, 0, 0, kViewLeft, kViewTop, false, width, height, 0, nullptr,
                    fullScreen ? 1 : 0);
}

// The clip's sound on a music voice of its own; 0 when it has none or there is no sound output.
platform::AudioHandle StartSound(platform::VideoClip& clip) {
    platform::ClipSound sound;
    if (!clip.TakeSound(sound)) return 0;
    platform::Audio& audio = platform::GetAudio();
    const platform::AudioHandle voice = audio.CreateVoice();
    if (!voice) return 0;
    if (audio.LoadVoiceSamples(voice, sound.samples.data(), sound.samples.size(), sound.channels, sound.rate) !=
        platform::MusicLoad::Ok) {
        // The voice has to be given back here, since the caller gets 0 and StopSound does nothing
        // for 0.
        audio.DestroyVoice(voice);
        return 0;
    }
    audio.PlayVoice(voice, false);
    return voice;
}

void StopSound(platform::AudioHandle voice) {
    if (!voice) return;
    platform::GetAudio().StopVoice(voice);
    platform::GetAudio().DestroyVoice(voice);
}

}  // namespace

sLogoClipPlace LogoClipPlace(int screenMode, bool fullScreen) {
    switch (screenMode) {
        case 1: return {244, fullScreen ? 215 : 230};
        case 2:
        case 4: return {326, fullScreen ? 260 : 278};
        default: return {0, 0};
    }
}

void PlayLogoClip(const char* file) {
    std::unique_ptr<platform::VideoClip> clip;
    // OpenLogoClip has already shown its box, so there is nothing more to report.
    if (!OpenLogoClip(file, &clip)) return;
    ShowLogoClip(clip.get());
}

bool OpenLogoClip(const char* file, std::unique_ptr<platform::VideoClip>* stream) {
    // Any clip the caller still held is freed first, so a failure leaves the pointer null.
    stream->reset();
    platform::ClipOpen result = platform::ClipOpen::NoFile;
    std::unique_ptr<platform::VideoClip> clip =
        platform::GetVideoDecoder().Open(file, g_GraphicsDevice.GetPixelFormat() == PIXELFORMAT_555 ? 2 : 1, &result);
    if (clip && result == platform::ClipOpen::Ok) {
        *stream = std::move(clip);
        return true;
    }
    switch (result) {
        case platform::ClipOpen::NoDecoder: platform::ShowError(kCaption, kCreateFailed); break;
        case platform::ClipOpen::NoMemory: platform::ShowError(kCaption, kInitFailed); break;
        case platform::ClipOpen::NoVideo: platform::ShowError(kCaption, kVideoFailed); break;
        case platform::ClipOpen::NoAudio: platform::ShowError(kCaption, kAudioFailed); break;
        case platform::ClipOpen::NoFile:
        // Ok gets here only when the decoder returned no clip, and is reported as a file that did
        // not open.
        case platform::ClipOpen::Ok: platform::ShowError(kOpenCaption, kOpenFailed); break;
    }
    return false;
}

bool ShowLogoClip(platform::VideoClip* stream) {
    if (!stream) {
        platform::ShowError(kCaption, kNoStream);
        return false;
    }
    CSurface16 sample;
    if (!sample.Create(stream->Width(), stream->Height())) {
        platform::ShowError(kCaption, kNoSample);
        return false;
    }
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!back) {
        platform::ShowError(kCaption, kNoSurface);
        return false;
    }
    const CGraphicsHost& host = MainService<CGraphicsHost>();
    const bool fullScreen = host.IsFullScreen();
    const sLogoClipPlace place = LogoClipPlace(host.GetScreenMode(), fullScreen);
    // Both rectangles have inclusive edges, hence the - 1. In screen mode 1, windowed, a clip 320
    // wide starts at 80 + 244 = 324 and ends at 643.
    const sClipRect from{0, 0, sample.GetWidth() - 1, sample.GetHeight() - 1};
    const sClipRect to{kViewLeft + place.x, kViewTop + place.y, kViewLeft + place.x + sample.GetWidth() - 1,
                       kViewTop + place.y + sample.GetHeight() - 1};

    // The cleared buffer is shown before the first picture, so the old screen does not stay around
    // the clip.
    g_GraphicsDevice.ClearSurface(back);
    ShowBackBuffer(back, fullScreen);
    const platform::AudioHandle voice = StartSound(*stream);
    const uint32_t start = platform::GetMilliseconds();
    while (!LeftButtonDown()) {
        uint32_t due = 0;
        // The end of the clip and a failed decode both leave the loop here, and both count as
        // played.
        if (stream->NextFrame(sample.GetPixels(), sample.GetPitch(), &due) != platform::ClipStep::Frame) break;
        if (!WaitUntilDue(start, due)) break;
        g_GraphicsDevice.StretchBlit(back, to, &sample, from);
        ShowBackBuffer(back, fullScreen);
    }
    // Each way out of the loop passes here, so a click also cuts the sound.
    StopSound(voice);
    return true;
}
