#pragma once
// Writing pictures as JPEG files (the screenshots). The interface takes 24-bit rows as a device-
// independent bitmap keeps them; the real back-end is libjpeg-turbo (platform_image_jpeg,
// platform/TurboJpegWriter.h). Until the program installs it, the null back-end writes nothing.
#include <cstdint>
#include <memory>

namespace platform {

enum class JpegSubsampling {
    k444,
    k422,
    k420,
    k411,  // a quarter of the colour samples across, all of them down
};

// 24-bit pixels in blue, green, red order; rows lie pitchBytes apart (at least 3 x width), and with
// bottomUp the first row in memory is the picture's bottom row.
struct BgrImage {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitchBytes = 0;
    bool bottomUp = false;
};

class JpegWriter {
public:
    virtual ~JpegWriter() = default;
    virtual const char* Name() const = 0;
    // Writes the picture to a game path (through the path resolver; its folder must exist), as a
    // whole file that replaces any file of that name. Quality 1..100. False when no file was
    // written: bad picture or quality, encoder failure, or a path that cannot be written.
    virtual bool Write(const char* gamePath, const BgrImage& image, int quality, JpegSubsampling subsampling) = 0;
};

// The installed back-end, the null one when none is.
JpegWriter& GetJpegWriter();
// Installs a back-end (an empty pointer puts the null one back).
void InstallJpegWriter(std::unique_ptr<JpegWriter> writer);
std::unique_ptr<JpegWriter> MakeNullJpegWriter();

// The checks every back-end makes before encoding: a picture of 1..65,535 pixels each way with its
// rows, pitch of at least 3 x width, and quality 1..100.
bool IsWritableJpegRequest(const BgrImage& image, int quality);

}  // namespace platform
