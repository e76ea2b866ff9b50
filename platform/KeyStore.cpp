/*
 * Keeps registry-like keys on disk: each key is a folder under the store root, and its values are
 * lines of name, type and data, parted by tabs, in one file there. KeyFolder maps a key path to
 * its folder, and Create makes the folder and file and remembers the place. Read and Write need
 * that open key; both load and parse the whole file on each call, and Write then replaces the file
 * with the full list. No values are cached between calls.
 */
#include "platform/KeyStore.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/Paths.h"
#include "platform/CodePage.h"

namespace platform {
namespace {

constexpr const char* kValuesFile = "values.reg";
constexpr size_t kMaxPartBytes = 255;
constexpr size_t kMaxParts = 64;

// A relative path in the environment counts as unset.
bool AbsoluteFolder(const char* s) { return s && s[0] == '/'; }

std::string EscapePart(std::string_view part) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : part) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Escaping '.' and '/' keeps a part from naming a parent folder or adding a level: ".."
        // becomes "%2E%2E". '%' is escaped too, so two different parts cannot end up with the same
        // folder name.
        if (c == '%' || c == '/' || c == '.' || c < 0x20 || c == 0x7F) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// Names and data on a line: backslash, tab, line end, carriage return and NUL are escaped.
void AppendEscaped(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        // ParseLine splits on raw tabs and LoadValues on raw line ends, so neither may appear
        // unescaped inside a name or string.
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\0': out += "\\0"; break;
            default: out.push_back(c);
        }
    }
}

// Fails on a backslash at the end or before an unknown letter; out may then hold part of the text.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
            case '\\': out.push_back('\\'); break;
            case 't': out.push_back('\t'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case '0': out.push_back('\0'); break;
            default: return false;
        }
    }
    return true;
}

// The data is raw bytes for every type; a Dword has exactly four, in the machine's own byte order.
struct Value {
    std::string name;
    KeyValueType type;
    std::string data;
};

// These words are part of the file format and ParseLine compares against the same ones, so both
// must change together.
const char* TypeWord(KeyValueType t) {
    switch (t) {
        case KeyValueType::String: return "sz";
        case KeyValueType::Dword: return "dword";
        case KeyValueType::Binary: break;
    }
    return "binary";
}

bool ParseLine(std::string_view line, Value& v) {
    const size_t t1 = line.find('\t');
    if (t1 == std::string_view::npos) return false;
    const size_t t2 = line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return false;
    const std::string_view type = line.substr(t1 + 1, t2 - t1 - 1);
    const std::string_view data = line.substr(t2 + 1);
    if (!Unescape(line.substr(0, t1), v.name) || v.name.empty()) return false;
    if (type == "dword") {
        uint32_t n = 0;
        auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), n);
        // from_chars stops at the first non-digit without an error, so the end is checked as well:
        // "12x" fails here, and so does a number above 4294967295.
        if (ec != std::errc() || end != data.data() + data.size()) return false;
        v.type = KeyValueType::Dword;
        v.data.assign(reinterpret_cast<const char*>(&n), 4);
        return true;
    }
    if (type == "sz") {
        v.type = KeyValueType::String;
        return Unescape(data, v.data);
    }
    if (type == "binary") {
        if (data.size() % 2) return false;
        v.type = KeyValueType::Binary;
        v.data.clear();
        for (size_t i = 0; i < data.size(); i += 2) {
            unsigned n = 0;
            auto [end, ec] = std::from_chars(data.data() + i, data.data() + i + 2, n, 16);
            // Both digits must be used up: "4G" would otherwise pass as 4.
            if (ec != std::errc() || end != data.data() + i + 2) return false;
            v.data.push_back(static_cast<char>(n));
        }
        return true;
    }
    return false;
}

// A line that cannot be read is skipped: the rest of the key stays usable.
bool LoadValues(const std::string& folder, std::vector<Value>& values) {
    values.clear();
    std::vector<uint8_t> bytes;
    // False means the file could not be read; an empty file is a valid key without values and
    // returns true.
    if (!ReadWholeFile(folder + "/" + kValuesFile, bytes, StoreKey::kMaxFileBytes)) return false;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // Without a line end, substr takes all that is left, so an unterminated last line is still
        // read.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        Value v;
        if (!line.empty() && ParseLine(line, v)) values.push_back(std::move(v));
    }
    return true;
}

bool SaveValues(const std::string& folder, const std::vector<Value>& values) {
    std::string out;
    for (const Value& v : values) {
        AppendEscaped(out, v.name);
        out += '\t';
        out += TypeWord(v.type);
        out += '\t';
        if (v.type == KeyValueType::Dword) {
            uint32_t n = 0;
            // Relies on four bytes being there; ParseLine and StoreKey::Write both see to that.
            std::memcpy(&n, v.data.data(), 4);
            out += std::to_string(n);
        } else if (v.type == KeyValueType::String) {
            AppendEscaped(out, v.data);
        } else {
            static const char kHex[] = "0123456789ABCDEF";
            for (char c : v.data) {
                out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
                out.push_back(kHex[static_cast<unsigned char>(c) & 15]);
            }
        }
        out += '\n';
    }
    // The same limit is passed when loading, so a list too big to be read back is refused and the
    // old file stays.
    if (out.size() > StoreKey::kMaxFileBytes) return false;
    return WriteFileAtomic(folder + "/" + kValuesFile, out.data(), out.size());
}

}  // namespace

// The root argument is not used: the same subkey under different roots leads to one folder. An
// empty result means neither variable holds an absolute path, and KeyFolder passes that on as
// failure.
std::string KeyStoreRoot(KeyRoot) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (AbsoluteFolder(xdg)) return std::string(xdg) + "/registry";
    const char* home = std::getenv("HOME");
    if (AbsoluteFolder(home)) return std::string(home) + "/.config/registry";
    return {};
}

std::string KeyFolder(KeyRoot root, std::string_view subKey) {
    std::string folder = KeyStoreRoot(root);
    if (folder.empty()) return {};
    // One trailing backslash is accepted, so "App\Ver1.2\" gives App/Ver1%2E2 under the root. Two
    // leave an empty part, which fails below, as does a leading one.
    if (!subKey.empty() && subKey.back() == '\\') subKey.remove_suffix(1);
    // The root itself cannot be opened as a key.
    if (subKey.empty()) return {};
    size_t parts = 0;
    while (true) {
        const size_t sep = subKey.find('\\');
        const std::string_view part = subKey.substr(0, sep);
        if (part.empty() || part.size() > kMaxPartBytes || ++parts > kMaxParts) return {};
        folder += '/';
        folder += EscapePart(part);
        if (sep == std::string_view::npos) break;
        subKey.remove_prefix(sep + 1);
    }
    return folder;
}

bool StoreKey::Create(KeyRoot root, std::string_view subKey, KeyDisposition* disposition) {
    Close();
    if (disposition) *disposition = KeyDisposition::None;
    std::string folder = KeyFolder(root, subKey);
    if (folder.empty()) return false;
    const std::string values = folder + "/" + kValuesFile;
    // The values file, not the folder, makes a key exist. Creating "A\B" also makes folder A but
    // no values file in it, so a later Create of "A" still reports CreatedNew.
    const bool existed = FileExists(values);
    if (!existed) {
        if (!MakeDirectories(folder)) return false;
        // another program may have made it meanwhile; an empty key is never written over one
        if (!FileExists(values) && !WriteFileAtomic(values, "", 0)) return false;
    }
    // Set only once the values file is known to exist, since Read and Write fail without it.
    m_folder = ResolvePath(folder);
    if (disposition)
        *disposition = existed ? KeyDisposition::OpenedExisting : KeyDisposition::CreatedNew;
    return true;
}

bool StoreKey::Read(std::string_view name, KeyValueType& type, std::vector<uint8_t>& data) const {
    if (!IsOpen() || name.empty()) return false;
    std::vector<Value> values;
    if (!LoadValues(m_folder, values)) return false;
    for (const Value& v : values) {
        // Names match without regard to ASCII case and the first match wins; type and data stay
        // untouched when nothing is found.
        if (!EqualNoCaseAscii(v.name, name)) continue;
        type = v.type;
        data.assign(v.data.begin(), v.data.end());
        return true;
    }
    return false;
}

bool StoreKey::Write(std::string_view name, KeyValueType type, const void* data, size_t size) {
    // A null pointer is accepted for an empty value, which is why the string below is built from
    // data only when size is not zero.
    if (!IsOpen() || name.empty() || size > kMaxValueBytes || (size && !data)) return false;
    if (type == KeyValueType::Dword && size != 4) return false;
    std::vector<Value> values;
    if (!LoadValues(m_folder, values)) return false;  // the key is gone
    Value v{std::string(name), type,
            size ? std::string(static_cast<const char*>(data), size) : std::string()};
    bool replaced = false;
    for (Value& old : values) {
        if (EqualNoCaseAscii(old.name, name)) {
            old.type = type;
            // Only type and data change, so the value keeps its place in the file and the spelling
            // its name was first stored with.
            old.data = v.data;
            replaced = true;
            break;
        }
    }
    if (!replaced) values.push_back(std::move(v));
    return SaveValues(m_folder, values);
}

}  // namespace platform
