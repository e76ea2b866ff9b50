/*
 * Keeps the installed video decoder in one function-local static, which starts as the null decoder
 * on first use, so GetVideoDecoder always has an object to return.
 */
#include "platform/VideoClip.h"

namespace platform {
namespace {

class NullVideoDecoder final : public VideoDecoder {
public:
    const char* Name() const override { return "null"; }
    std::unique_ptr<VideoClip> Open(const char*, int, ClipOpen* result) override {
        *result = ClipOpen::NoDecoder;
        return nullptr;
    }
};

std::unique_ptr<VideoDecoder>& Installed() {
    static std::unique_ptr<VideoDecoder> decoder = MakeNullVideoDecoder();
    return decoder;
}

}  // namespace

VideoDecoder& GetVideoDecoder() { return *Installed(); }

void InstallVideoDecoder(std::unique_ptr<VideoDecoder> decoder) {
    // The old decoder is destroyed here; references from GetVideoDecoder must not outlive it.
    Installed() = decoder ? std::move(decoder) : MakeNullVideoDecoder();
}

std::unique_ptr<VideoDecoder> MakeNullVideoDecoder() { return std::make_unique<NullVideoDecoder>(); }

}  // namespace platform
