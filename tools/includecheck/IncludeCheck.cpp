/*
 * Checks the build's targets and the sources' quoted includes against a text manifest and returns
 * what breaks the rules as a list of Problems. Check loads the manifest, gives the targets their
 * layer ranks, tests links, headless targets and program sides over the link graph, and then reads
 * the files line by line. An include passes when the target owning the header is within Reach of
 * the target owning the including file. Ranks have to be set before links are compared. A manifest
 * that cannot be opened ends the run at once; other problems are collected and the checks go on.
 */
#include "tools/includecheck/IncludeCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace includecheck {
namespace {

// The mode decides which headers OwnerOf gives the target by place: "folder" takes those directly
// in its folder, "tree" those below it as well. With another mode it owns a header only through
// its listed files.
struct Target {
    std::string name;
    std::string folder;
    std::string mode;
    std::set<std::string> files;
    std::vector<std::string> links;
    // Copied from the layer by Check; a target in no layer keeps 0.
    int rank = 0;
};

// What the manifest says, looked up by folder or by target name. Paths are relative to the source
// root with forward slashes, because the lookups compare plain text.
struct Manifest {
    std::map<std::string, int> layers;  // folder -> rank
    std::set<std::string> families;     // folders whose subfolders are families of one layer
    std::set<std::string> headless;     // folders whose targets reach no client-side or device target
    // Holds folders, tested with InFolders, whereas devices below holds target names.
    std::set<std::string> clientSide;
    std::set<std::string> devices;      // targets that link a device library
    std::map<std::string, std::string> sides;  // target -> the program side it belongs to
    std::map<std::string, Target> targets;
    // One owner to a file: a later manifest line for the same file replaces the earlier one.
    std::map<std::string, std::string> fileOwner;  // .cpp -> target
    std::map<std::string, std::set<std::string>> own;  // header -> the only folders that include it
};

// Reads one entry a line: a kind and the words after it, with missing words left empty. False
// means the file could not be opened; an unknown kind or side is recorded with its line and
// reading goes on.
bool ReadManifest(const std::string& path, Manifest& m, std::vector<Problem>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back({path, 0, "cannot read the target manifest"});
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::istringstream ss(line);
        std::string kind, a, b, c;
        ss >> kind >> a >> b >> c;
        if (kind.empty()) continue;
        if (kind == "layer") {
            m.layers[a] = std::atoi(b.c_str());
        } else if (kind == "families") {
            m.families.insert(a);
        } else if (kind == "headless") {
            m.headless.insert(a);
        } else if (kind == "clientside") {
            m.clientSide.insert(a);
        } else if (kind == "own") {
            // The first two folders are already in b and c, and the loop below takes the rest of
            // the line. Several lines for one header add up.
            std::set<std::string>& folders = m.own[a];
            for (const std::string& f : {b, c})
                if (!f.empty()) folders.insert(f);
            for (std::string f; ss >> f;) folders.insert(f);
        } else if (kind == "device") {
            m.devices.insert(a);
        } else if (kind == "side") {
            if (a == "server" || a == "client") m.sides[b] = a;
            else problems.push_back({path, n, "unknown side '" + a + "'"});
        } else if (kind == "target") {
            // Target, file and link lines may come in any order, since the first mention creates
            // the entry. A target that has no line of this kind keeps an empty folder and is later
            // reported as lying in no layer.
            Target& t = m.targets[a];
            t.name = a;
            t.folder = b;
            t.mode = c;
        } else if (kind == "file") {
            m.targets[a].files.insert(b);
            m.fileOwner[b] = a;
        } else if (kind == "link") {
            m.targets[a].links.push_back(b);
        } else {
            problems.push_back({path, n, "unknown manifest entry '" + kind + "'"});
        }
    }
    return true;
}

// The layer of a path: the longest layer folder that contains it; empty when none.
std::string LayerOf(const Manifest& m, const std::string& path) {
    std::string best;
    for (const auto& [folder, rank] : m.layers) {
        // The slash stops the layer "client" from matching "clientside/A.h". With layers "client"
        // and "client/ui", a file in client/ui gets the second, the longer one.
        const std::string prefix = folder + "/";
        if (path.compare(0, prefix.size(), prefix) == 0 && folder.size() > best.size()) best = folder;
    }
    return best;
}

std::string Dir(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The target that owns a header, empty when none.
std::string OwnerOf(const Manifest& m, const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot != std::string::npos) {
        const std::string stem = path.substr(0, dot);
        // A header first follows the source of the same stem: a/B.h belongs to the target that
        // builds a/B.cpp, even when another target claims the folder. After that come a file entry
        // for the header itself and then the folders.
        for (const char* ext : {".cpp", ".cc", ".c"}) {
            auto it = m.fileOwner.find(stem + ext);
            if (it != m.fileOwner.end()) return it->second;
        }
    }
    auto it = m.fileOwner.find(path);
    if (it != m.fileOwner.end()) return it->second;
    const std::string dir = Dir(path);
    std::string best;
    size_t bestLen = 0;
    for (const auto& [name, t] : m.targets) {
        // An exact "folder" target wins at once over any tree. Among trees the deepest folder
        // wins: with trees on client and client/ui, client/ui/x/A.h goes to the second.
        if (t.mode == "folder" && t.folder == dir) return name;
        if (t.mode == "tree" && (dir == t.folder || dir.compare(0, t.folder.size() + 1, t.folder + "/") == 0) &&
            t.folder.size() >= bestLen) {
            best = name;
            bestLen = t.folder.size();
        }
    }
    return best;
}

// Follows links to their end. The result contains the start itself, so a target may include its
// own headers and callers that want others must skip it. Names that are no target of the manifest
// stay in the set without being followed, which lets a device entry name one of them.
std::set<std::string> Reach(const Manifest& m, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        // A name already seen is not expanded again, so the walk ends even when targets link in a
        // circle.
        if (!seen.insert(t).second) continue;
        auto it = m.targets.find(t);
        if (it == m.targets.end()) continue;
        for (const auto& l : it->second.links) todo.push_back(l);
    }
    return seen;
}

// The family of a folder: its first subfolder under a families folder of the manifest, unless that
// subfolder is a layer of its own; empty outside every families folder.
std::string FamilyOf(const Manifest& m, const std::string& folder) {
    for (const std::string& f : m.families) {
        const std::string prefix = f + "/";
        if (folder.compare(0, prefix.size(), prefix) != 0) continue;
        const auto slash = folder.find('/', prefix.size());
        // With no further slash the whole folder is the family: under the families folder
        // "dialogs", both dialogs/entry and dialogs/entry/parts give dialogs/entry.
        const std::string family = folder.substr(0, slash);
        if (m.layers.count(family)) return "";
        return family;
    }
    return "";
}

// Whether the folder is one of the folders or lies below one.
bool InFolders(const std::set<std::string>& folders, const std::string& folder) {
    // Comparing with the slash added keeps "server" from covering "serverextra".
    for (const std::string& f : folders)
        if (folder == f || folder.compare(0, f.size() + 1, f + "/") == 0) return true;
    return false;
}

// A definition of a member of the main object's base at namespace scope ("bool cltCommonLogic::X(")
// outside NLib: the base would then need a higher library at link time, which no include shows.
bool DefinesBaseMember(const std::string& line) {
    // Works on one line of text without parsing: "bool cltCommonLogic::X(int a) {" counts, while
    // "cltCommonLogic::X(1);" does not, for its closing semicolon.
    static const std::string kBase = "cltCommonLogic::";
    // An indented line is taken to be inside a body; preprocessor lines and comments are left out
    // as well.
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '#' || line[0] == '/') return false;
    const auto at = line.find(kBase);
    if (at == std::string::npos) return false;
    const std::string before = line.substr(0, at);
    // One of these characters before the name marks an initializer, an argument or a template
    // argument, as in "bool ok = cltCommonLogic::X(1)", not a return type.
    if (before.find_first_of("=(&,<") != std::string::npos) return false;
    auto i = at + kBase.size();
    if (i < line.size() && line[i] == '~') ++i;
    const auto nameStart = i;
    while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
    // The bracket has to follow the name directly, so a static data member or a nested type's name
    // is passed over.
    if (i == nameStart || i >= line.size() || line[i] != '(') return false;
    const auto last = line.find_last_not_of(" \t");
    // A final semicolon marks a call or a declaration. A body written on the same line ends in a
    // brace and still counts.
    return line[last] != ';';
}

// The quoted include of a line, resolved against the root or the including file's folder; empty for
// a line that includes nothing or a header that does not exist.
std::string IncludedPath(const fs::path& root, const std::string& file, const std::string& line, std::string& name) {
    // Reading the word after the hash as a token accepts "#include" and "# include" alike. An
    // include in angle brackets has no quotes and gives an empty result.
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') return "";
    std::istringstream ss(line.substr(hash + 1));
    std::string word;
    ss >> word;
    if (word != "include") return "";
    const auto q1 = line.find('"');
    const auto q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
    if (q2 == std::string::npos) return "";
    name = line.substr(q1 + 1, q2 - q1 - 1);
    // The root is tried before the including file's folder, in the same order as in Check, so both
    // resolve a name alike. Normalizing folds "../" away; without that the path would not match
    // the manifest's text.
    if (fs::exists(root / name)) return fs::path(name).lexically_normal().generic_string();
    if (fs::exists(root / Dir(file) / name)) return (fs::path(Dir(file)) / name).lexically_normal().generic_string();
    return "";
}

// A header another folder keeps for itself ("own" in the manifest), included from elsewhere.
void CheckOwn(const Manifest& m, const std::string& file, int n, const std::string& target, const std::string& name,
              std::vector<Problem>& problems) {
    // Looked up by the resolved path, so a header is caught however the include spells it, while
    // the message shows the spelling in the source.
    auto it = m.own.find(target);
    if (it == m.own.end() || InFolders(it->second, Dir(file))) return;
    std::string folders;
    for (const std::string& f : it->second) folders += (folders.empty() ? "" : " and ") + f;
    problems.push_back({file, n, "includes \"" + name + "\", which only " + folders + " include"});
}

bool IsSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".cpp" || e == ".h" || e == ".hpp" || e == ".cc" || e == ".c";
}

}  // namespace

std::string Format(const Problem& p) {
    return p.line > 0 ? p.file + ":" + std::to_string(p.line) + ": " + p.text : p.file + ": " + p.text;
}

std::vector<Problem> Check(const std::string& manifestPath, const std::string& sourceRoot) {
    std::vector<Problem> problems;
    Manifest m;
    if (!ReadManifest(manifestPath, m, problems)) return problems;

    for (auto& [name, t] : m.targets) {
        // LayerOf looks for a folder followed by a slash, so the slash added here lets a target
        // placed right in a layer's folder match that layer.
        const std::string layer = LayerOf(m, t.folder + "/");
        t.rank = layer.empty() ? 0 : m.layers[layer];
        if (layer.empty()) problems.push_back({t.folder, 0, "target " + name + " lies in no layer"});
    }
    // Links go down or sideways, never up, and never round.
    for (const auto& [name, t] : m.targets) {
        for (const auto& l : t.links) {
            auto it = m.targets.find(l);
            // A link to a name outside the manifest has no rank or family to compare.
            if (it == m.targets.end()) continue;
            // Equal ranks pass, so targets of one layer may link one another as long as the next
            // test finds no way back.
            if (it->second.rank > t.rank)
                problems.push_back({t.folder, 0, "target " + name + " links " + l + " of a higher layer"});
            // Finds circles of any length, not just pairs: for A to B to C to A, the links of all
            // three are reported. A target that links itself is caught too, since Reach contains
            // its start.
            if (Reach(m, l).count(name))
                problems.push_back({t.folder, 0, "targets " + name + " and " + l + " link each other"});
            const std::string family = FamilyOf(m, t.folder);
            const std::string other = FamilyOf(m, it->second.folder);
            // Only direct links are compared, and both ends must have a family; a family may link
            // a target outside the families folders.
            if (!family.empty() && !other.empty() && family != other)
                problems.push_back({t.folder, 0, "target " + name + " of " + family + " links " + l + " of another family, " + other});
        }
    }

    // The headless targets reach no client-side target and no target of a device library.
    for (const auto& [name, t] : m.targets) {
        if (!InFolders(m.headless, t.folder)) continue;
        // The whole reach is tested, so a device library behind several links is found. Links
        // leading to it have to be cut where they enter, which may be in another target than the
        // one reported.
        for (const std::string& reached : Reach(m, name)) {
            if (reached == name) continue;
            auto it = m.targets.find(reached);
            const bool clientSide = it != m.targets.end() && InFolders(m.clientSide, it->second.folder);
            if (clientSide || m.devices.count(reached))
                problems.push_back({t.folder, 0, "headless target " + name + " reaches " + reached + (clientSide ? ", a client-side target" : ", which links a device library")});
        }
    }

    // A program side's target reaches no target of the other side; the headless targets reach no
    // client side, the client-side targets no server side.
    for (const auto& [name, t] : m.targets) {
        // A target without a side entry has no side of its own and is then judged by its folder
        // alone. The chain below reports at most one problem for a pair, and a clash of declared
        // sides comes first.
        const auto own = m.sides.find(name);
        const bool headless = InFolders(m.headless, t.folder);
        const bool clientSide = InFolders(m.clientSide, t.folder);
        for (const std::string& reached : Reach(m, name)) {
            const auto side = m.sides.find(reached);
            if (reached == name || side == m.sides.end()) continue;
            if (own != m.sides.end() && own->second != side->second)
                problems.push_back({t.folder, 0, "target " + name + " of the " + own->second + " side reaches " + reached + " of the " + side->second + " side"});
            else if (headless && side->second == "client")
                problems.push_back({t.folder, 0, "headless target " + name + " reaches " + reached + ", the client side"});
            else if (clientSide && side->second == "server")
                problems.push_back({t.folder, 0, "client-side target " + name + " reaches " + reached + ", the server side"});
        }
    }

    const fs::path root(sourceRoot);
    std::vector<std::string> files;
    for (const auto& [folder, rank] : m.layers) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.is_regular_file() && IsSource(e.path()))
                files.push_back(fs::relative(e.path(), root).generic_string());
        }
    }
    // Layers can lie inside one another, so a file may be collected twice; unique removes only
    // neighbours and needs the sort. Sorting also keeps the report's order independent of the
    // folder walk.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    for (const std::string& file : files) {
        const bool isCpp = fs::path(file).extension() != ".h" && fs::path(file).extension() != ".hpp";
        // A source must be listed in the manifest, while a header's owner is worked out from its
        // name and place.
        const std::string owner = isCpp ? (m.fileOwner.count(file) ? m.fileOwner[file] : "") : OwnerOf(m, file);
        if (owner.empty()) {
            problems.push_back({file, 0, isCpp ? "is built by no target" : "belongs to no target"});
            // Without an owner there is no reach to compare with, so the file's lines are not read
            // at all.
            continue;
        }
        const std::set<std::string> reach = Reach(m, owner);
        std::ifstream in(root / file);
        std::string line;
        int n = 0;
        // The base's own library may define its members; the slash keeps a folder that merely
        // starts with the same letters from passing.
        const bool inBaseLibrary = file.compare(0, 5, "NLib/") == 0;
        while (std::getline(in, line)) {
            ++n;
            if (!inBaseLibrary && DefinesBaseMember(line))
                problems.push_back({file, n, "defines a member of cltCommonLogic, which only NLib may define"});
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line[hash] != '#') continue;
            std::istringstream ss(line.substr(hash + 1));
            std::string word, name;
            ss >> word;
            if (word != "include") continue;
            const auto q1 = line.find('"');
            const auto q2 = q1 == std::string::npos ? q1 : line.find('"', q1 + 1);
            // Angle-bracket includes end here, so system headers are not checked.
            if (q2 == std::string::npos) continue;
            name = line.substr(q1 + 1, q2 - q1 - 1);
            std::string target;
            if (fs::exists(root / name)) target = fs::path(name).lexically_normal().generic_string();
            else if (fs::exists(root / Dir(file) / name))
                target = (fs::path(Dir(file)) / name).lexically_normal().generic_string();
            else {
                problems.push_back({file, n, "includes \"" + name + "\", which does not exist"});
                continue;
            }
            CheckOwn(m, file, n, target, name, problems);
            // Tested before the owner: a header in no layer gets this message alone, even if a
            // target would claim it.
            if (LayerOf(m, target).empty()) {
                problems.push_back({file, n, "includes \"" + name + "\", which is outside the product folders"});
                continue;
            }
            const std::string used = OwnerOf(m, target);
            if (used.empty()) {
                problems.push_back({file, n, "includes \"" + name + "\", which belongs to no target"});
            } else if (!reach.count(used)) {
                // Links count through other targets: if ui links core and core links base, a file
                // of ui may include a header of base without linking it directly.
                problems.push_back({file, n, "includes \"" + name + "\" of target " + used + ", which " + owner +
                                                 " does not link"});
            }
        }
    }
    // The tests and the benchmarks are no layer, but they keep to the headers folders keep for
    // themselves too (the fixtures are trees of their own).
    std::vector<std::string> tests;
    // These files are held to the "own" entries alone, so without any such entry the walk is
    // skipped.
    for (const char* folder : {"bench", "tests"}) {
        if (m.own.empty() || !fs::is_directory(root / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
            const std::string rel = fs::relative(e.path(), root).generic_string();
            // 15 is the length of "tests/fixtures/", so the whole prefix is compared.
            if (e.is_regular_file() && IsSource(e.path()) && rel.compare(0, 15, "tests/fixtures/") != 0)
                tests.push_back(rel);
        }
    }
    std::sort(tests.begin(), tests.end());
    for (const std::string& file : tests) {
        std::ifstream in(root / file);
        std::string line, name;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            // A missing header also gives an empty path, so here, unlike for the layers' files, it
            // is passed over without a problem.
            const std::string target = IncludedPath(root, file, line, name);
            if (!target.empty()) CheckOwn(m, file, n, target, name, problems);
        }
    }
    return problems;
}

}  // namespace includecheck
