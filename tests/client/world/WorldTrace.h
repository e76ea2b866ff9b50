#pragma once
// What the real program's developer trace (VARDUN_TRACE) tells of the world: its own character's
// tiles, the other characters as they are drawn, the heroes' worn parts, the items lying on the map,
// the shown dialogs with their item cells and words, the quest progress the screen shows and the
// chat window's lines.
#include <cstdio>
#include <map>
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

// Another character as the trace last gave it: its tile, life and the window point over its body.
struct sChar {
    int id = 0, unique = 0, kind = 0, x = -1, y = -1, life = 0, windowX = 0, windowY = 0;
    bool gone = false;  // it has left the client since
};

// The other characters by id, each as its last line gave it.
inline std::map<int, sChar> Chars(const std::vector<std::string>& lines) {
    std::map<int, sChar> out;
    for (const std::string& line : lines) {
        sChar c;
        if (std::sscanf(line.c_str(), "[trace] char %d unique %d kind %d tile %d %d life %d at %d %d", &c.id, &c.unique,
                        &c.kind, &c.x, &c.y, &c.life, &c.windowX, &c.windowY) == 8)
            out[c.id] = c;
        else if (std::sscanf(line.c_str(), "[trace] char %d gone", &c.id) == 1 && out.count(c.id))
            out[c.id].gone = true;
    }
    return out;
}

// A top-level dialog of the last screen the trace gave, where it lies in window pixels.
struct sDialog {
    int index = -1, x = 0, y = 0, width = 0, height = 0;
};

// The dialogs of the last screen (its lines "[trace] dialog ..." up to "[trace] dialogs end"), by index;
// the trace gives places on the drawing surface, whose border of (80, 40) lies outside the window.
inline std::map<int, sDialog> LastDialogs(const std::vector<std::string>& lines) {
    std::map<int, sDialog> screen, current;
    for (const std::string& line : lines) {
        sDialog d;
        const size_t at = line.find(" at=");
        if (line == "[trace] dialogs end") {
            screen.swap(current);
            current.clear();
        } else if (at != std::string::npos && std::sscanf(line.c_str(), "[trace] dialog %d", &d.index) == 1 &&
                   std::sscanf(line.c_str() + at, " at=%d,%d,%d,%d", &d.x, &d.y, &d.width, &d.height) == 4) {
            d.x -= 80;
            d.y -= 40;
            current[d.index] = d;
        }
    }
    return screen;
}

// An item lying on a tile, as the trace last gave it, with the window point of the tile's middle.
struct sGroundItem {
    int unique = 0, id = 0, x = -1, y = -1, windowX = 0, windowY = 0;
};

// The items lying on the current map, by tile (y * 10000 + x).
inline std::map<int, sGroundItem> GroundItems(const std::vector<std::string>& lines) {
    std::map<int, sGroundItem> out;
    for (const std::string& line : lines) {
        sGroundItem g;
        if (std::sscanf(line.c_str(), "[trace] ground item gone tile %d %d", &g.x, &g.y) == 2)
            out.erase(g.y * 10000 + g.x);
        else if (std::sscanf(line.c_str(), "[trace] ground item %d id %d tile %d %d at %d %d", &g.unique, &g.id, &g.x, &g.y,
                             &g.windowX, &g.windowY) == 6)
            out[g.y * 10000 + g.x] = g;
    }
    return out;
}

// An item cell of a shown dialog's item view (its pages' too) on the last screen: its control, the
// slot it stands for, the count, the window point of its middle (-1 -1 while scrolled away) and the
// item's name.
struct sCell {
    int control = 0, slot = -1, count = 0, windowX = -1, windowY = -1;
    std::string name;
};

// The cells of the dialog of that index on the last screen.
inline std::vector<sCell> LastCells(const std::vector<std::string>& lines, int dialog) {
    std::vector<sCell> screen, current;
    for (const std::string& line : lines) {
        int index = -1, consumed = 0;
        sCell c;
        if (line == "[trace] dialogs end") {
            screen.swap(current);
            current.clear();
        } else if (std::sscanf(line.c_str(), "[trace] cell %d %d slot %d count %d at %d %d name %n", &index, &c.control,
                               &c.slot, &c.count, &c.windowX, &c.windowY, &consumed) == 6 &&
                   index == dialog) {
            c.name = line.substr(static_cast<size_t>(consumed));
            current.push_back(c);
        }
    }
    return screen;
}

// The parts a hero wears in its composed picture, as the trace last gave them.
struct sLooks {
    int unique = 0;
    std::string helmet, armour, weapon, mantle;
};

// The heroes' looks by character id (the player's own is 1).
inline std::map<int, sLooks> Looks(const std::vector<std::string>& lines) {
    std::map<int, sLooks> out;
    for (const std::string& line : lines) {
        int id = 0;
        sLooks l;
        char helmet[16] = {}, armour[16] = {}, weapon[16] = {}, mantle[16] = {};
        if (std::sscanf(line.c_str(), "[trace] looks %d unique %d helmet %15s armour %15s weapon %15s mantle %15s", &id,
                        &l.unique, helmet, armour, weapon, mantle) == 6) {
            l.helmet = helmet, l.armour = armour, l.weapon = weapon, l.mantle = mantle;
            out[id] = l;
        }
    }
    return out;
}

// The words of a shown dialog's control (its pages' too) on the last screen, with the window point
// of the control's top left and its size; the title's under id -1, without a place.
struct sText {
    int id = 0, x = 0, y = 0, width = 0, height = 0;
    std::string words;
};

// The words of the dialog of that index on the last screen, its title first, then its controls' in
// the order the trace gave them.
inline std::vector<sText> LastControlTexts(const std::vector<std::string>& lines, int dialog) {
    std::vector<sText> screen, current;
    for (const std::string& line : lines) {
        int index = -1, consumed = 0;
        sText t;
        if (line == "[trace] dialogs end") {
            screen.swap(current);
            current.clear();
        } else if (std::sscanf(line.c_str(), "[trace] title %d %n", &index, &consumed) == 1 && consumed && index == dialog) {
            t.id = -1;
            t.words = line.substr(static_cast<size_t>(consumed));
            current.push_back(t);
        } else if (std::sscanf(line.c_str(), "[trace] text %d %d at %d %d %d %d %n", &index, &t.id, &t.x, &t.y, &t.width,
                               &t.height, &consumed) == 6 &&
                   consumed && index == dialog) {
            t.words = line.substr(static_cast<size_t>(consumed));
            current.push_back(t);
        }
    }
    return screen;
}

// The same words by control id: the title under -1; of two controls with one id (a page's beside
// its window's) the first.
inline std::map<int, std::string> LastTexts(const std::vector<std::string>& lines, int dialog) {
    std::map<int, std::string> out;
    for (const sText& t : LastControlTexts(lines, dialog)) out.emplace(t.id, t.words);
    return out;
}

// The first of those words that holds the text; id 0 when none does.
inline sText FindText(const std::vector<sText>& texts, const std::string& text) {
    for (const sText& t : texts)
        if (t.words.find(text) != std::string::npos) return t;
    return {};
}

// The lines of the quest progress the screen showed, in order ("[trace] quest line TYPE LINE").
inline std::vector<std::string> QuestLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    int type = 0, consumed = 0;
    for (const std::string& line : lines)
        if (std::sscanf(line.c_str(), "[trace] quest line %d %n", &type, &consumed) == 1 && consumed > 0)
            out.push_back(line.substr(static_cast<size_t>(consumed)));
    return out;
}

// Whether the trace shows a chat line of the chat window with that text.
inline bool HasChatLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.rfind("[trace] chat ", 0) == 0 && line.find(": " + text) != std::string::npos) return true;
    return false;
}

}  // namespace worldtrace
