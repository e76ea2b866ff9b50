// The client's dialog, text and settings operations: help, closing the dialogs of the world left
// behind, the character status, colours and texts by money and edition, fame level names, the days
// left of a dated item and the event entries.
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDate.h"
#include "NLib/NTextMgr.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/CommunityPages.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CWebPageDlg.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"

namespace {

constexpr SI32 kHelpWidth = 600;
constexpr SI32 kHelpHeight = 500;
constexpr SI32 kCharStatusQuestKind = 5;
constexpr SI32 kFameHeaderLines = 5;
constexpr SI32 kLowestRemainDays = -10000;

// The dialogs of the world left behind, deleted in this order.
constexpr SI16 kWorldDialogs[] = {184, 183, 163, 173, 176, 177, 180, 178, 179, 174, 172, 185, 169,
                                  182, 171, 248, 170, 104, 103, 101, 62,  59,  314, 326, 102, 61,
                                  60,  58,  125, 230, 225, 111, 129, 233, 269, 344, 133};
// These are only hidden, so the dialog objects stay in the table, unlike those of the two delete
// lists.
constexpr SI16 kHiddenDialogs[] = {DLG_INSTANTDUNGEONRUNINFO, DLG_PARTYHALLINBASE};
constexpr SI16 kLastDeletedDialogs[] = {DLG_BUFFROULETTE, DLG_CHARROULETTE, DLG_NEWYEAREVENTROULETTE, DLG_NEWMARKET};

// Red sits in the low byte and blue in the third: RGB(255, 115, 0) gives 0x0073FF.
constexpr UI32 RGB(UI32 r, UI32 g, UI32 b) { return r | (g << 8) | (b << 16); }

}  // namespace

// The edition decides the kind of help: a web page for China, nothing for Korea, the hint dialog
// elsewhere. Only the last can fail; Korea answers 1 although no window opens.
SI32 cltClient::ShowHelpWindow(const char* topic) {
    if (uiServiceArea == ConstServiceArea_China) {
        g_WebPageDlg.Open(CommunityHosts().strChinaHelpPage.c_str(), kHelpWidth, kHelpHeight, 0, nullptr);
        return 1;
    }
    if (uiServiceArea == ConstServiceArea_Korea) return 1;
    if (!GetDialog(DLG_HINT)) CreateInterface(DLG_HINT, false);
    // Looked up again because CreateInterface returns nothing here; an empty slot is how a failed
    // build shows.
    if (!GetDialog(DLG_HINT)) return 0;
    if (auto* hint = GetDialogFace<cltHintFace>(DLG_HINT)) hint->ShowTopic(topic);
    return 1;
}

// Each index is looked up first, so dialogs that are not open are skipped and the call can be
// repeated. The daily quest dialog is requested again only if it is on screen at that moment.
void cltClient::CloseWorldDialogs() {
    for (SI16 index : kWorldDialogs)
        if (CDialogBase* dialog = GetDialog(index)) dialog->DeleteDialog();
    // asked for again, so that it shows the new world
    if (CDialogBase* dialog = GetDialog(DLG_DAILYQUEST); dialog && dialog->IsShown())
        CreateInterface(DLG_DAILYQUEST, false);
    for (SI16 index : kHiddenDialogs)
        if (CDialogBase* dialog = GetDialog(index)) dialog->Show(false);
    for (SI16 index : kLastDeletedDialogs)
        if (CDialogBase* dialog = GetDialog(index)) dialog->DeleteDialog();
}

SI32 cltClient::OpenCharStatus() {
    if (!g_clClientSettings.bInterfaceSwitch) return 0;
    // the first request builds the window hidden and shows it; later ones toggle it through Create
    const bool existed = GetDialog(DLG_CHARSTATUS) != nullptr;
    CreateInterface(DLG_CHARSTATUS, false);
    if (!existed)
        if (auto* built = GetDialogFace<cltCharStatusFace>(DLG_CHARSTATUS)) built->Show();
    // Reported on every call that passes the switch above, also when the call only toggles an
    // existing window. Without a character manager or player character the window still opens and
    // the result is still 1.
    if (cltCharCommon* me = MainManager<cltCharManager>(this) ? MainManager<cltCharManager>(this)->GetChar(PLAYER_CHAR_ID) : nullptr)
        me->ReportQuestCondition(kCharStatusQuestKind);
    return 1;
}

// The limits are tested from the highest down, so the first match wins: 999999 gives 0, 1000000
// the orange and 1000000000 the red. Negative amounts share 0 with small ones.
UI32 cltClient::GetColorByMoney(SI64 amount) {
    if (amount < 0) return 0;
    if (amount >= 1000000000) return RGB(250, 20, 20);
    if (amount >= 1000000) return RGB(255, 115, 0);
    return 0;
}

// Reads the file anew on each call and walks it to the one line that belongs to the level. On
// false the caller's buffer is left as it was, so it must not be read without checking the result.
bool cltClient::GetFameLevelName(SI32 level, char* name, size_t size) {
    if (!name || size == 0) return false;
    FILE* f = platform::OpenFile("Fame/FameLevelName.txt", "r");
    if (!f) return false;
    char line[256];
    bool found = false;
    // n counts fgets reads from 1; a text line of more than 255 characters would take several
    // reads and shift every level after it.
    for (SI32 n = 1; std::fgets(line, sizeof line, f); ++n) {
        if (n != kFameHeaderLines + 1 + level) continue;
        int number = 0;
        char word[256] = {};
        // Both the number and the word must be there. %255s leaves room for the ending zero in
        // word and stops at white space, so a name is a single word; the number is read but not
        // compared with the level.
        if (std::sscanf(line, "%d %255s", &number, word) == 2) {
            platform::CopyText(name, size, word);
            found = true;
        }
        break;
    }
    // Reached from the break as well as from the end of the file, so the file is closed on every
    // path after opening.
    std::fclose(f);
    return found;
}

// The return value tells whether there is an item, not whether it is still valid; the days go to
// the out value. An item without a period gives 1 with 0 days, the same answer as a dated item on
// its last day.
SI32 cltClient::GetItemRemainDays(const cltItem* item, SI32* days) {
    SI32 ignored = 0;
    // A null days pointer is allowed; the steps below then write to a local and still set the
    // expiry flag.
    SI32& out = days ? *days : ignored;
    // 1.
    out = 0;
    if (!item || item->siUnique <= 0) return 0;
    // 2. a sealed item: its period has not begun
    if (item->IsUseDateUnset(MainManager<cltItemManager>(this))) {
        out = item->uiDateUseDay;
        return 1;
    }
    // 3.
    if (item->uiDateUseDay == 0) return 1;
    // 4.
    NDate made, today;
    // The item keeps its year as an offset from 2000, so 24 means 2024.
    made.Set(static_cast<UI16>(2000 + item->uiDateYear), item->uiDateMonth, item->uiDateDay);
    today.Set(static_cast<UI16>(siRealYear), static_cast<UI8>(siRealMonth), static_cast<UI8>(siRealDay));
    // Start day plus period minus today: a 30-day item started 10 days ago has 20 left, one
    // started 35 days ago has -5.
    out = made.GetDayNumber() + item->uiDateUseDay - today.GetDayNumber();
    // 5.
    if (IsCountrySwitch(Switch_DateOverItemNoDestroy)) {
        // Set for the whole client and not cleared here, so one expired item is enough to raise
        // it.
        if (out < 0) siExpiredItemFlag = 1;
        if (out < kLowestRemainDays) out = kLowestRemainDays;
    }
    return 1;
}

// Needs three things at once: the event manager in state 1, a player character that has its person
// info, and state 1 for this entry. Anything absent counts as not active.
bool cltClient::IsEventEntryActive(SI32 entry) const {
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(this);
    if (!events || events->GetEventState() != 1) return false;
    const cltCharManager* chars = MainManager<cltCharManager>(this);
    const cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me && me->GetPersonInfo() && me->GetEventEntryState(entry) == 1;
}
