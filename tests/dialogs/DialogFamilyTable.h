#pragma once
// The dialog families' tables for the test that builds every dialog: each family lists the rows it
// registers with the class each row builds, the writer of the row's layout file and the named
// controls that file gives (Create must make them). A family adds its table in
// tests/dialogs/<family>/<Family>Table.cpp with a FamilyTableRegistrar.
#include <vector>

#include "NLib/NDataTypes.h"

namespace dialogtest {

struct sFamilyDialog {
    SI16 index;
    const char* className;
    // Writes the layout file into the current game folder; null for a dialog without one.
    void (*writeLayout)();
    const char* layoutFile;             // the game path the writer writes
    std::vector<const char*> controls;  // named controls of the layout
    bool built = true;                  // false: the class's Create builds nothing (the dialog base's)
    // The control id of each named control, in order; empty: the entry's index in the layout (the
    // stand-ins number their controls so).
    std::vector<SI16> controlIds = {};
    // True where the dialog puts controls outside its own rectangle on purpose (a list drawn above a
    // bar, a window drawn only through its text box); otherwise every shown control lies inside.
    bool controlsOutside = false;
    // A country switch turned on while the row is built (-1: none); a row may be listed once with
    // and once without its switch.
    SI32 countrySwitch = -1;
};

struct sFamilyTable {
    const char* family;
    // True for the stand-ins family, whose rows give way to any other family's.
    bool standIns;
    std::vector<sFamilyDialog> (*rows)();
};

std::vector<sFamilyTable>& FamilyTables();

struct FamilyTableRegistrar {
    FamilyTableRegistrar(const char* family, bool standIns, std::vector<sFamilyDialog> (*rows)()) {
        FamilyTables().push_back({family, standIns, rows});
    }
};

}  // namespace dialogtest
