/*
 * Scans the .cpp and .h files of a source tree as plain text, with regular expressions and a small
 * brace tracker instead of a parser, and returns a Problem with file and line for each forbidden
 * form it finds. Every check gets its file list from SourceFiles, so problems come out in path
 * order. The checks for dialogs, message types, message numbers and stub owners read line by line
 * through StripComment. The checks for function statics and person records need statements that
 * span lines, so they read the whole file through CodeOnly, which keeps offsets, and count line
 * breaks to find the line. The checks share constant tables and patterns but no changing state, so
 * they can run in any order.
 */
#include "tools/treecheck/TreeCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace treecheck {
namespace {

// The words of an identifier: "kNotifyDialog" gives Notify, Dialog; "DIALOG_FARMING" DIALOG, FARMING.
std::vector<std::string> Words(const std::string& name) {
    // The first alternative takes a run of capitals but gives back the last one when a small
    // letter follows it: "NPCDialogIndex" first tries "NPCD", falls back to "NPC", then yields
    // "Dialog" and "Index". Underscores fit no alternative and so only separate words.
    static const std::regex word("[A-Z]+(?![a-z])|[A-Z][a-z0-9]*|[a-z0-9]+");
    std::string n = name;
    // The k goes only when a capital follows, so "kShopIndex" starts with Shop while "key" keeps
    // its first letter.
    if (n.size() > 1 && n[0] == 'k' && std::isupper(static_cast<unsigned char>(n[1]))) n.erase(0, 1);
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(n.begin(), n.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// A name speaks of a dialog when one of its words says so, or when its last word is Index and the
// word before it does not claim the index for something else. "kShopIndex" counts and "kMapIndex"
// does not. Whole words are compared, so a longer word that merely contains "Dialog" in another
// case does not match.
bool SaysDialog(const std::string& name) {
    const std::vector<std::string> w = Words(name);
    for (const std::string& x : w)
        if (x == "Dialog" || x == "Dlg" || x == "Window" || x == "DIALOG" || x == "DLG" || x == "WINDOW") return true;
    if (w.empty() || (w.back() != "Index" && w.back() != "INDEX")) return false;
    // A bare "kIndex" has no word before it to say whose index it is, so it counts as a dialog's.
    // This return also keeps w.size() - 2 below from wrapping around.
    if (w.size() < 2) return true;
    const std::string& before = w[w.size() - 2];
    return before != "Map" && before != "Link" && before != "Server" && before != "MAP";
}

// Cuts the line at the first // that is outside a string literal, so that a form mentioned in a
// comment is not reported. String literals stay in the result, and CheckStubOwners depends on that
// because it reads a class name out of one.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        // A quote after a backslash belongs to the string and does not end it.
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
        // A folder that does not exist under this root is passed over, since the directory
        // iterator would throw on it.
        if (!fs::is_directory(dir)) continue;
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
            // Forward slashes on every platform: the callers compare these paths with literals
            // such as "handlers/" and "common/protocol/".
            const std::string rel = fs::relative(it->path(), root).generic_string();
            if (it->is_directory() && rel == "tests/fixtures") {
                // Keeps the iterator from descending into the fixtures; a plain continue would
                // skip only the folder's own entry and still visit the files in it.
                it.disable_recursion_pending();
                continue;
            }
            const std::string ext = it->path().extension().string();
            if (it->is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(rel);
        }
    }
    // The directory iterator gives no fixed order, so the sort is what makes the reports
    // repeatable. It does not remove duplicates: a file reached through two overlapping folders is
    // listed twice.
    std::sort(files.begin(), files.end());
    return files;
}

bool SaysMessageType(const std::string& name) {
    // The prefix must end at a capital, a digit, an underscore or the end of the name. "kMsgLogin"
    // and "kRequest" match, "kRequested" does not.
    static const std::regex start("^k(?:Msg|DBMsg|Request|Response|DBRequest|DBResponse)(?:[A-Z0-9_]|$)");
    if (std::regex_search(name, start)) return true;
    // Otherwise a k name counts when its last word is Type: "kChatType" does, "kTypeCount" does
    // not.
    const std::vector<std::string> w = Words(name);
    return name.size() > 1 && name[0] == 'k' && !w.empty() && w.back() == "Type";
}

}  // namespace

// Gives file:line: text on one line.
std::string Format(const Problem& p) { return p.file + ":" + std::to_string(p.line) + ": " + p.text; }

// The keys of rows are the known dialog numbers, the values the names the code should use for
// them. A number that is not a key is never reported, which keeps ordinary small numbers in
// matching calls quiet. One line can give several problems, one for each match.
std::vector<Problem> Check(const std::string& sourceRoot, const std::vector<std::string>& folders,
                           const std::map<int, std::string>& rows) {
    // Captures the whole declarator list up to the semicolon; the declarator pattern then takes it
    // apart.
    static const std::regex constant(
        R"(\bconstexpr\s+(?:SI8|UI8|SI16|UI16|SI32|UI32|int|short|size_t|auto)\s+([^;]*);)");
    // Takes only a name set to a plain decimal number; "kA = 5 + 1" does not match. The comma
    // after the number is looked at but not consumed, because the next match must begin with it:
    // "kA = 5, kB = 7" gives both names.
    static const std::regex declarator(R"((?:^|,)\s*(\w+)\s*=\s*(\d+)\s*(?=,|$))");
    // The number must be the first argument. The ending refuses a number followed by a point, so a
    // decimal fraction is not taken for a dialog number. The character before the name must not be
    // part of a word, so a longer function name that ends in GetDialog does not match.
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
                    // Both conditions are needed. With 12 and 8 as known dialogs, "constexpr int
                    // kShopDialog = 12, kRows = 8;" reports kShopDialog only, since nothing in the
                    // name kRows speaks of a dialog.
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
            // Applies to the files under handlers/ only; elsewhere a face is an accepted way to
            // reach a dialog.
            if (handler && callLine && std::regex_search(line, face))
                problems.push_back({file, n, "reaches a dialog through a face; use GetDialogAs or OpenDialogAs with "
                                             "the dialog's class"});
            // The one cast let through is on the line in client/cltClient.cpp that opens
            // ClientObject() itself, the function the message sends everyone else to. The accessor
            // pattern is anchored at the left margin, so the signature and the cast must stay on
            // one line there.
            if (castLine && std::regex_search(line, cast) && !(file == "client/cltClient.cpp" && std::regex_search(line, accessor)))
                problems.push_back({file, n, "casts the main object to the client; use ClientObject()"});
        }
    }
    return problems;
}

// Finds message types defined outside the protocol folder in two ways: by prefix, as an
// enumerator, a constant or a macro with a number, and by the wording of a UI16 constant's name,
// which SaysMessageType judges. The names of a line are gathered first and then reported one by
// one.
std::vector<Problem> CheckMessageTypes(const std::string& sourceRoot, const std::vector<std::string>& folders) {
    // A digit must follow the equals sign, so a comparison, or a constant that copies a protocol
    // name, is not a definition here.
    static const std::regex prefixed(R"(\b((?:GAMEMSG|DBMSG|FRONTMSG)_\w+)\s*=\s*\d)");
    static const std::regex macro(R"(^\s*#\s*define\s+((?:GAMEMSG|DBMSG|FRONTMSG)_\w+)\s+\(?\d)");
    static const std::regex shortConstant(R"(\b(?:constexpr|const)\s+(?:static\s+)?UI16\s+([^;]*);)");
    static const std::regex declarator(R"((?:^|,)\s*(\w+)\s*=\s*(\d+)\s*(?=,|$))");

    const fs::path root(sourceRoot);
    std::vector<Problem> problems;
    for (const std::string& file : SourceFiles(root, folders)) {
        // The protocol folder is where these definitions belong, so its files are left out;
        // CheckMessageNumbers reads them instead.
        if (file.rfind("common/protocol/", 0) == 0) continue;
        std::ifstream in(root / file);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            // All three prefixes contain "MSG_", so this cheap search loses no line that the two
            // prefix patterns could match.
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

// Each entry is a family, a number and the reason two names may share it. CheckMessageNumbers
// takes a listed pair out of its comparison altogether, however many names carry the number, so an
// entry is an exemption for the number and not for two particular names.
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

// Works in three steps over the protocol headers and sources: collect every definition, resolve
// aliases to numbers, then report a name defined twice or a number that two names of one family
// share. Resolving has to wait until all files are read, because an alias may copy a name from a
// file later in path order.
std::vector<Problem> CheckMessageNumbers(const std::string& sourceRoot) {
    // The inner group is the family, the outer one the full name: GAMEMSG_REQUEST_LOGIN belongs to
    // GAMEMSG_REQUEST. The value is a single word, either a number or the name of another
    // constant.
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
    // emplace keeps the first number of a name that is defined twice; the second definition is
    // reported further down.
    for (const Definition& d : defs)
        if (std::isdigit(static_cast<unsigned char>(d.value[0]))) number.emplace(d.name, d.value);
    // An alias of a name that comes earlier resolves in the same pass, an alias of a later one
    // needs another pass. With A = B, B = C, C = 5 in that order, the first pass gives B its 5 and
    // the second gives A its 5. Four passes bound how long such a backward chain may be.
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
        // A value that led to no number cannot be compared, and std::stoi would throw on the empty
        // string.
        if (value.empty()) continue;
        // The family is part of the key, so a request and a response may carry the same number.
        // Within one family an alias counts as a second name and is reported like any other.
        const std::pair<std::string, int> key{d.family, std::stoi(value)};
        if (shared.count(key)) continue;
        // Must come before the number test: a repeated definition with the same number would
        // otherwise be told that its number already belongs to itself.
        if (!seen.insert(d.name).second) {
            problems.push_back({d.file, d.line, "defines " + d.name + " again"});
            continue;
        }
        // When the key is already there, emplace changes nothing and hands back the existing
        // entry, so the message can say which name had the number first.
        const auto [it, added] = first.emplace(key, d.name);
        if (!added)
            problems.push_back({d.file, d.line, "names " + d.family + " " + value + " again (" + d.name +
                                                    "): it is " + it->second});
    }
    return problems;
}

// Tracks which class the current line belongs to by looking only at lines that start at the left
// margin, and compares it with the class named in each NotBuilt("Class::...") call. Inside "void
// cltShop::Open() {" a stub naming cltShop passes and one naming cltBank is reported. The method
// therefore relies on bodies being indented.
std::vector<Problem> CheckStubOwners(const std::string& sourceRoot, const std::vector<std::string>& folders) {
    static const std::regex stub(R"(\bNotBuilt\(\s*"(\w+)::)");
    // The line may hold no semicolon, so a forward declaration such as "class cltShop;" does not
    // take ownership.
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
            // Indented lines, closing braces, preprocessor lines and access labels leave the owner
            // as it was. So does a // comment at the margin, which StripComment has already cut to
            // an empty line.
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
                // Stubs that name cltClient may be reported from anywhere. In a free function the
                // owner is empty, so any other class named there is a problem.
                if (named == "cltClient" || named == owner) continue;
                problems.push_back({file, n, "reports " + named + "'s stub outside " + named +
                                                 ": the stub belongs on its owner"});
            }
        }
    }
    return problems;
}

namespace {

// The text with comments, string and character literals and preprocessor lines blanked, its line
// breaks kept, so that offsets keep their line numbers.
std::string CodeOnly(const std::string& text) {
    // The copy keeps its length and is only overwritten with spaces, while all decisions are taken
    // from the untouched text. An offset in the result is thus the same place in the file.
    std::string out = text;
    const size_t n = text.size();
    const auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    // True while only white space or comments have been seen on the line, since a # opens a
    // preprocessor line only there.
    bool lineStart = true;
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? n : end);
            i = end == std::string::npos ? n : end;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            const size_t to = end == std::string::npos ? n : end + 2;
            blank(i, to);
            i = to;
            continue;
        }
        if (c == '#' && lineStart) {
            size_t end = i;
            for (;;) {
                end = text.find('\n', end);
                if (end == std::string::npos) {
                    end = n;
                    break;
                }
                // A backslash before the line break carries the directive on to the next line, so
                // a macro of several lines is blanked as a whole and its braces cannot upset the
                // scope tracking.
                if (end > 0 && text[end - 1] == '\\') {
                    ++end;
                    continue;
                }
                break;
            }
            blank(i, end);
            i = end;
            continue;
        }
        // Tells a raw string's R from the last letter of an identifier, and below a digit
        // separator from the start of a character literal.
        const bool wordBefore = i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_');
        // Raw strings are handled before ordinary ones because they may hold quotes, backslashes
        // and line breaks. The end is a closing parenthesis, the delimiter found between the
        // opening quote and parenthesis, and a quote. Without an end, the rest of the text is
        // blanked.
        if (c == 'R' && !wordBefore && i + 1 < n && text[i + 1] == '"') {
            const size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const size_t end = text.find(close, open);
                const size_t to = end == std::string::npos ? n : end + close.size();
                blank(i + 1, to);
                i = to;
                continue;
            }
        }
        // An apostrophe right after a hexadecimal digit is a separator, as in 1'000, and is passed
        // over; otherwise the digits after it would be blanked as a literal.
        if ((c == '"' || c == '\'') && !(c == '\'' && wordBefore && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
            size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            // The quotes themselves stay, only what is between them is blanked. Opened needs the
            // opening quote to recognise an extern "C" block as a namespace scope. A backslash
            // above skips two characters, so an escaped quote does not end the literal.
            blank(i + 1, j);
            i = j + 1;
            lineStart = false;
            continue;
        }
        if (c == '\n') lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        ++i;
    }
    return out;
}

// The kinds of brace CheckFunctionStatics keeps on its stack. Function is a body opened outside
// any function, Block a brace that holds statements inside one. Init is a brace that holds values,
// such as an enumerator list or a braced initialiser; it does not end the statement around it.
enum class Scope { Namespace, Class, Function, Block, Init };

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The last word of a head, when it ends in one.
std::string LastWord(const std::string& head) {
    size_t k = head.size();
    while (k > 0 && (std::isalnum(static_cast<unsigned char>(head[k - 1])) || head[k - 1] == '_')) --k;
    return head.substr(k);
}

bool HasWord(const std::string& head, const std::regex& word) { return std::regex_search(head, word); }

// What a brace opens, from the text of its statement before it and the scope it is in.
Scope Opened(const std::string& rawHead, Scope outer, bool inFunction) {
    // Matches the quote that CodeOnly leaves in place after extern.
    static const std::regex ns(R"(\bnamespace\b|\bextern\s*")");
    static const std::regex type(R"(\b(?:class|struct|union)\b)");
    static const std::regex enumeration(R"(\benum\b)");
    static const std::regex trailing(R"(\)\s*(?:const\s*)?(?:noexcept\s*)?->\s*[\w:<>,\s*&]+$)");
    static const std::set<std::string> blockWords = {"else", "do", "try", "mutable", "noexcept", "const",
                                                     "override", "final"};
    // Braces nested in a value are values too, as in a table of rows.
    if (outer == Scope::Init) return Scope::Init;
    const std::string head = Trimmed(rawHead);
    const bool call = head.find('(') != std::string::npos;
    if (!inFunction && HasWord(head, ns)) return Scope::Namespace;
    // Comes before the class test because "enum class" contains the word class. A parenthesis or
    // an equals sign in the head rules a class out as well: a struct in a parameter list belongs
    // to a function, and one before an equals sign to a variable.
    if (HasWord(head, enumeration)) return Scope::Init;
    if (HasWord(head, type) && !call && head.find('=') == std::string::npos) return Scope::Class;
    const char last = head.empty() ? 0 : head.back();
    const std::string word = LastWord(head);
    if (inFunction) {
        // In order: a bare block, the end of a condition or a lambda's parameters, a lambda
        // without parameters, a case label, and a head that already ends in a closed brace. A head
        // ending in an equals sign, return or a variable's name falls through to Init.
        if (last == 0 || last == ')' || last == ']' || last == ':' || last == '}') return Scope::Block;
        if (!word.empty() && (blockWords.count(word) || std::regex_search(head, trailing))) return Scope::Block;
        return Scope::Init;
    }
    if (!call) return Scope::Init;
    // The closing brace covers constructors with braced members. For "Foo::Foo() : a{1} {" the
    // first brace sees a head ending in "a" and is Init; the second sees the head up to "a{1}" and
    // is the function's body. This works only because the caller does not move its statement mark
    // after an Init brace.
    if (last == ')' || last == '}' || std::regex_search(head, trailing)) return Scope::Function;
    if (!word.empty() && blockWords.count(word)) return Scope::Function;
    return Scope::Init;  // a member's braced initial value in a constructor's list
}

}  // namespace

const std::vector<std::string>& StatelessSources() {
    // These are path prefixes, not folders: the last entry picks the files in common/characters
    // whose names begin with cltCharServer.
    static const std::vector<std::string> kSources = {"server/", "handlers/", "common/characters/cltCharServer"};
    return kSources;
}

// Walks the blanked text once with a stack of scopes and reports each static or thread_local whose
// innermost brace holds a function's statements. Statics at namespace level or directly in a class
// body, even a class local to a function, are left alone.
std::vector<Problem> CheckFunctionStatics(const std::string& sourceRoot, const std::vector<std::string>& prefixes) {
    const fs::path root(sourceRoot);
    std::vector<std::string> files;
    for (const std::string& prefix : prefixes) {
        // SourceFiles takes folders, so the prefix is cut at its last slash and the full prefix is
        // applied to the files found. "common/characters/cltCharServer" searches
        // common/characters; "server/" searches server.
        const size_t slash = prefix.rfind('/');
        const std::string folder = slash == std::string::npos ? prefix : prefix.substr(0, slash);
        for (const std::string& file : SourceFiles(root, {folder}))
            if (file.rfind(prefix, 0) == 0 && std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
    }
    std::sort(files.begin(), files.end());

    std::vector<Problem> problems;
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string code = CodeOnly(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        std::vector<Scope> scopes;
        size_t statement = 0;  // where the statement being read began
        // Looks at the whole stack and not just the top, so that a method's body in a class local
        // to a function still counts as being inside a function.
        const auto inFunction = [&] {
            return std::any_of(scopes.begin(), scopes.end(),
                               [](Scope s) { return s == Scope::Function || s == Scope::Block; });
        };
        for (size_t i = 0; i < code.size();) {
            const char c = code[i];
            if (c == '{') {
                const Scope outer = scopes.empty() ? Scope::Namespace : scopes.back();
                // The head runs from the statement mark to the brace. The semicolons in a for
                // header move the mark as well, so "for (int i = 0; i < n; ++i) {" leaves only
                // "++i)", which still ends in a parenthesis and reads as a block.
                scopes.push_back(Opened(code.substr(statement, i - statement), outer, inFunction()));
                statement = ++i;
                continue;
            }
            if (c == '}') {
                const bool init = !scopes.empty() && scopes.back() == Scope::Init;
                if (!scopes.empty()) scopes.pop_back();
                ++i;
                if (!init) statement = i;  // a braced value goes on with its statement
                continue;
            }
            if (c == ';') {
                // Inside a braced value the mark stays where the surrounding statement began.
                if (scopes.empty() || scopes.back() != Scope::Init) statement = i + 1;
                ++i;
                continue;
            }
            if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < code.size() && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
            // Identifiers are taken whole, so static_cast or a name ending in static is not
            // mistaken for the keyword.
            const std::string word = code.substr(i, end - i);
            const size_t at = i;
            i = end;
            if (word != "static" && word != "thread_local") continue;
            if (scopes.empty() || (scopes.back() != Scope::Function && scopes.back() != Scope::Block)) continue;
            // the words after it: const or constexpr (after thread_local too) keeps nothing
            static const std::regex fixedAfter(R"(^\s*(?:thread_local\s+|static\s+)?(?:const|constexpr)\b)");
            const std::string after = code.substr(end, 64);
            if (std::regex_search(after, fixedAfter)) continue;
            if (word == "thread_local" && std::regex_search(code.substr(statement, at - statement), std::regex(R"(\bstatic\s*$)")))
                continue;  // reported at its static
            const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            problems.push_back({file, line, "keeps state in a function-local " + word +
                                                ": make it a local, a member of its owner or of the server object"});
        }
    }
    return problems;
}

namespace {

// The line of an offset in a text.
int LineAt(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Returns the text's size when only white space is left, so callers check the bound before reading
// the character.
size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// Whether an assignment operator (not a comparison) starts at i: =, +=, -=, *=, /=, %=, &=, |=, ^=,
// <<= or >>=.
bool AssignsAt(const std::string& s, size_t i) {
    if (i >= s.size()) return false;
    // A second equals sign makes it a comparison. The forms <=, >= and != are refused too, since
    // their first characters are not in the list of operators below.
    if (s[i] == '=') return i + 1 >= s.size() || s[i + 1] != '=';
    if (s.compare(i, 3, "<<=") == 0 || s.compare(i, 3, ">>=") == 0) return true;
    return std::string("+-*/%&|^").find(s[i]) != std::string::npos && i + 1 < s.size() && s[i + 1] == '=';
}

// The offset may be the end of the text but not beyond it, where compare throws.
bool StepsAt(const std::string& s, size_t i) { return s.compare(i, 2, "++") == 0 || s.compare(i, 2, "--") == 0; }

}  // namespace

// Looks for two words in the blanked text, clIP followed by .siMoney and clCharItem with or
// without .clItem, and judges from the text around each whether it is written to. Assignments,
// steps, certain calls and bindings that would allow a later write are reported; plain reads and
// copies are not.
std::vector<Problem> CheckPersonRecordWrites(const std::string& sourceRoot, const std::vector<std::string>& folders) {
    // The calls on a single slot that count as changing it: names beginning with Init or Set, and
    // Decrease.
    static const std::regex slotCall(R"(^\.\s*(?:Init\w*|Set\w*|Decrease)\s*\()");
    static const std::regex wholeCall(R"(^\.\s*(?:Copy|Init)\s*\()");
    // a declarator of the statement bound to what follows it (a range loop's too); a const in either
    // group makes it a read
    static const std::regex moneyAlias(R"(^\s*(const\s+)?(?:SI64|auto)\s*(const\s*)?[&*]\s*\w+\s*=)");
    static const std::regex slotAlias(
        R"(^\s*(?:for\s*\(\s*)?(const\s+)?(?:cltItem|auto)\s*(const\s*)?[&*]\s*\w+\s*[=:])");
    const std::string moneyFix = ": use the server character's SetMoneyFromAnswer, AddMoney or TakeMoney";
    const std::string slotFix = ": use the server character's PutItem or ClearItem";
    const std::string bound = "binds a reference or pointer that is not const to ";
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };

    const fs::path root(sourceRoot);
    std::vector<Problem> problems;
    for (const std::string& file : SourceFiles(root, folders)) {
        std::ifstream in(root / file, std::ios::binary);
        const std::string code = CodeOnly(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        std::vector<std::pair<size_t, std::string>> found;
        // the member after a word and a dot (spaces allowed): where it ends, or npos
        const auto member = [&](size_t wordEnd, const char* name) {
            // Returns the end of the member only when it is a whole word after a single dot, so a
            // longer member that merely begins with the name is not taken for it.
            size_t i = SkipSpace(code, wordEnd);
            if (i >= code.size() || code[i] != '.') return std::string::npos;
            i = SkipSpace(code, i + 1);
            const size_t n = std::strlen(name);
            if (code.compare(i, n, name) != 0 || (i + n < code.size() && isWord(code[i + n]))) return std::string::npos;
            return i + n;
        };
        // the statement's text before an offset, from its last ; { or }
        const auto head = [&](size_t at) {
            // Since the search goes back to the last semicolon or brace, a declaration split over
            // several lines is still seen from its start.
            const size_t from = code.find_last_of(";{}", at == 0 ? 0 : at - 1);
            const size_t start = from == std::string::npos ? 0 : from + 1;
            return code.substr(start, at - start);
        };
        const auto alias = [&](size_t at, const std::regex& rx) {
            const std::string text = head(at);
            std::smatch m;
            // The statement must bind a reference or pointer and have no const in either group.
            // "SI64& money = person->clIP.siMoney" is reported; with const in front, or without
            // the &, it is only a read.
            return std::regex_search(text, m, rx) && !m[1].matched && !m[2].matched;
        };
        for (const char* word : {"clIP", "clCharItem"}) {
            // The third letter tells the two words of the list apart. Another word in the list
            // would need a test that still separates them.
            const bool money = word[2] == 'I';
            const size_t length = std::strlen(word);
            for (size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + length)) {
                // Skips hits inside longer identifiers, on either side.
                if ((at > 0 && isWord(code[at - 1])) || (at + length < code.size() && isWord(code[at + length])))
                    continue;
                size_t i = member(at + length, money ? "siMoney" : "clItem");
                if (i == std::string::npos && !money) {
                    // the whole inventory at once
                    const size_t after = SkipSpace(code, at + length);
                    // Without .clItem after it, the word stands for all the slots together, so
                    // assigning to it, or calling Copy or Init on it, replaces them at once. Other
                    // uses of the word end here as reads.
                    if (AssignsAt(code, after) || std::regex_search(code.substr(after, 32), wholeCall))
                        found.push_back({at, "changes a person's item slots: use the server character's PutAllItems"});
                    continue;
                }
                if (i == std::string::npos) continue;
                if (money) {
                    // back over the object the money is read from, to a ++ or -- before it
                    size_t before = at;
                    // For "++person->clIP.siMoney" the walk passes "person->" and stops right
                    // behind the ++. A semicolon, an equals sign or a brace also stops it, so a
                    // step in an earlier statement is not counted. The characters - and > are
                    // allowed for the arrow, which is why the step is tested first.
                    while (before > 0 && !(before >= 2 && StepsAt(code, before - 2)) &&
                           (isWord(code[before - 1]) || std::string(" \t\r\n.>-()").find(code[before - 1]) != std::string::npos))
                        --before;
                    const size_t after = SkipSpace(code, i);
                    if (AssignsAt(code, after) || StepsAt(code, after) || (before >= 2 && StepsAt(code, before - 2)))
                        found.push_back({at, "changes the person's money" + moneyFix});
                    else if (alias(at, moneyAlias))
                        found.push_back({at, bound + "the person's money" + moneyFix});
                    continue;
                }
                // Has to come before the test for an index: a pointer bound to the bare array has
                // no bracket after it and would be dropped there.
                if (alias(at, slotAlias)) {
                    found.push_back({at, bound + "a person's item slots" + slotFix});
                    continue;
                }
                i = SkipSpace(code, i);
                if (i >= code.size() || code[i] != '[') continue;
                // past the slot's index, brackets and all, then its fields
                for (int depth = 0; i < code.size(); ++i) {
                    if (code[i] == '[') ++depth;
                    else if (code[i] == ']' && --depth == 0) break;
                }
                i = SkipSpace(code, i + 1);
                const std::string rest = code.substr(i, 64);
                if (std::regex_search(rest, slotCall)) {
                    found.push_back({at, "changes a person's item slot" + slotFix});
                    continue;
                }
                // Follows a chain of fields to its end, so "clItem[i].a.b = 3" is seen as a write.
                // After a call to a reading method the position is at its parenthesis, which
                // neither assigns nor steps, and nothing is reported.
                while (i < code.size() && code[i] == '.') {
                    i = SkipSpace(code, i + 1);
                    while (i < code.size() && isWord(code[i])) ++i;
                    i = SkipSpace(code, i);
                }
                if (AssignsAt(code, i) || StepsAt(code, i))
                    found.push_back({at, "changes a person's item slot" + slotFix});
            }
        }
        // The two words are searched one after the other, so the finds are put back into the order
        // of the text before their lines are worked out.
        std::sort(found.begin(), found.end());
        for (const auto& [at, text] : found) problems.push_back({file, LineAt(code, at), text});
    }
    return problems;
}

}  // namespace treecheck
