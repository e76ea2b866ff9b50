/*
 * Turns the dialog table's source text into the text of the index headers, and leaves writing them
 * to the caller. ReadRowClasses yields one string per row, and a row's position in that vector is
 * the number its name gets, so the empty strings of nullptr rows have to stay in place all the way
 * through EnumeratorNames and WriteHeaders. ClassFamilies reads the folders under dialogs/ on its
 * own, and HeaderOf joins the two results by class name to pick a file for each row.
 */
#include "tools/dialogindex/DialogIndex.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace dialogindex {
namespace {

namespace fs = std::filesystem;

// Matched literally, spacing included: a table declared with other spacing or another bound counts
// as absent.
constexpr const char* kTableStart = "kDialogClassNames[MAX_DIALOG] = {";

// At most one prefix goes, and only before a capital: CNLoginDlg gives DLG_LOGIN and
// NArtifactMixtureDlg gives DLG_ARTIFACTMIXTURE, while a name like Clock would stay whole. CN is
// tried first, since dropping the C alone would leave DLG_NLOGIN.
std::string BaseName(std::string name) {
    if (name.size() > 2 && name.compare(0, 2, "CN") == 0 && std::isupper(static_cast<unsigned char>(name[2])))
        name.erase(0, 2);
    else if (name.size() > 1 && (name[0] == 'C' || name[0] == 'N') && std::isupper(static_cast<unsigned char>(name[1])))
        name.erase(0, 1);
    // The size test keeps a name that is just "Dlg", which would otherwise leave the bare prefix
    // DLG_.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "Dlg") == 0) name.erase(name.size() - 3);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "DLG_" + name;
}

}  // namespace

std::optional<std::vector<std::string>> ReadRowClasses(const std::string& source) {
    const size_t start = source.find(kTableStart);
    if (start == std::string::npos) return std::nullopt;
    // The first "};" after the opening ends the table, even inside a row comment, and nothing past
    // it is parsed.
    const size_t end = source.find("};", start);
    if (end == std::string::npos) return std::nullopt;
    std::vector<std::string> classes;
    size_t i = start + std::string(kTableStart).size();
    while (i < end) {
        const char c = source[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++i;
        } else if (source.compare(i, 2, "//") == 0) {
            // Skipping to the newline keeps quotes and commas in a comment from being read as
            // rows.
            i = source.find('\n', i);
            if (i == std::string::npos) i = end;
        } else if (c == '"') {
            const size_t close = source.find('"', i + 1);
            if (close == std::string::npos || close > end) return std::nullopt;
            classes.push_back(source.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (source.compare(i, 7, "nullptr") == 0) {
            // An empty row still takes a position; dropping it would lower the index of the rows
            // after it.
            classes.emplace_back();
            i += 7;
        } else {
            // An unknown token refuses the whole table, because skipping one would shift the later
            // rows by one.
            return std::nullopt;
        }
    }
    return classes;
}

std::vector<std::string> EnumeratorNames(const std::vector<std::string>& classes) {
    // Counting before naming lets the first row of a repeated class know that it needs a number.
    // The rows CMsgBoxDlg, empty, CMsgBoxDlg become DLG_MSGBOX0, empty, DLG_MSGBOX1; a class with
    // a single row gets no digit.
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

std::map<std::string, std::string> ClassFamilies(const std::string& sourceRoot) {
    // The colon or brace after the name is required, so a forward declaration such as "class X;"
    // does not give a class a family.
    static const std::regex definition(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{])");
    std::map<std::string, std::string> families;
    const fs::path dialogs = fs::path(sourceRoot) / "dialogs";
    std::error_code error;
    // Without a dialogs folder the map stays empty, and HeaderOf then sends each class to the core
    // header.
    if (!fs::is_directory(dialogs, error)) return families;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dialogs, error)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the first definition holds, whatever the walk's order
    for (const fs::path& file : files) {
        std::string family = fs::relative(file, dialogs).begin()->string();
        if (family.empty()) continue;
        family[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(family[0])));
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it)
            families.emplace((*it)[1].str(), family);
    }
    return families;
}

std::string HeaderOf(const std::string& className, const std::map<std::string, std::string>& families) {
    const auto it = families.find(className);
    return "DialogIndex" + (it == families.end() ? std::string("Core") : it->second) + ".h";
}

std::map<std::string, std::string> WriteHeaders(const std::vector<std::string>& classes,
                                                const std::map<std::string, std::string>& families) {
    const std::vector<std::string> names = EnumeratorNames(classes);
    // A family gets a body, and so a header, only when some row names one of its classes. The
    // map's order also fixes the order of the includes in DialogIndex.h.
    std::map<std::string, std::string> bodies;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        bodies[HeaderOf(classes[i], families)] +=
            "inline constexpr SI32 " + names[i] + " = " + std::to_string(i) + ";  // " + classes[i] + "\n";
    }
    const std::string written =
        "// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)\n"
        "// and the folders of their classes: build the target dialog_index_header after changing either;\n"
        "// a test compares them.\n";
    std::map<std::string, std::string> out;
    std::string all = "#pragma once\n" + written +
                      "// Every dialog index by name; a file that names a few reads only their families' headers.\n";
    for (const auto& [file, body] : bodies) {
        // Cuts off "DialogIndex" (11 characters) and ".h" (2): DialogIndexMenus.h has 18, which
        // leaves the 5 of "Menus". A change to the name in HeaderOf has to be matched here.
        const std::string family = file.substr(11, file.size() - 11 - 2);
        const std::string whose = family == "Core" ? "the client core's and the toolkit's windows and the rows not built"
                                                   : "the dialogs of dialogs/" + std::string(1, static_cast<char>(std::tolower(
                                                                                         static_cast<unsigned char>(family[0])))) +
                                                         family.substr(1) + "/";
        out[file] = "#pragma once\n" + written + "// The names of " + whose +
                    ": DLG_ and the class without its \"CN\", \"C\" or \"N\" and\n"
                    "// its \"Dlg\"; a class on several rows numbers them from 0 in row order.\n"
                    "#include \"NLib/NDataTypes.h\"\n\n" +
                    body;
        all += "#include \"common/records/" + file + "\"\n";
    }
    out["DialogIndex.h"] = all;
    return out;
}

}  // namespace dialogindex
