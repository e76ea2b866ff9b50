#pragma once
// The layouts of the sample folder's windows that lie on no test's layout table: each dialog entry
// with its title and its controls, laid out in rows by the sample folder.
#include <vector>

namespace testsupport {

struct sSampleWindowLayout {
    const char* file;
    const char* entry;
    const char* title;
    const char* controls;  // kind:name, kind:name=Caption (_ for a space) or kind:nameA-B,
                           // a space between them
    int slotSize = 0;      // the size of its item lists, each one item's slot; 0: lists across a row
};

const std::vector<sSampleWindowLayout>& SampleMallWindowLayouts();

}  // namespace testsupport
