#pragma once
// Helpers of the person-record tests: hex fixtures, record bytes and a fake character table.
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/records/cltCharTable.h"
#include "tests/support/GameFolder.h"

namespace persontest {

// Pairs of hex digits; '#' starts a comment that runs to the end of the line.
inline std::vector<unsigned char> ReadHexFixture(const std::string& name) {
    std::ifstream in(testsupport::FixturePath(name));
    std::vector<unsigned char> out;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (std::string w; words >> w;) out.push_back(static_cast<unsigned char>(std::stoul(w, nullptr, 16)));
    }
    return out;
}

template <class T>
std::vector<unsigned char> Bytes(const T& r) {
    std::vector<unsigned char> b(sizeof r);
    std::memcpy(b.data(), static_cast<const void*>(&r), sizeof r);
    return b;
}

// A message as it lies in a buffer: the 5-byte header (size, check byte 0, type), then the body.
template <class T>
std::vector<unsigned char> Message(UI16 type, const T& body) {
    std::vector<unsigned char> m;
    UI16 size = static_cast<UI16>(5 + sizeof body);
    m.push_back(static_cast<unsigned char>(size & 0xFF));
    m.push_back(static_cast<unsigned char>(size >> 8));
    m.push_back(0);
    m.push_back(static_cast<unsigned char>(type & 0xFF));
    m.push_back(static_cast<unsigned char>(type >> 8));
    std::vector<unsigned char> b = Bytes(body);
    m.insert(m.end(), b.begin(), b.end());
    return m;
}

// Characters by id, each with a char unique and an optional person record.
class FakeCharTable : public cltCharTable {
public:
    void Add(SI32 id, SI32 charUnique, cltPersonInfo* person = nullptr) { m_chars[id] = {charUnique, person}; }
    // Asked for ids outside 1..19,999 by mistake: the table must never do that.
    mutable SI32 outOfRangeQueries = 0;

protected:
    bool IsCharInUse(SI32 id) const override {
        if (id < 1 || id >= MAX_CHAR_NUMBER) ++outOfRangeQueries;
        return m_chars.count(id) != 0;
    }
    cltPersonInfo* PersonInfoOf(SI32 id) override { return m_chars.at(id).person; }
    SI32 CharUniqueOf(SI32 id) const override { return m_chars.at(id).unique; }

private:
    struct Char {
        SI32 unique;
        cltPersonInfo* person;
    };
    std::map<SI32, Char> m_chars;
};

}  // namespace persontest
