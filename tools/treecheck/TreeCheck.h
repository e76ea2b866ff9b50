#pragma once
// Checks the sources above the client core for the forms that one name or one accessor replaced:
//   - a dialog index kept in a constant of its own: a constexpr integer whose name says Dialog, Dlg,
//     Window or (as its last word, not after Map, Link or Server) Index and whose value is a row of
//     the dialog table that names a class;
//   - a dialog index written as a number to the client's dialog operations (GetDialog,
//     CreateInterface, GetDialogFace, OpenDialogFace, GetDialogAs; IsDialogShown, HasDialog,
//     OpenDialog, CloseDialog, MarkDialogDirty called on an object) or to a registration of a class
//     for a row (classes.Set, DialogClasses().Set);
//   - the main object cast to the client anywhere but in ClientObject() (client/cltClient.cpp).
// Comments are not read. Message-box numbers, text numbers and counts are none of these forms.
#include <map>
#include <string>
#include <vector>

namespace treecheck {

struct Problem {
    std::string file;  // relative to the source root
    int line = 0;
    std::string text;
};

// Reads every .cpp and .h under the folders of the root (tests/fixtures excluded), in path order;
// rows maps each dialog row that names a class to its enumerator.
std::vector<Problem> Check(const std::string& sourceRoot, const std::vector<std::string>& folders,
                           const std::map<int, std::string>& rows);

std::string Format(const Problem& p);

}  // namespace treecheck
