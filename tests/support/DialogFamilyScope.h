#pragma once
// A family of dialog classes registered over the program's rows for a test's lifetime: the rows as
// the program registers them, then the family; the family is taken out again at the end.
#include "client/dialogtable/DialogTable.h"

namespace testsupport {

class DialogFamilyScope {
public:
    explicit DialogFamilyScope(DialogFamily family) : m_family(family) {
        DialogClasses().ResetToDefaults();
        DialogClasses().AddFamily(family);
    }
    ~DialogFamilyScope() { DialogClasses().RemoveFamily(m_family); }
    DialogFamilyScope(const DialogFamilyScope&) = delete;
    DialogFamilyScope& operator=(const DialogFamilyScope&) = delete;

private:
    DialogFamily m_family;
};

}  // namespace testsupport
