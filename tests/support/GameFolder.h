#pragma once
// A temporary game folder that becomes the current directory for the life of the object.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


namespace testsupport {

class TempGameFolder {
public:
    TempGameFolder();
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Writes a file below the folder (a real Linux path, '/' separated); makes missing folders.
    void Write(std::string_view relPath, std::string_view bytes) const;
    void Write(std::string_view relPath, const std::vector<uint8_t>& bytes) const;
    std::string Read(std::string_view relPath) const;
    bool Exists(std::string_view relPath) const;
    void MakeDir(std::string_view relPath) const;

private:
    std::string m_path;
    std::string m_oldCwd;
};

std::string FixturePath(std::string_view name);

}  // namespace testsupport
