#pragma once
// Small components the client's main object holds: saved dialog positions, beginner-guide balloons,
// level-up texts, game tips, and the window-region builder. The client passes in the values of its
// own that they read (screen layout, full-screen flag, clock, tip option). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_DIALOG_POS = 389;  // one per dialog of the client's dialog table

struct sDialogPos {
    UI16 uiFlag = 0;
    SI32 siX = 0;
    SI32 siY = 0;
};

class cltDialogPosTable {
public:
    // Both act only for the screen layouts 2 and 4; the file is Config/DLGPOS1024Full.dat in full
    // screen, Config/DLGPOS1024.dat otherwise. A missing file or line leaves the entries as they are.
    void Load(SI32 screenLayout, bool fullScreen);
    // The file's bytes, already read: one entry per line, "%d %d %d" each.
    void LoadText(const char* text, size_t size);
    void Save(SI32 screenLayout, bool fullScreen) const;
    static const char* FileName(bool fullScreen);

    sDialogPos* Get(SI32 index) { return index >= 0 && index < MAX_DIALOG_POS ? &m_entries[index] : nullptr; }

private:
    static constexpr size_t kLineBytes = 256;
    sDialogPos m_entries[MAX_DIALOG_POS];
};
// The one table of the client process: start-up loads it for the screen mode, the dialogs read it.
extern cltDialogPosTable g_clDialogPosTable;

class cltBeginnerGuide {
public:
    static constexpr SI32 kMaxTexts = 1000;   // the count comes from the file
    static constexpr UI32 kInterval = 60001;  // milliseconds between balloons

    // A failed load leaves the guide empty.
    bool Load(const char* fileName);
    // Shows a random text through show() once the clock has moved on kInterval since the last one;
    // nothing while no text is loaded.
    void ShowNext(UI32 clock, const std::function<void(const char* text)>& show);

    SI32 GetCount() const { return static_cast<SI32>(m_texts.size()); }
    const char* GetText(SI32 index) const;  // null for an entry no row filled

private:
    std::vector<std::string> m_texts;
    std::vector<SI32> m_filled;  // the entries a row filled
    UI32 m_lastClock = 0;
};

class cltLevelUpText {
public:
    static constexpr SI32 kMaxLevel = 100;
    static constexpr SI32 kTextSize = 256;

    cltLevelUpText() { LoadBeginnerText(); }
    bool LoadBeginnerText(const char* fileName = "TextMgr\\LevelUpText.txt");
    // Levels 1 to 100 that have a text.
    bool GetText(SI32 level, char* dest, SI32 size) const;

private:
    char m_szText[kMaxLevel + 1][kTextSize] = {};
    bool m_bHas[kMaxLevel + 1] = {};
};

class cltGameTip {
public:
    static constexpr SI32 kMaxTips = 64;

    cltGameTip() { LoadGameTipFile(); }
    bool LoadGameTipFile(const char* fileName = "TextMgr/GameTip.txt");
    // A random tip's text, or null while tips are hidden, none is loaded or the chosen number is 0.
    const char* GetRandomTip(bool tipsHidden) const;
    SI32 GetCount() const { return m_count; }
    SI32 GetTipNumber(SI32 index) const { return index >= 0 && index < m_count ? m_numbers[index] : 0; }

private:
    SI32 m_numbers[kMaxTips] = {};
    SI32 m_count = 0;
};

// A window region as rectangles: each run of pixels outside the colour key's band becomes a
// rectangle one row high (left and top inclusive, right and bottom exclusive).
struct sRegionRect {
    SI32 left, top, right, bottom;
    bool operator==(const sRegionRect&) const = default;
};
// pixels: width x height 32-bit 0x00RRGGBB values, rows from the top. The flag chose between two
// ways of building the same region and does not change the result. False for no bitmap.
bool MakeRegionFromBitmap(const UI32* pixels, SI32 width, SI32 height, UI32 colorKey, bool flag,
                          std::vector<sRegionRect>& region);
