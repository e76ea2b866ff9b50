// dialog_index <DialogTable.cpp> <source root> <headers folder>: writes the dialog-index headers
// from the table and the folders of its classes, and removes a family header no row needs now.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/dialogindex/DialogIndex.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: dialog_index <DialogTable.cpp> <source root> <headers folder>\n");
        return 2;
    }
    // A file that cannot be opened reads as empty text and so ends in the "no dialog class table"
    // message below.
    std::ifstream in(argv[1]);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto classes = dialogindex::ReadRowClasses(source);
    if (!classes) {
        std::fprintf(stderr, "%s: no dialog class table\n", argv[1]);
        return 1;
    }
    // The texts are complete before the folder is touched, so a refused table leaves the headers
    // on disk as they were.
    const auto headers = dialogindex::WriteHeaders(*classes, dialogindex::ClassFamilies(argv[2]));
    const fs::path folder(argv[3]);
    std::error_code error;
    // With the error argument a missing folder gives no entries instead of throwing; the first
    // failed write below then reports it.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("DialogIndex", 0) == 0 && entry.path().extension() == ".h" && !headers.count(name))
            fs::remove(entry.path(), error);
    }
    for (const auto& [name, text] : headers) {
        // Binary mode keeps the line ends as built, which the test's byte comparison with
        // WriteHeaders relies on.
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
