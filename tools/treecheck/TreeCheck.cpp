#include "tools/treecheck/TreeCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <utility>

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

// The .cpp and .h files under the folders of the root (tests/fixtures excluded), in path order,
// relative to the root.
std::vector<std::string> SourceFiles(const fs::path& root, const std::vector<std::string>& folders) {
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
    return files;
}

bool SaysMessageType(const std::string& name) {
    static const std::regex start("^k(?:Msg|DBMsg|Request|Response|DBRequest|DBResponse)(?:[A-Z0-9_]|$)");
    if (std::regex_search(name, start)) return true;
    const std::vector<std::string> w = Words(name);
    return name.size() > 1 && name[0] == 'k' && !w.empty() && w.back() == "Type";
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
    static const std::regex face(R"(\b(?:GetDialogFace|OpenDialogFace)\s*<)");

    const fs::path root(sourceRoot);
    const std::vector<std::string> files = SourceFiles(root, folders);

    std::vector<Problem> problems;
    for (const std::string& file : files) {
        const bool handler = file.rfind("handlers/", 0) == 0;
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
            if (handler && callLine && std::regex_search(line, face))
                problems.push_back({file, n, "reaches a dialog through a face; use GetDialogAs or OpenDialogAs with "
                                             "the dialog's class"});
            if (castLine && std::regex_search(line, cast) && !(file == "client/cltClient.cpp" && std::regex_search(line, accessor)))
                problems.push_back({file, n, "casts the main object to the client; use ClientObject()"});
        }
    }
    return problems;
}

std::vector<Problem> CheckMessageTypes(const std::string& sourceRoot, const std::vector<std::string>& folders) {
    static const std::regex prefixed(R"(\b((?:GAMEMSG|DBMSG|FRONTMSG)_\w+)\s*=\s*\d)");
    static const std::regex macro(R"(^\s*#\s*define\s+((?:GAMEMSG|DBMSG|FRONTMSG)_\w+)\s+\(?\d)");
    static const std::regex shortConstant(R"(\b(?:constexpr|const)\s+(?:static\s+)?UI16\s+([^;]*);)");
    static const std::regex declarator(R"((?:^|,)\s*(\w+)\s*=\s*(\d+)\s*(?=,|$))");

    const fs::path root(sourceRoot);
    std::vector<Problem> problems;
    for (const std::string& file : SourceFiles(root, folders)) {
        if (file.rfind("common/protocol/", 0) == 0) continue;
        std::ifstream in(root / file);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            const bool prefixLine = raw.find("MSG_") != std::string::npos;
            const bool shortLine = raw.find("UI16") != std::string::npos;
            if (!prefixLine && !shortLine) continue;
            const std::string line = StripComment(raw);
            std::vector<std::string> names;
            std::smatch m;
            if (prefixLine) {
                if (std::regex_search(line, m, macro)) names.push_back(m[1].str());
                for (auto it = std::sregex_iterator(line.begin(), line.end(), prefixed); it != std::sregex_iterator(); ++it)
                    names.push_back((*it)[1].str());
            }
            if (shortLine && std::regex_search(line, m, shortConstant)) {
                const std::string decls = m[1].str();
                for (auto it = std::sregex_iterator(decls.begin(), decls.end(), declarator);
                     it != std::sregex_iterator(); ++it) {
                    const std::string name = (*it)[1].str();
                    if (SaysMessageType(name) && std::find(names.begin(), names.end(), name) == names.end())
                        names.push_back(name);
                }
            }
            for (const std::string& name : names)
                problems.push_back({file, n, "defines the message type " + name + " outside common/protocol"});
        }
    }
    return problems;
}

const std::vector<SharedNumber>& TwoNamesOnOneNumber() {
    static const std::vector<SharedNumber> kShared = {
        {"GAMEMSG_RESPONSE", 1529,
         "two messages: the house's user record and the dismantling preview, told apart by their size"},
        {"DBMSG_REQUEST", 2702,
         "two requests: the guild's dissolution and the hall's registration, told apart by the reason byte"},
        {"FRONTMSG", 2, "two links: the client's login step and the game server's logon at the front server"},
        {"FRONTMSG", 8, "two links: the client's status request and the game server's logon by key"},
        {"FRONTMSG", 1001, "two links: the client's next login step and the game server's logon answer"},
        {"FRONTMSG", 1008, "two links: ignored by the client, taken and ignored by the game server"},
    };
    return kShared;
}

std::vector<Problem> CheckMessageNumbers(const std::string& sourceRoot) {
    static const std::regex definition(
        R"(^\s*constexpr\s+UI16\s+((GAMEMSG_REQUEST|GAMEMSG_RESPONSE|DBMSG_REQUEST|DBMSG_RESPONSE|FRONTMSG)_\w+)\s*=\s*(\w+)\s*;)");
    struct Definition {
        std::string file;
        int line;
        std::string name, family, value;
    };
    const fs::path root(sourceRoot);
    std::vector<Definition> defs;
    for (const std::string& file : SourceFiles(root, {"common/protocol"})) {
        std::ifstream in(root / file);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            if (raw.find("constexpr") == std::string::npos) continue;
            const std::string line = StripComment(raw);
            std::smatch m;
            if (std::regex_search(line, m, definition)) defs.push_back({file, n, m[1].str(), m[2].str(), m[3].str()});
        }
    }
    // the numbers, an alias taking the number of the name it copies
    std::map<std::string, std::string> number;
    for (const Definition& d : defs)
        if (std::isdigit(static_cast<unsigned char>(d.value[0]))) number.emplace(d.name, d.value);
    for (int pass = 0; pass < 4; ++pass)
        for (const Definition& d : defs)
            if (!number.count(d.name) && number.count(d.value)) number.emplace(d.name, number.at(d.value));

    std::set<std::pair<std::string, int>> shared;
    for (const SharedNumber& s : TwoNamesOnOneNumber()) shared.insert({s.family, s.number});
    std::map<std::pair<std::string, int>, std::string> first;  // the first name of each family's number
    std::set<std::string> seen;
    std::vector<Problem> problems;
    for (const Definition& d : defs) {
        const std::string value = std::isdigit(static_cast<unsigned char>(d.value[0])) ? d.value
                                  : number.count(d.value)                                ? number.at(d.value)
                                                                                         : "";
        if (value.empty()) continue;
        const std::pair<std::string, int> key{d.family, std::stoi(value)};
        if (shared.count(key)) continue;
        if (!seen.insert(d.name).second) {
            problems.push_back({d.file, d.line, "defines " + d.name + " again"});
            continue;
        }
        const auto [it, added] = first.emplace(key, d.name);
        if (!added)
            problems.push_back({d.file, d.line, "names " + d.family + " " + value + " again (" + d.name +
                                                    "): it is " + it->second});
    }
    return problems;
}

std::vector<Problem> CheckStubOwners(const std::string& sourceRoot, const std::vector<std::string>& folders) {
    static const std::regex stub(R"(\bNotBuilt\(\s*"(\w+)::)");
    static const std::regex classHead(R"(^(?:class|struct)\s+(\w+)\b[^;]*$)");
    static const std::regex memberHead(R"(\b(\w+)::~?\w+\s*\()");
    const fs::path root(sourceRoot);
    std::vector<Problem> problems;
    for (const std::string& file : SourceFiles(root, folders)) {
        std::ifstream in(root / file);
        std::string raw, owner;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            const std::string line = StripComment(raw);
            // a line at the left margin opens a class body or a definition: its class owns what follows
            static const std::regex access(R"(^(?:public|protected|private)\s*:)");
            if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) && line[0] != '}' &&
                line[0] != '#' && !std::regex_search(line, access)) {
                std::smatch m;
                if (std::regex_search(line, m, classHead)) owner = m[1].str();
                else if (std::regex_search(line, m, memberHead)) owner = m[1].str();
                else owner.clear();
            }
            if (line.find("NotBuilt") == std::string::npos) continue;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), stub); it != std::sregex_iterator(); ++it) {
                const std::string named = (*it)[1].str();
                if (named == "cltClient" || named == owner) continue;
                problems.push_back({file, n, "reports " + named + "'s stub outside " + named +
                                                 ": the stub belongs on its owner"});
            }
        }
    }
    return problems;
}

}  // namespace treecheck
