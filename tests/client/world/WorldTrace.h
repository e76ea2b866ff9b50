#pragma once
// What the real program's developer trace (VARDUN_TRACE) tells of the world: its own character's
// tiles and the chat window's lines.
#include <cstdio>
#include <string>
#include <vector>

namespace worldtrace {

struct sTile {
    int x = -1, y = -1, map = -1;
    bool operator==(const sTile& o) const { return x == o.x && y == o.y && map == o.map; }
};

// The tiles the trace gave, in order.
inline std::vector<sTile> OwnTiles(const std::vector<std::string>& lines) {
    std::vector<sTile> out;
    for (const std::string& line : lines) {
        sTile t;
        if (std::sscanf(line.c_str(), "[trace] own tile %d %d map %d", &t.x, &t.y, &t.map) == 3) out.push_back(t);
    }
    return out;
}

// Whether the trace shows a chat line of the chat window with that text.
inline bool HasChatLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.rfind("[trace] chat ", 0) == 0 && line.find(": " + text) != std::string::npos) return true;
    return false;
}

}  // namespace worldtrace
