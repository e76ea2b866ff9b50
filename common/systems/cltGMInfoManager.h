#pragma once
// The GM command table read from Data/GMInfo.dat (the level each command needs, its usage and help),
// and the item, text and timed gift that GM commands keep for later.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/AtbNameTable.h"
#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

constexpr const char* kGMInfoFile = "Data/GMInfo.dat";
constexpr SI32 MAX_GMINFO_NUMBER = 200;
constexpr SI32 GMINFO_NAME_SIZE = 256;
constexpr size_t GMINFO_LONG_TEXT = 1024;  // texts this long or longer are reported, and kept

constexpr SI32 GM_ATB_NONE = 0;
constexpr SI32 GM_ATB_CHARUNIQUE = 1;
constexpr SI32 GM_ATB_MONSTER = 2;
constexpr SI32 GM_ATB_ITEM = 4;
constexpr SI32 GM_ATB_SKILL = 16;
constexpr SI32 GM_ATB_VILLAGE = 32;
constexpr SI32 GM_ATB_HUNTMAP = 64;
constexpr SI32 GM_ATB_ETC = 128;

struct sGMCommandInfo {
    SI32 siSlot = 0;
    SI32 siLevel = 0;  // the lowest GM level that may use the command
    char szName[GMINFO_NAME_SIZE] = {};
    std::string strUsage;
    std::string strDescription;
    SI32 siAttribute = 0;  // GM_ATB_ bits
};

class cltGMInfoManager {
public:
    // Loads Data/GMInfo.dat (the scrambled container); a missing file is shown and leaves the table empty.
    cltGMInfoManager();
    // Without the file (tests, fuzzing): an empty table.
    struct NoFile {};
    explicit cltGMInfoManager(NoFile);

    bool Load();
    // The table text itself, as the container holds it unscrambled.
    bool LoadFromBuffer(const void* bytes, size_t length);
    void Add(SI32 level, const char* name, const char* usage, const char* description, SI32 attribute);
    // Slot 1..199 of the command of exactly this name; 0 when none.
    SI32 FindCommand(const char* name) const;
    const sGMCommandInfo* GetCommand(SI32 slot) const;
    bool GetHelpText(const char* name, char* out, size_t size) const;
    // The GM_ATB_ bits of an attribute text; -1 when a word of it names no attribute.
    SI32 ResolveAttribute(const char* text) const;

    bool SetItem(const cltItem* item);
    bool GetItem(cltItem* out) const;
    void SetText(const char* text);
    const char* GetText() const { return szText; }
    void SetTimedGift(SI32 clock1, SI32 clock2, SI32 itemUnique, SI32 count, SI32 usage);
    void RunTimedGift();
    bool IsGiftPending() const { return bGiftPending; }

private:
    void Init();
    bool ReadTable(class TextTableReader& table);

    cltItem clItem;
    char szText[256] = {};
    SI32 siGiftClock[2] = {};
    SI32 siGiftItemUnique = 0;
    SI32 siGiftCount = 0;
    SI32 siGiftUsage = 0;
    bool bGiftPending = false;
    bool bTimerOn = false;
    UI32 uiTimerLast = 0;
    UI32 uiTimerInterval = 60000;
    SI32 siNextSlot = 1;
    std::unique_ptr<sGMCommandInfo> pclCommand[MAX_GMINFO_NUMBER];
    AtbNameTable clAtbNames;
};
