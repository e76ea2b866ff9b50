/*
 * Writes short AVI files with WriteClip, opens them through the libav decoder and checks what the
 * clip hands back: pictures, times, sound and the reason for a refusal. Every test makes its own
 * TempGameFolder before it opens anything, because the names given to Open are looked up inside
 * that folder. Pictures come one at a time from NextFrame into a buffer the test owns, while
 * TakeSound gives the track in one call. The expected numbers follow from the ClipSpec, whose
 * colours survive the lossless encoding.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/AvVideoClip.h"
#include "tests/platform/ClipWriter.h"
#include "tests/support/GameFolder.h"

using platform::ClipOpen;
using platform::ClipStep;
using testsupport::ClipSpec;

namespace {

// Sets just the top colours, so the ClipSpec defaults give 16 by 8 pixels, a white lower half and
// no sound. At 25 pictures a second the three last 40 ms each, 120 ms together.
ClipSpec ThreeColours() {
    ClipSpec spec;
    spec.top = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    return spec;
}

std::unique_ptr<platform::VideoClip> Open(const char* file, ClipOpen* result, int format = 1) {
    return platform::MakeAvVideoDecoder()->Open(file, format, result);
}

struct FormatCase {
    int format;
    // The pure colours as 16-bit pixels. With six green bits red is 31 << 11 = 0xF800 and green 63
    // << 5 = 0x07E0; with five, red is 31 << 10 = 0x7C00 and green 31 << 5 = 0x03E0.
    uint16_t red, green, blue, white;
};

class AvVideoClipPictures : public ::testing::TestWithParam<FormatCase> {};

// Each picture in its order and at its time, in the layout asked for, within its rows only.
TEST_P(AvVideoClipPictures, ComeInOrderAtTheirTimesInTheLayoutAsked) {
    const FormatCase& p = GetParam();
    testsupport::TempGameFolder dir;
    ASSERT_TRUE(testsupport::WriteClip(dir.Path() + "/Logo/Intro.avi", ThreeColours()));
    // Starts at another value than the one expected, so the Ok below must have been written by
    // Open.
    ClipOpen result = ClipOpen::NoDecoder;
    auto clip = Open("logo\\INTRO.avi", &result, p.format);  // a game path, its case as it comes
    ASSERT_EQ(result, ClipOpen::Ok);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Width(), 16);
    ASSERT_EQ(clip->Height(), 8);
    // 40 bytes are 20 cells a row, 16 for the picture and 4 spare, so the indexes below are row *
    // 20 + column.
    constexpr int kPitch = 16 * 2 + 8;  // rows with room after them, which stays untouched
    const uint16_t tops[] = {p.red, p.green, p.blue};
    for (int i = 0; i < 3; ++i) {
        std::vector<uint16_t> pixels(kPitch / 2 * 8, 0xABCD);
        // No picture has the time 99, so a time left unwritten is noticed.
        uint32_t time = 99;
        ASSERT_EQ(clip->NextFrame(pixels.data(), kPitch, &time), ClipStep::Frame) << i;
        EXPECT_EQ(time, static_cast<uint32_t>(40 * i));
        EXPECT_EQ(pixels[0], tops[i]) << i;
        // Cell 3 * 20 + 15 = 75 ends the coloured half and cell 80 begins the white one, so a
        // shifted or upside-down picture fails.
        EXPECT_EQ(pixels[3 * kPitch / 2 + 15], tops[i]) << i;
        EXPECT_EQ(pixels[4 * kPitch / 2], p.white) << i;
        EXPECT_EQ(pixels[7 * kPitch / 2 + 15], p.white) << i;
        // The first spare cell of row 0, then cell 159, the very last of the buffer.
        EXPECT_EQ(pixels[16], 0xABCD) << i;
        EXPECT_EQ(pixels[7 * kPitch / 2 + 19], 0xABCD) << i;
    }
    std::vector<uint16_t> pixels(16 * 8);
    uint32_t time = 0;
    EXPECT_EQ(clip->NextFrame(pixels.data(), 32, &time), ClipStep::End);
    // Asking again after the end must give End again, not start over.
    EXPECT_EQ(clip->NextFrame(pixels.data(), 32, &time), ClipStep::End);
    platform::ClipSound sound;
    EXPECT_FALSE(clip->TakeSound(sound));  // it has no sound track
}

INSTANTIATE_TEST_SUITE_P(Layouts, AvVideoClipPictures,
                         ::testing::Values(FormatCase{1, 0xF800, 0x07E0, 0x001F, 0xFFFF},
                                           FormatCase{2, 0x7C00, 0x03E0, 0x001F, 0x7FFF}),
                         [](const auto& info) { return info.param.format == 1 ? "Rgb565" : "Rgb555"; });

TEST(AvVideoClip, RowsNarrowerThanThePictureAreRefused) {
    testsupport::TempGameFolder dir;
    ASSERT_TRUE(testsupport::WriteClip(dir.Path() + "/clip.avi", ThreeColours()));
    ClipOpen result;
    auto clip = Open("clip.avi", &result);
    ASSERT_TRUE(clip);
    std::vector<uint16_t> pixels(16 * 8);
    uint32_t time = 0;
    // A row needs 16 * 2 = 32 bytes, so 30 is too few; the next call has the right pitch but no
    // buffer.
    EXPECT_EQ(clip->NextFrame(pixels.data(), 30, &time), ClipStep::Failed);
    EXPECT_EQ(clip->NextFrame(nullptr, 32, &time), ClipStep::Failed);
}

TEST(AvVideoClip, TheSoundTrackComesWholeAsSixteenBitSamples) {
    testsupport::TempGameFolder dir;
    ClipSpec spec = ThreeColours();
    spec.soundChannels = 2;
    spec.soundRate = 8000;
    ASSERT_TRUE(testsupport::WriteClip(dir.Path() + "/clip.avi", spec));
    ClipOpen result;
    auto clip = Open("clip.avi", &result);
    ASSERT_EQ(result, ClipOpen::Ok);
    platform::ClipSound sound;
    ASSERT_TRUE(clip->TakeSound(sound));
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 8000);
    // 8000 * 0.12 s = 960 sample frames, and the vector counts both channels: 1920.
    EXPECT_EQ(sound.samples.size(), 3u * 320 * 2);  // 120 ms of two channels
    int16_t loudest = 0;
    for (int16_t s : sound.samples) loudest = std::max<int16_t>(loudest, s);
    // The tone peaks at 2000 and sample 150 falls on a crest (150 * 440 / 8000 = 8.25 turns), so
    // silence or a wrong scale fails here.
    EXPECT_GT(loudest, 1900);
    // the pictures are all still there after the sound was read
    std::vector<uint16_t> pixels(16 * 8);
    uint32_t time = 0;
    int frames = 0;
    while (clip->NextFrame(pixels.data(), 32, &time) == ClipStep::Frame) ++frames;
    EXPECT_EQ(frames, 3);
}

// A small WAV file: a container the decoder knows, with no pictures.
std::string WavBytes() {
    std::string w = "RIFF";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>(v >> (8 * i)); };
    auto u16 = [&](uint16_t v) { w += static_cast<char>(v); w += static_cast<char>(v >> 8); };
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header, then 16 bytes of samples.
    u32(36 + 16);
    w += "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    w += "data";
    u32(16);
    w += std::string(16, '\0');
    return w;
}

TEST(AvVideoClip, WhatCannotBeOpenedSaysWhy) {
    testsupport::TempGameFolder dir;
    dir.Write("notes.avi", "not a clip at all");
    dir.Write("sound.wav", WavBytes());
    dir.MakeDir("folder.avi");
    struct Case {
        const char* file;
        ClipOpen result;
    } cases[] = {
        {"missing.avi", ClipOpen::NoFile},
        {"", ClipOpen::NoFile},
        {"folder.avi", ClipOpen::NoFile},
        {"notes.avi", ClipOpen::NoFile},
        {"sound.wav", ClipOpen::NoVideo},
    };
    for (const Case& c : cases) {
        // Ok is no expected answer in the table, so each reason must really be set.
        ClipOpen result = ClipOpen::Ok;
        EXPECT_FALSE(Open(c.file, &result)) << c.file;
        EXPECT_EQ(result, c.result) << c.file;
    }
    ClipOpen result = ClipOpen::Ok;
    EXPECT_FALSE(platform::MakeNullVideoDecoder()->Open("missing.avi", 1, &result));
    EXPECT_EQ(result, ClipOpen::NoDecoder);
}

// A clip cut short is read as far as it goes and ends, whatever its last bytes hold.
TEST(AvVideoClip, ACutClipEndsWithoutReadingPastItsBytes) {
    testsupport::TempGameFolder dir;
    ClipSpec spec = ThreeColours();
    spec.soundChannels = 1;
    ASSERT_TRUE(testsupport::WriteClip(dir.Path() + "/whole.avi", spec));
    const std::string whole = dir.Read("whole.avi");
    for (size_t cut : {whole.size() * 3 / 4, whole.size() / 2, whole.size() / 4}) {
        dir.Write("cut.avi", whole.substr(0, cut));
        ClipOpen result;
        auto clip = Open("cut.avi", &result);
        // A cut clip may be refused outright; the limits below are for those that still open.
        if (!clip) continue;
        std::vector<uint16_t> pixels(16 * 8);
        uint32_t time = 0;
        // Stopping at 10 lets a clip that never ends fail the check below instead of hanging the
        // test.
        int steps = 0;
        while (steps < 10 && clip->NextFrame(pixels.data(), 32, &time) == ClipStep::Frame) ++steps;
        EXPECT_LE(steps, 3) << cut;
        platform::ClipSound sound;
        clip->TakeSound(sound);
        EXPECT_LE(sound.samples.size(), 3u * 320) << cut;
    }
}

}  // namespace
