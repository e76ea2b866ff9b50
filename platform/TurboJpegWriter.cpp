/*
 * Compresses a BGR image to JPEG in memory with libjpeg-turbo and hands the finished bytes to
 * WriteFileAtomic, so a failed compression never reaches the file.
 */
#include "platform/TurboJpegWriter.h"

#include <turbojpeg.h>

#include "platform/Paths.h"

namespace platform {
namespace {

int ToTurboSubsampling(JpegSubsampling s) {
    switch (s) {
        case JpegSubsampling::k444: return TJSAMP_444;
        case JpegSubsampling::k422: return TJSAMP_422;
        case JpegSubsampling::k420: return TJSAMP_420;
        case JpegSubsampling::k411: return TJSAMP_411;
    }
    // Reached only by a value outside the enumeration, which then keeps full colour resolution.
    return TJSAMP_444;
}

class TurboJpegWriter final : public JpegWriter {
public:
    const char* Name() const override { return "libjpeg-turbo"; }

    bool Write(const char* gamePath, const BgrImage& image, int quality, JpegSubsampling subsampling) override {
        if (!gamePath || !*gamePath || !IsWritableJpegRequest(image, quality)) return false;
        tjhandle handle = tjInitCompress();
        if (!handle) return false;
        // A null buffer with size 0 makes tjCompress2 allocate the output, which therefore has to
        // go back through tjFree.
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        // The flag makes the library read rows from the last to the first, so bottom-up images
        // need no flipped copy.
        const int flags = TJFLAG_ACCURATEDCT | (image.bottomUp ? TJFLAG_BOTTOMUP : 0);
        const int rc = tjCompress2(handle, image.pixels, image.width, image.pitchBytes, image.height, TJPF_BGR,
                                   &jpeg, &size, ToTurboSubsampling(subsampling), quality, flags);
        bool written = false;
        if (rc == 0 && jpeg && size > 0) written = WriteFileAtomic(gamePath, jpeg, size);
        tjFree(jpeg);
        tjDestroy(handle);
        return written;
    }
};

}  // namespace

std::unique_ptr<JpegWriter> MakeTurboJpegWriter() { return std::make_unique<TurboJpegWriter>(); }

}  // namespace platform
