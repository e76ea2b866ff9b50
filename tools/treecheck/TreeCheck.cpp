#include "tools/treecheck/TreeCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace treecheck {
namespace {

// The words of an identifier: "kNotifyDialog" gives Notify, Dialog; "DIALOG_FARMING" DIALOG, FARMING.
std::vector<std::string> Words(const std::string& name) {
    static const std::regex word("[A-Z]+(?![a-z])|[A-Z][a-z0-9]*|[a-z0-9]+");
    std::string n = name;
    if (n.size() > 1 && n[0] == 'k' && std::isupper(static_cast<unsigned char>(n[1]))) n.erase(0, 1);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(n.begin(), n.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

bool SaysDialog(const std::string& name) {
    const std::vector<std::string> w = Words(name);
    for (const std::string& x : w)
        if (x == "Dialog" || x == "Dlg" || x == "Window" || x == "DIALOG" || x == "DLG" || x == "WINDOW") return true;
    if (w.empty() || (w.back() != "Index" && w.back() != "INDEX")) return false;
    if (w.size() < 2) return true;
    const std::string& before = w[w.size() - 2];
    return before != "Map" && before != "Link" && before != "Server" && before != "MAP";
}

std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (!quoted && line[i] == '/' && line[i + 1] == '/') return line.substr(0, i);
    }
    return line;
}

}  // namespace

std::string Format(const Problem& p) { return p.file + ":" + std::to_string(p.line) + ": " + p.text; }

std::vector<Problem> Check(const std::string& sourceRoot, const std::vector<std::string>& folders,
                           const std::map<int, std::string>& rows) {
    static const std::regex constant(
        R"(\bconstexpr\s+(?:SI8|UI8|SI16|UI16|SI32|UI32|int|short|size_t|auto)\s+([^;]*);)");
    static const std::regex declarator(R"((?:^|,)\s*(\w+)\s*=\s*(\d+)\s*(?=,|$))");
    static const std::regex call(
        R"((?:^|[^\w])(?:GetDialog|CreateInterface|GetDialogFace\s*<[^>()]*>|OpenDialogFace\s*<[^>()]*>|GetDialogAs\s*<[^>()]*>)\(\s*(\d+)\b(?!\.))");
    static const std::regex registration(R"((?:DialogClasses\(\)|classes)\.Set\(\s*(\d+)\s*,)");
    static const std::regex method(
        R"((?:->|\.)(?:IsDialogShown|HasDialog|OpenDialog|CloseDialog|MarkDialogDirty)\(\s*(\d+)\b(?!\.))");
    static const std::regex cast(R"(dynamic_cast\s*<\s*(?:const\s+)?cltClient\s*\*\s*>\s*\(\s*pclClient\s*\))");
    static const std::regex accessor(R"(^cltClient\*\s+ClientObject\(\)\s*\{)");

    const fs::path root(sourceRoot);
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
            const std::string rel = fs::relative(it->path(), root).generic_string();
            if (it->is_directory() && rel == "tests/fixtures") {
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(rel);
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<Problem> problems;
    for (const std::string& file : files) {
        std::ifstream in(root / file);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            // the regular expressions only on the lines that can hold a form (they are slow)
            const bool constantLine = raw.find("constexpr") != std::string::npos;
            const bool callLine = raw.find("Dialog") != std::string::npos || raw.find("Interface(") != std::string::npos ||
                                  raw.find(".Set(") != std::string::npos;
            const bool castLine = raw.find("dynamic_cast") != std::string::npos;
            if (!constantLine && !callLine && !castLine) continue;
            const std::string line = StripComment(raw);
            std::smatch m;
            if (constantLine && std::regex_search(line, m, constant)) {
                const std::string decls = m[1].str();
                for (auto it = std::sregex_iterator(decls.begin(), decls.end(), declarator);
                     it != std::sregex_iterator(); ++it) {
                    const std::string name = (*it)[1].str();
                    const int value = std::stoi((*it)[2].str());
                    if (rows.count(value) && SaysDialog(name))
                        problems.push_back({file, n, "names dialog " + std::to_string(value) +
                                                         " in a constant of its own (" + name + "): use " + rows.at(value)});
                }
            }
            for (const std::regex* rx : {&call, &method, &registration}) {
                if (!callLine) break;
                for (auto it = std::sregex_iterator(line.begin(), line.end(), *rx); it != std::sregex_iterator();
                     ++it) {
                    const int value = std::stoi((*it)[1].str());
                    if (rows.count(value))
                        problems.push_back({file, n, "names dialog " + std::to_string(value) + " by its number: use " +
                                                         rows.at(value)});
                }
            }
            if (castLine && std::regex_search(line, cast) && !(file == "client/cltClient.cpp" && std::regex_search(line, accessor)))
                problems.push_back({file, n, "casts the main object to the client; use ClientObject()"});
        }
    }
    return problems;
}

}  // namespace treecheck
