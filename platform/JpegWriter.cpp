/*
 * Holds the one installed JPEG back-end and the argument check for back-ends; a null writer that
 * refuses every picture stands in until another is installed.
 */
#include "platform/JpegWriter.h"

namespace platform {
namespace {

class NullJpegWriter final : public JpegWriter {
public:
    const char* Name() const override { return "null"; }
    bool Write(const char*, const BgrImage&, int, JpegSubsampling) override { return false; }
};

std::unique_ptr<JpegWriter>& Installed() {
    static std::unique_ptr<JpegWriter> writer = MakeNullJpegWriter();
    return writer;
}

}  // namespace

JpegWriter& GetJpegWriter() { return *Installed(); }

void InstallJpegWriter(std::unique_ptr<JpegWriter> writer) {
    // The previous writer is destroyed here, so a reference taken earlier from GetJpegWriter must
    // not be used afterwards.
    Installed() = writer ? std::move(writer) : MakeNullJpegWriter();
}

std::unique_ptr<JpegWriter> MakeNullJpegWriter() { return std::make_unique<NullJpegWriter>(); }

bool IsWritableJpegRequest(const BgrImage& image, int quality) {
    // Width is bounded before it is multiplied, so 3 * width is at most 196,605 and cannot
    // overflow an int.
    return image.pixels && image.width >= 1 && image.width <= 65535 && image.height >= 1 &&
           image.height <= 65535 && image.pitchBytes >= 3 * image.width && quality >= 1 && quality <= 100;
}

}  // namespace platform
