// Writes the sample game folder: vardun_sample_folder DIR (made when missing).
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "tests/support/SampleGameFolder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error || !platform::SetCurrentDirectory(argv[1])) {
        std::fprintf(stderr, "%s: cannot use the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    testsupport::WriteSampleGameFolder();
    return 0;
}
