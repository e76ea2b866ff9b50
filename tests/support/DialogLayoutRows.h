#pragma once
// The rows a family's test layouts are written from: a dialog's layout file, its entry, and each
// control's kind, name and the id the dialog gives it. Each family writes its own lines from them.
#include <vector>

#include "NLib/NDataTypes.h"

namespace testsupport {

struct sLayoutControl {
    const char* kind;
    const char* name;
    SI16 id;  // the id the dialog gives it
};

struct sDialogLayout {
    const char* file;
    const char* entry;
    std::vector<sLayoutControl> controls;
};

}  // namespace testsupport
