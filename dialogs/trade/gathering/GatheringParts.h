#pragma once
// What the farming, mining and fishing dialogs share: the player and the client, the interface the
// country switch selects, stopping the character's work, the running tally of what was gathered, the
// status text and the progress bar's width.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

class cltCharCommon;
class cltPersonInfo;
class CDialogBase;

namespace gathering {

constexpr SI32 kPlayerCharId = 1;
constexpr UI8 kOrderStop = 2;
constexpr UI8 kOrderFishing = 12;
constexpr UI8 kOrderFarming = 13;
constexpr UI8 kOrderMining = 15;
constexpr SI16 kMsgRent = 0;
constexpr SI16 kMsgStopQuestion = 1;
constexpr UI32 kTitleColor = 0x506487;  // RGB(80, 100, 135)
constexpr SI16 kTitleFontHeight = 13;
constexpr size_t kStatusTextSize = 256;
constexpr size_t kTallyTextSize = 1024;
constexpr size_t kTallyLineSize = 64;
constexpr const char* kProgressSprite = "GImg\\MakeItemDrawPart1.Spr";

cltCharCommon* Player();
cltPersonInfo* Person();
// Country switch 113: the newer gathering interface.
bool NewInterface();
UI8 PlayerOrder();
// The item's name when it has one (unique above 0); null otherwise.
const char* ItemName(SI32 unique);
// The name of the item in the player's active weapon slot (the tool in the hand); null for none.
const char* ToolName();
// The unique of the item in the player's active weapon slot when its count is above 0; 0 otherwise.
SI32 ToolUnique();
SI64 PlayerMoney();
// The player's total level of the skill, the equipment counted for the character id.
SI32 SkillLevel(SI32 skill, SI32 charId);
// The character's current order and the client's pending order become stop.
void StopCharacter();
// The client's stop-gathering question is off the screen.
void ClearStopQuestion();
// The notice dialog shows the title text and the text.
void Notice(SI32 titleText, SI32 text);
// Title of the text number formatted with the level, in the gathering dialogs' colour.
void SetLevelTitle(CDialogBase* dialog, SI32 textNumber, SI32 level);

// Draws the item's picture from its global image at the screen point.
void DrawItemImage(SI32 unique, SI32 x, SI32 y);

// The width of the progress bar `elapsed` milliseconds into a cycle of `duration`; -1 when none is
// drawn (no cycle, or the cycle is over).
SI32 ProgressWidth(UI32 elapsed, SI32 duration, SI32 fullWidth);

// Bounded text, lines appended while they fit.
class cltBoundedText {
public:
    explicit cltBoundedText(size_t capacity) : m_capacity(capacity) {}
    // Appends the whole piece when it fits within the capacity (the terminating zero counted).
    void Append(const char* piece);
    const std::string& Text() const { return m_text; }

private:
    size_t m_capacity;
    std::string m_text;
};

struct sGatheringTally {
    char szName[60];
    SI16 siCount;
};

// What was gathered, by name, in a fixed number of entries; an entry with an empty name is free.
class cltGatheringTally {
public:
    cltGatheringTally(SI32 entries, SI32 lineText) : m_entries(static_cast<size_t>(entries)), m_lineText(lineText) {
        Clear();
    }
    // The first entry of that name counts up; the first free entry met before one takes the name.
    // False when every entry holds another name.
    bool Add(const char* name, SI32 count);
    void Clear();
    // One line of the line text (name, count) per used entry, in order.
    std::string Compose() const;
    SI32 Used() const;
    const sGatheringTally& At(SI32 i) const { return m_entries[static_cast<size_t>(i)]; }

private:
    std::vector<sGatheringTally> m_entries;
    SI32 m_lineText;
};

}  // namespace gathering
