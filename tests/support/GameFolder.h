#pragma once
// A temporary game folder that becomes the current directory for the life of the object, and a
// main object configured for a test.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NLib/cltCommonLogic.h"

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

// A main object for tests: program mode and service area set, log writer created.
class TestMainObject : public cltCommonLogic {
public:
    explicit TestMainObject(SI32 programMode = PROGRAMMODE_MAPEDIT, UI32 serviceArea = 0) {
        siProgramMode = programMode;
        uiServiceArea = serviceArea;
        Create();
    }
};

std::string FixturePath(std::string_view name);

}  // namespace testsupport
