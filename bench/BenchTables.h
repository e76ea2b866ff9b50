#pragma once
// The bytes of a data table as the game keeps it: UTF-16LE (the benchmarks' texts are ASCII) with
// CR LF line ends.
#include <string>

inline std::string Utf16TableBytes(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() * 2 + 16);
    for (char c : text) {
        if (c == '\n') bytes.append("\r\0", 2);
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}
