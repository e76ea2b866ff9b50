#pragma once
// The current user's key store: what the registry under HKEY_CURRENT_USER holds on Windows.
// Each key is a folder below $XDG_CONFIG_HOME/registry (default ~/.config/registry), one folder per
// part of the key path, and its values live in the file "values.reg" inside it, one value a line.
// Key parts and value names match without regard to ASCII case, as registry names do. A file is
// always replaced whole (temporary file and rename), because several programs read the same key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class KeyRoot { CurrentUser };

// Numbered like the registry's value types.
enum class KeyValueType : uint32_t { String = 1, Binary = 3, Dword = 4 };

enum class KeyDisposition : uint32_t { None = 0, CreatedNew = 1, OpenedExisting = 2 };

// The folder of a root; empty when neither XDG_CONFIG_HOME nor HOME gives an absolute folder.
std::string KeyStoreRoot(KeyRoot root);
// The folder that holds a key ('\' separates the parts); empty when the key path is unusable
// (empty parts, a part of more than 255 bytes, more than 64 parts). Parts are escaped so that a key
// can never reach outside its root: '%', '/', '.', and control bytes become "%XX".
std::string KeyFolder(KeyRoot root, std::string_view subKey);

class StoreKey {
public:
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr size_t kMaxValueBytes = 64u << 10;

    // Creates the key (and the keys above it) or opens it when it exists.
    bool Create(KeyRoot root, std::string_view subKey, KeyDisposition* disposition);
    void Close() { m_folder.clear(); }
    bool IsOpen() const { return !m_folder.empty(); }
    const std::string& Folder() const { return m_folder; }

    // False when the key is closed, gone, or has no such value.
    bool Read(std::string_view name, KeyValueType& type, std::vector<uint8_t>& data) const;
    // False when the key is closed or gone, the name is empty, or the data exceed kMaxValueBytes.
    bool Write(std::string_view name, KeyValueType type, const void* data, size_t size);

private:
    std::string m_folder;
};

}  // namespace platform
