// include_check <manifest> <source root>: prints each include that the declared links do not
// cover and exits 1 when there is one.
#include <cstdio>

#include "tools/includecheck/IncludeCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: include_check <manifest> <source root>\n");
        return 2;
    }
    const auto problems = includecheck::Check(argv[1], argv[2]);
    for (const auto& p : problems) std::printf("%s\n", includecheck::Format(p).c_str());
    if (!problems.empty()) std::printf("%zu include problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
}
