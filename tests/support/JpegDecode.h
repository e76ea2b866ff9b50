#pragma once
// Reads a JPEG file back for tests (TurboJPEG): its size, its chroma subsampling and its pixels as
// top-down RGB rows. Programs that include it link libturbojpeg.
#include <turbojpeg.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct DecodedJpeg {
    bool ok = false;
    int width = 0;
    int height = 0;
    int subsampling = -1;  // TJSAMP_*
    std::vector<uint8_t> rgb;  // width x height x 3, top row first
};

inline DecodedJpeg DecodeJpegFile(const std::string& path) {
    DecodedJpeg out;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return out;
    tjhandle handle = tjInitDecompress();
    if (!handle) return out;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &out.width, &out.height, &out.subsampling,
                            &colourspace) == 0) {
        out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
        out.ok = tjDecompress2(handle, bytes.data(), bytes.size(), out.rgb.data(), out.width, 0, out.height,
                               TJPF_RGB, TJFLAG_ACCURATEDCT) == 0;
    }
    tjDestroy(handle);
    return out;
}

}  // namespace testsupport
