#pragma once
// The layouts of the sample folder's windows that lie on no test's layout table: each dialog entry
// with its title and its controls, laid out in rows by the sample folder.
#include <vector>

namespace testsupport {

struct sSampleWindowLayout {
    const char* file;
    const char* entry;
    const char* title;
    const char* controls;  // kind:name, kind:name=Caption or kind:nameA-B, a space between them
};

const std::vector<sSampleWindowLayout>& SampleMallWindowLayouts();

}  // namespace testsupport
