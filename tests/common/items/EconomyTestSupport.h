/*
 * Turns fixture text into bytes and reads or patches fixed-size values inside a byte vector by
 * plain memory copy, so an offset needs no alignment.
 */
#pragma once
// Helpers of the economy tests: hex fixtures, dates, whole files and the little-endian words in them.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SystemTime.h"
#include "tests/support/GameFolder.h"

namespace economytest {

// Pairs of hex digits, '#' comments to the end of a line.
inline std::vector<uint8_t> ReadHexFixture(const std::string& name) {
    std::ifstream in(testsupport::FixturePath(name));
    std::vector<uint8_t> out;
    for (std::string line; std::getline(in, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        // A word that does not start as a hex number makes stoul throw.
        for (std::string w; words >> w;) out.push_back(static_cast<uint8_t>(std::stoul(w, nullptr, 16)));
    }
    return out;
}

inline platform::SYSTEMTIME Date(uint16_t year, uint16_t month, uint16_t day, uint16_t hour = 12,
                                 uint16_t minute = 30) {
    platform::SYSTEMTIME t = {};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    return t;
}

inline std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The vector does not grow: offset plus the size of T must lie within it. T follows the argument,
// so a plain literal writes an int.
template <class T>
void Put(std::vector<uint8_t>& bytes, size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <class T>
T Get(const std::vector<uint8_t>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // A closing newline adds no empty line: "a\n\nb\n" gives a, an empty line and b.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace economytest
