#pragma once
// Writes the dialog-index names, one name per dialog index, from the class names of the dialog
// table (client/dialogtable/DialogTable.cpp): common/records/DialogIndex<Family>.h for the classes
// of each dialog family (dialogs/<family>/), DialogIndexCore.h for the rest (the client core's and
// the toolkit's windows, rows not built yet), and DialogIndex.h with all of them. A file reads only
// the families it names, so a row added rebuilds the table and that family's readers.
//
// Each row that names a class gets DLG_ and the class name without its leading "CN", "C" or "N"
// and its trailing "Dlg", in capitals (16 CNNotifyMsgDlg: DLG_NOTIFYMSG). A class named by several
// rows numbers them from 0 in row order (the message boxes: DLG_MSGBOX0 to DLG_MSGBOX12).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dialogindex {

// The class names of the table's rows in order, an empty name for an empty row (nullptr); nothing
// when the source holds no class-name table or an entry is neither a quoted name nor nullptr.
std::optional<std::vector<std::string>> ReadRowClasses(const std::string& tableSource);

// The enumerator of each row; empty for an empty row.
std::vector<std::string> EnumeratorNames(const std::vector<std::string>& classes);

// The family of each class defined under <root>/dialogs/<family>/ ("Entry" for dialogs/entry).
std::map<std::string, std::string> ClassFamilies(const std::string& sourceRoot);

// The family header that holds a class's names: "DialogIndexEntry.h", "DialogIndexCore.h" for a
// class of no family.
std::string HeaderOf(const std::string& className, const std::map<std::string, std::string>& families);

// Every header's text by file name (in common/records): the family headers and DialogIndex.h.
std::map<std::string, std::string> WriteHeaders(const std::vector<std::string>& classes,
                                                const std::map<std::string, std::string>& families);

}  // namespace dialogindex
