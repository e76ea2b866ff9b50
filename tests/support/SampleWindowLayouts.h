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
                           // a space between them; without "kind:" the name's first word is its
                           // kind; a name may end in @X,Y (its place apart from the rows), /WxH (its
                           // size) and !PICTURE (a whole picture); ~ in a name is a space; "|"
                           // starts a new row
    int slotSize = 0;      // the size of its item lists, each one item's slot; 0: lists across a row
    int x = 200, y = 100;  // the dialog's place (a page's in its window)
    int width = 420;
    int minHeight = 0;     // at least so high, for pages below the controls
    bool page = false;     // a page inside a window: a plain frame, not moved or closed
};

const std::vector<sSampleWindowLayout>& SampleMallWindowLayouts();
// The other windows of the game screen that lie on no test's layout table.
const std::vector<sSampleWindowLayout>& SampleGameWindowLayouts();

}  // namespace testsupport
