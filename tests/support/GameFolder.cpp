/*
 * Gives a test its own directory and makes it the current one, so that relative paths lead there
 * until the destructor goes back and deletes the tree. The current directory belongs to the whole
 * process: threads share the change, and nested objects must end in reverse order. The directory
 * cache is dropped after both changes, since relative paths then mean other places.
 */
#include "tests/support/GameFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Paths.h"

namespace testsupport {

TempGameFolder::TempGameFolder() {
    const char* base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/vardun-test-XXXXXX";
    // mkdtemp writes the chosen name over the X letters, so it needs a writable, zero-terminated
    // buffer.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    m_path = buf.data();
    // Has to be read before chdir, as the destructor returns to it.
    m_oldCwd = platform::GetCurrentDirectory();
    if (chdir(m_path.c_str()) != 0) throw std::runtime_error("chdir failed");
    platform::ForgetDirectoryCache();
}

TempGameFolder::~TempGameFolder() {
    if (!m_oldCwd.empty() && chdir(m_oldCwd.c_str()) != 0) {}
    std::error_code ec;
    // The error_code form reports file errors in ec; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(m_path, ec);
    platform::ForgetDirectoryCache();
}

void TempGameFolder::Write(std::string_view relPath, std::string_view bytes) const {
    // relPath must not start with '/': joining an absolute path drops m_path.
    std::filesystem::path p = std::filesystem::path(m_path) / std::string(relPath);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempGameFolder::Write(std::string_view relPath, const std::vector<uint8_t>& bytes) const {
    Write(relPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A file that can't be opened reads as an empty string; Exists tells it from an empty file.
std::string TempGameFolder::Read(std::string_view relPath) const {
    std::ifstream in(std::filesystem::path(m_path) / std::string(relPath), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempGameFolder::Exists(std::string_view relPath) const {
    return std::filesystem::exists(std::filesystem::path(m_path) / std::string(relPath));
}

void TempGameFolder::MakeDir(std::string_view relPath) const {
    std::filesystem::create_directories(std::filesystem::path(m_path) / std::string(relPath));
}

std::string FixturePath(std::string_view name) {
    return std::string(VARDUN_FIXTURES) + "/" + std::string(name);
}

}  // namespace testsupport
