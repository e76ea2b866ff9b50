#include "tools/dialogindex/DialogIndex.h"

#include <cctype>
#include <map>

namespace dialogindex {
namespace {

constexpr const char* kTableStart = "kDialogClassNames[MAX_DIALOG] = {";

std::string BaseName(std::string name) {
    if (name.size() > 2 && name.compare(0, 2, "CN") == 0 && std::isupper(static_cast<unsigned char>(name[2])))
        name.erase(0, 2);
    else if (name.size() > 1 && (name[0] == 'C' || name[0] == 'N') && std::isupper(static_cast<unsigned char>(name[1])))
        name.erase(0, 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "Dlg") == 0) name.erase(name.size() - 3);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "DLG_" + name;
}

}  // namespace

std::optional<std::vector<std::string>> ReadRowClasses(const std::string& source) {
    const size_t start = source.find(kTableStart);
    if (start == std::string::npos) return std::nullopt;
    const size_t end = source.find("};", start);
    if (end == std::string::npos) return std::nullopt;
    std::vector<std::string> classes;
    size_t i = start + std::string(kTableStart).size();
    while (i < end) {
        const char c = source[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++i;
        } else if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) i = end;
        } else if (c == '"') {
            const size_t close = source.find('"', i + 1);
            if (close == std::string::npos || close > end) return std::nullopt;
            classes.push_back(source.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (source.compare(i, 7, "nullptr") == 0) {
            classes.emplace_back();
            i += 7;
        } else {
            return std::nullopt;
        }
    }
    return classes;
}

std::vector<std::string> EnumeratorNames(const std::vector<std::string>& classes) {
    std::map<std::string, int> rows;
    for (const std::string& c : classes)
        if (!c.empty()) ++rows[c];
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const std::string& c : classes) {
        if (c.empty()) {
            names.emplace_back();
            continue;
        }
        std::string name = BaseName(c);
        if (rows[c] > 1) name += std::to_string(seen[c]++);
        names.push_back(name);
    }
    return names;
}

std::string WriteHeader(const std::vector<std::string>& classes) {
    const std::vector<std::string> names = EnumeratorNames(classes);
    std::string out =
        "#pragma once\n"
        "// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp):\n"
        "// build the target dialog_index_header after changing the table; a test compares the two.\n"
        "// One name per row that names a class: DLG_ and the class without its \"CN\", \"C\" or \"N\" and its\n"
        "// \"Dlg\"; a class on several rows numbers them from 0 in row order.\n"
        "#include \"NLib/NDataTypes.h\"\n"
        "\n"
        "enum eDialogIndex : SI32 {\n";
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        out += "    " + names[i] + " = " + std::to_string(i) + ",  // " + classes[i] + "\n";
    }
    out += "};\n";
    return out;
}

}  // namespace dialogindex
