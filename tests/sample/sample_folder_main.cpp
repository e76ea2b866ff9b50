// Writes the sample game folder: vardun_sample_folder DIR [--server [FIELDS]|--editor] (made when
// missing); with --server as the game server runs in it (FIELDS more maps, the village's picture, for
// a load spread over several maps), with --editor as the map editor does.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Paths.h"
#include "tests/support/SampleGameFolder.h"

int main(int argc, char** argv) {
    const bool server = (argc == 3 || argc == 4) && std::string(argv[2]) == "--server";
    const bool editor = argc == 3 && std::string(argv[2]) == "--editor";
    char* end = nullptr;
    const long fields = argc == 4 ? std::strtol(argv[3], &end, 10) : 0;
    if ((argc != 2 && !server && !editor) || (argc == 4 && (*end || fields < 0 || fields > 50))) {
        std::fprintf(stderr, "usage: %s DIR [--server [FIELDS 0..50]|--editor]\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error || !platform::SetCurrentDirectory(argv[1])) {
        std::fprintf(stderr, "%s: cannot use the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    if (server) testsupport::WriteSampleServerFolder(static_cast<int>(fields));
    else if (editor) testsupport::WriteSampleEditorFolder();
    else testsupport::WriteSampleGameFolder();
    return 0;
}
