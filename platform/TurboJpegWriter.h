#pragma once
// The libjpeg-turbo back-end of the JPEG writer (TurboJPEG): encodes in memory, then writes the file
// atomically, so a failed write never leaves half a picture under the name.
#include <memory>

#include "platform/JpegWriter.h"

namespace platform {

std::unique_ptr<JpegWriter> MakeTurboJpegWriter();

}  // namespace platform
