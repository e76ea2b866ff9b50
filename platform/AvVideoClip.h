#pragma once
// The libavformat and libavcodec back-end of the video decoder: the clip's first picture stream
// scaled to nothing but converted to 16-bit pixels with libswscale, and its first sound track
// resampled to 16-bit samples with libswresample.
#include <memory>

#include "platform/VideoClip.h"

namespace platform {

std::unique_ptr<VideoDecoder> MakeAvVideoDecoder();

}  // namespace platform
