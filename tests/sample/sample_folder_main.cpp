// Writes the sample game folder: vardun_sample_folder DIR [--server|--editor] (made when missing);
// with --server as the game server runs in it, with --editor as the map editor does.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Paths.h"
#include "tests/support/SampleGameFolder.h"

int main(int argc, char** argv) {
    const bool server = argc == 3 && std::string(argv[2]) == "--server";
    const bool editor = argc == 3 && std::string(argv[2]) == "--editor";
    if (argc != 2 && !server && !editor) {
        std::fprintf(stderr, "usage: %s DIR [--server|--editor]\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error || !platform::SetCurrentDirectory(argv[1])) {
        std::fprintf(stderr, "%s: cannot use the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    if (server) testsupport::WriteSampleServerFolder();
    else if (editor) testsupport::WriteSampleEditorFolder();
    else testsupport::WriteSampleGameFolder();
    return 0;
}
