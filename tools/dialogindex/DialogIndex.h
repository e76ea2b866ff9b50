#pragma once
// Writes client/dialogtable/DialogIndex.h, the one enum that names every dialog index, from the
// class names of the dialog table (client/dialogtable/DialogTable.cpp).
//
// Each row that names a class gets DLG_ and the class name without its leading "CN", "C" or "N"
// and its trailing "Dlg", in capitals (16 CNNotifyMsgDlg: DLG_NOTIFYMSG). A class named by several
// rows numbers them from 0 in row order (the message boxes: DLG_MSGBOX0 to DLG_MSGBOX12).
#include <optional>
#include <string>
#include <vector>

namespace dialogindex {

// The class names of the table's rows in order, an empty name for an empty row (nullptr); nothing
// when the source holds no class-name table or an entry is neither a quoted name nor nullptr.
std::optional<std::vector<std::string>> ReadRowClasses(const std::string& tableSource);

// The enumerator of each row; empty for an empty row.
std::vector<std::string> EnumeratorNames(const std::vector<std::string>& classes);

// The header's text.
std::string WriteHeader(const std::vector<std::string>& classes);

}  // namespace dialogindex
