// dialog_index <DialogTable.cpp> <DialogIndex.h>: writes the dialog-index enum from the table.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/dialogindex/DialogIndex.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dialog_index <DialogTable.cpp> <DialogIndex.h>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto classes = dialogindex::ReadRowClasses(source);
    if (!classes) {
        std::fprintf(stderr, "%s: no dialog class table\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << dialogindex::WriteHeader(*classes);
    return out ? 0 : 1;
}
