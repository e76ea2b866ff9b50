/*
 * Shows what the player can catch at the current tile, keeps the tally of the catch, and draws the
 * progress bar and a changing fish picture. Create builds the controls once; StartFishing stores
 * the bait and tools and ends in ShowFirst, which fills the texts before the dialog appears.
 * Action then polls the player's order and hides the dialog once that is no longer fishing. The
 * bait in m_siBait drives the tool text and both catch lists, so it has to be set before they are
 * refreshed. NewInterface chooses between two sets of controls, and those not made stay null.
 */
#include "dialogs/trade/gathering/CNFishingDlg.h"

#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltFishKindManager.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "graphics/CGraphics.h"
#include "graphics/GlobalImages.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace gathering;

namespace {

constexpr const char* kLayout = "NInterface/Data/NFishing/DLG_NFishing.ddf";
constexpr const char* kDialogEntry = "dialog_NFishing";
constexpr UI32 kActionInterval = 1000;
constexpr UI64 kIntervalTimer = 100;
constexpr SI32 kFishingSkill = 23;
constexpr SI32 kTitleText = 2300;
constexpr SI32 kNoFishText = 2301;
constexpr SI32 kSummonHeader = 2302;
constexpr SI32 kQuestLevel = 10;
constexpr SI32 kQuestClearKind = 161;
constexpr SI32 kFullRateTool = 17160;
constexpr SI32 kFullRate = 100;
constexpr UI32 kTextFormat = 16;
constexpr size_t kListTextSize = 1024;
constexpr SI32 kProgressWidth = 210;
// Milliseconds on the client's clock, like kPictureListAge below.
constexpr UI32 kPictureChange = 2000;
constexpr UI32 kPictureListAge = 1000;
constexpr UI32 kFishingAtb = 32;
constexpr SI32 kFishingWork = 1;  // the kind table's work type whose value is a summon's fishing base

template <class T>
void Make(std::unique_ptr<T>& control, CDialogController* parent, CInterfaceFactory& factory, SI16 id,
          const char* name) {
    control = std::make_unique<T>(parent);
    factory.CreateController(control.get(), id, name, 0);
}

UI32 Now() {
    const cltCommonLogic* client = ClientLogic();
    return client ? client->CurrentClock : 0;
}

// Leaves a count between 0 and sCatchList::kMax, so callers can loop over the arrays without a
// further check: an answer of -1 becomes 0. Without a fish manager the list is empty.
void ListAt(SI32 level, SI32 bait, SI32 x, SI32 y, sCatchList& out) {
    out.siCount = 0;
    const cltFishKindManager* fish = MainManager<cltFishKindManager>();
    if (!fish) return;
    const SI32 n = fish->ListFishHere(level, bait, x, y, out.siUnique, out.siRate);
    out.siCount = n < 0 ? 0 : n > sCatchList::kMax ? sCatchList::kMax : n;
}

bool IsFishKind(SI32 unique) {
    const cltFishKindManager* fish = MainManager<cltFishKindManager>();
    return fish && unique > 0 && fish->FindByFish(unique) >= 0;
}

}  // namespace

// Zeroed entries have item 0 and slot 0, which RefreshToolText passes over until a start fills
// them.
CNFishingDlg::CNFishingDlg() : m_pTools(std::make_unique<sFishingToolEntry[]>(kFishingStartTools)) {
    for (SI32 i = 0; i < kFishingStartTools; ++i) ZeroRecord(&m_pTools[i]);
    g_Graphics.LoadSpr(kProgressSprite, &m_clProgress);
}

// The controls were given this dialog as their parent, so they go first, in the reverse order of
// their creation, while the dialog still exists.
CNFishingDlg::~CNFishingDlg() {
    if (m_clProgress.IsLoaded()) g_Graphics.FreeSpr(&m_clProgress);
    m_pOutline.reset();
    m_pTally.reset();
    m_pSummonList.reset();
    m_pPlayerList.reset();
    m_pAuto.reset();
    m_pStatic5.reset();
    m_pStatic4.reset();
    m_pStatic3.reset();
    m_pToolText.reset();
    m_pStatic1.reset();
    m_pImage.reset();
}

void CNFishingDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNFishingDlg*>(dialog)) self->OnEvent(event, controlId);
}

// A second call does nothing, so the controls are never made twice. The dialog ends up hidden, and
// ShowFirst refuses to run until m_bBuilt is set here.
void CNFishingDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    npcdialogs::BuildFrame(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 300);
    const bool fresh = NewInterface();
    if (fresh) {
        Make(m_pImage, this, factory, ID_IMAGE, "imagestatic_NONAME2");
        m_pImage->m_siImageFrame = -1;
    } else {
        Make(m_pStatic1, this, factory, ID_STATIC1, "statictext_NFishing1");
    }
    Make(m_pToolText, this, factory, ID_TOOLS, "statictext_NFishing2");
    Make(m_pStatic3, this, factory, ID_STATIC3, "statictext_NFishing3");
    if (fresh) {
        Make(m_pStatic4, this, factory, ID_STATIC4, "statictext_NFishing4");
        Make(m_pStatic5, this, factory, ID_STATIC5, "statictext_NFishing5");
    }
    Make(m_pAuto, this, factory, ID_AUTO, "checkbox_NFishing");
    Make(m_pPlayerList, this, factory, ID_PLAYER_LIST, "editbox__NFishing1");
    Make(m_pSummonList, this, factory, ID_SUMMON_LIST, "editbox__NFishing2");
    if (fresh) {
        Make(m_pTally, this, factory, ID_TALLY, "editbox__NFishing3");
        Make(m_pOutline, this, factory, ID_OUTLINE, "outline_NONAME2");
    }
    m_bShown = false;
    Show(false);
}

void CNFishingDlg::ArmInterval() {
    m_clInterval.uiEnabled = 1;
    m_clInterval.uiInterval = kIntervalTimer;
    m_clInterval.uiLastStamp = Now();
}

// Acts only on the change from hidden to shown; while m_bShown is set, repeated calls from Action
// cost nothing and leave the catch lists as they are.
void CNFishingDlg::ShowFirst() {
    if (m_bShown || !m_bBuilt) return;
    SetLevelTitle(this, kTitleText, SkillLevel(kFishingSkill, kPlayerCharId));
    RefreshToolText();
    RefreshCatchLists();
    m_bShown = true;
    Show(true);
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    ArmInterval();
}

// Copies the raw bytes into zeroed local records, so a short body leaves the remaining entries
// empty. Only whole entries count: at 88 bytes an entry, a body of 200 bytes gives 2 entries and
// the last 24 bytes are ignored. A null pointer counts as no entries.
void CNFishingDlg::StartFishing(SI32 bait, const UI8* entries, UI32 size) {
    sFishingToolEntry incoming[kFishingStartTools];
    for (sFishingToolEntry& e : incoming) ZeroRecord(&e);
    const UI32 whole = entries ? size / sizeof(sFishingToolEntry) : 0;
    const UI32 n = whole < static_cast<UI32>(kFishingStartTools) ? whole : kFishingStartTools;
    if (n > 0) std::memcpy(static_cast<void*>(incoming), entries, n * sizeof(sFishingToolEntry));
    SetFishingInfo(bait, incoming);
}

// An entry without a positive slot leaves the tool already stored at that index in place, so a
// partial start does not wipe earlier tools. ShowFirst comes last because it reads the bait and
// tools set here.
void CNFishingDlg::SetFishingInfo(SI32 bait, const sFishingToolEntry (&entries)[kFishingStartTools]) {
    m_siBait = bait;
    for (SI32 i = 0; i < kFishingStartTools; ++i) {
        if (entries[i].siSlot <= 0) continue;
        m_pTools[i].clItem = entries[i].clItem;
        m_pTools[i].siSlot = entries[i].siSlot;
    }
    if (NewInterface()) {
        if (m_pImage) m_pImage->Show(true);
        ShowTallyText("");
    }
    ShowFirst();
}

// Restarts the progress cycle whatever the answer is. The reset needs an answer equal to the flag:
// with auto-fishing on, 1 resets and 0 does not; with it off, 0 resets. Values such as -1 only
// move the start time.
void CNFishingDlg::Stamp(SI32 stopAnswer) {
    m_uiCycleStart = Now();
    if ((stopAnswer == 0 || stopAnswer == 1) && static_cast<SI32>(m_bAutoFishing) == stopAnswer) Reset();
}

void CNFishingDlg::SetAutoFishing(bool on) {
    m_bAutoFishing = on;
    if (m_pAuto) m_pAuto->SetChecked(on);
}

// Changes only the local flag and the box; no request is sent from here.
void CNFishingDlg::TurnAutoOff() {
    if (!m_bAutoFishing) return;
    m_bAutoFishing = false;
    if (m_pAuto) m_pAuto->SetChecked(false);
}

// Arms the timer again before looking at the order, so polling goes on in both branches. Clearing
// m_bShown when the order has ended lets the next start refresh the title and lists through
// ShowFirst.
void CNFishingDlg::Action() {
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    ArmInterval();
    if (PlayerOrder() == kOrderFishing) {
        RefreshToolText();
        ShowFirst();
        if (cltCommonLogic* client = ClientLogic())
            client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FISHING_NOW"), 0, 0);
    } else {
        m_bShown = false;
        Show(false);
    }
}

// Lists the bait, then the stored tools whose item is the one in the player's hand. Without a bait
// name it returns early and the previous text stays.
void CNFishingDlg::RefreshToolText() {
    if (!m_pToolText) return;
    const char* baitName = m_siBait >= 1 ? ItemName(m_siBait) : nullptr;
    if (!baitName) return;
    cltBoundedText text(kListTextSize);
    char line[128];
    if (FormatDataText(line, sizeof line, "%s\r\n", {baitName})) text.Append(line);
    const SI32 inHand = ToolUnique();
    for (SI32 i = 0; i < kFishingStartTools; ++i) {
        const SI32 unique = m_pTools[i].clItem.siUnique;
        const char* name = unique > 0 ? ItemName(unique) : nullptr;
        if (!name || inHand != unique) continue;
        if (FormatDataText(line, sizeof line, "%s\r\n", {name})) text.Append(line);
    }
    m_pToolText->SetText(text.Text().c_str(), static_cast<SI32>(kTextFormat));
}

// Raises a low level only while the quest runs: level 4 becomes 10, while level 12 stays 12 and
// the quest is not even looked up.
SI32 CNFishingDlg::ListLevel() {
    SI32 level = SkillLevel(kFishingSkill, kPlayerCharId);
    if (level < kQuestLevel && MainService<cltQuestQueries>().IsQuestGoing(kPlayerCharId, kQuestClearKind, nullptr))
        level = kQuestLevel;
    return level;
}

// The count is cleared first, so a missing player gives an empty list rather than a stale one.
void CNFishingDlg::PlayerCatchList(SI32 level, SI32 bait, sCatchList& out) {
    const cltCharCommon* me = Player();
    out.siCount = 0;
    if (me) ListAt(level, bait, me->GetX(), me->GetY(), out);
}

// Works only on map 0 with a bait set; otherwise both boxes keep their old text. The summon's list
// is refreshed from here too, so it depends on the same conditions.
void CNFishingDlg::RefreshCatchLists() {
    const cltCharCommon* me = Player();
    if (m_siBait < 1 || !me || me->GetMapIndex() != 0 || !m_pPlayerList) return;
    sCatchList list;
    PlayerCatchList(ListLevel(), m_siBait, list);
    if (list.siCount == 0) {
        m_pPlayerList->SetText(GetTxtFromMgr(kNoFishText));
    } else {
        const bool fullRate = ToolUnique() == kFullRateTool;
        cltBoundedText text(kListTextSize);
        for (SI32 i = 0; i < list.siCount; ++i) {
            const SI32 unique = list.siUnique[i];
            const char* name = unique > 0 && IsFishKind(unique) ? ItemName(unique) : nullptr;
            if (!name) continue;
            SI32 rate = list.siRate[i];
            // Changes the displayed rate only: with this tool in hand a listed 35 is shown as
            // 100%, and a rate already above 100 is left alone.
            if (fullRate && rate < kFullRate) rate = kFullRate;
            char line[128];
            if (FormatDataText(line, sizeof line, "%s - %d%%\r\n", {name, rate})) text.Append(line);
        }
        m_pPlayerList->SetText(text.Text().c_str());
    }
    SummonCatchList();
}

// Needs a valid summon on map 0 whose kind has the fishing attribute. If a check fails, the box is
// not touched.
void CNFishingDlg::SummonCatchList() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    if (!chars || !kinds || !m_pSummonList) return;
    const SI32 id = chars->GetSummonCharId(kPlayerCharId);
    if (id <= 0 || !chars->IsValidCharId(id)) return;
    const cltCharCommon* summon = chars->GetChar(id);
    const cltKindInfo* kind = summon ? kinds->GetKindInfo(summon->GetKind()) : nullptr;
    if (!kind || !kind->IsAtb(kFishingAtb) || summon->GetMapIndex() != 0) return;
    // The division drops the remainder: a summon of level 47 with a work value of 3 fishes at 9 +
    // 3 = 12.
    const SI32 level = summon->GetLevel() / 5 + kinds->GetWorkValue(summon->GetKind(), kFishingWork);
    sCatchList list;
    ListAt(level, m_siBait, summon->GetX(), summon->GetY(), list);
    cltBoundedText text(kListTextSize);
    text.Append(GetTxtFromMgr(kSummonHeader));
    if (list.siCount == 0) {
        text.Append(GetTxtFromMgr(kNoFishText));
    } else {
        for (SI32 i = 0; i < list.siCount; ++i) {
            const char* name = list.siUnique[i] > 0 ? ItemName(list.siUnique[i]) : nullptr;
            char line[128];
            if (name && FormatDataText(line, sizeof line, "%s - %d%%\r\n", {name, static_cast<SI32>(list.siRate[i])}))
                text.Append(line);
        }
    }
    m_pSummonList->SetText(text.Text().c_str());
}

// The composed text is kept in m_strTally as well as shown, so ShowCatchLog can bring it back
// after the box has been blanked.
void CNFishingDlg::AddCatch(const char* name, SI32 count) {
    m_clTally.Add(name, count);
    m_strTally = m_clTally.Compose();
    ShowTallyText(m_strTally.c_str());
}

void CNFishingDlg::ShowCatchLog() { ShowTallyText(m_strTally.c_str()); }

void CNFishingDlg::ShowTallyText(const char* text) {
    if (!m_pTally) return;
    m_pTally->m_uiTextFormat = kTextFormat;
    m_pTally->SetText(text);
}

// Bait 0 makes GetWorkCount report no work and keeps the catch lists from refreshing. The
// auto-fishing flag, the stored tools and the text now in the tally box are left as they are.
void CNFishingDlg::Reset() {
    m_bStopped = false;
    m_siBait = 0;
    m_siPictureFile = -1;
    m_siPictureFrame = -1;
    m_clTally.Clear();
    m_strTally.clear();
}

// A change of the box only asks the server; m_bAutoFishing keeps its value until SetAutoFishing is
// called. The other event handled is a click on control 0, which closes or stops depending on the
// interface.
void CNFishingDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_AUTO && event == EVENT_CHECKBOX_CHANGED) {
        const sFishingAutoRequest request{0, static_cast<UI8>(m_pAuto && m_pAuto->IsChecked() ? 1 : 0)};
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FISHING_AUTO>(request);
        return;
    }
    if (controlId != 0 || event != EVENT_BUTTON_CLICKED) return;
    // Here the click just hides the dialog and does not stop the character. Clearing m_bShown
    // allows ShowFirst to show it again.
    if (!NewInterface()) {
        m_bShown = false;
        Show(false);
        return;
    }
    m_bStopped = true;
    TurnAutoOff();
    ShowTallyText("");
    StopCharacter();
    ClearStopQuestion();
}

// The pending stop question is cleared for a yes and for a no alike, while other message numbers
// leave it untouched.
void CNFishingDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != kMsgStopQuestion) return;
    if (ok) {
        m_bStopped = true;
        TurnAutoOff();
        if (NewInterface()) {
            ShowTallyText("");
            StopCharacter();
        }
    }
    ClearStopQuestion();
}

// The unsigned difference stays right when the clock wraps: a start of 4294967000 and a clock of
// 704 give 1000 ms.
SI32 CNFishingDlg::ProgressWidth() const { return gathering::ProgressWidth(Now() - m_uiCycleStart, kCycle, kProgressWidth); }

// Builds the bar from sprites set two pixels apart: a width of 10 puts them at 0, 2, 4, 6 and 8. A
// width of -1 or 0 draws none.
void CNFishingDlg::DrawBack(SI16 x, SI16 y) {
    if (!NewInterface() || !m_clProgress.IsLoaded()) return;
    const SI32 width = ProgressWidth();
    for (SI32 i = 0; i < width; i += 2) g_Graphics.PutSpr(&m_clProgress, m_siX + x + 85 + i, m_siY + y + 23, 0, false);
}

const sCatchList& CNFishingDlg::PictureList() {
    cltCommonLogic* client = ClientLogic();
    return PictureList(client, client ? client->CurrentClock : 0);
}

// Returns the cached list while tile and bait are unchanged and it is younger than
// kPictureListAge. The valid flag forces the first look-up, since the zeroed tile and bait could
// match by chance. The reference points to the member, so a later call may change its contents.
const sCatchList& CNFishingDlg::PictureList(cltCommonLogic* client, UI32 now) {
    // one look-up of the player per frame: the drawing runs every frame
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    const cltCharCommon* me = chars && chars->IsValidCharId(kPlayerCharId) ? chars->GetChar(kPlayerCharId) : nullptr;
    const SI32 px = me ? me->GetX() : 0;
    const SI32 py = me ? me->GetY() : 0;
    // which fish are listed depends on the tile alone (the level and bait change only the rates)
    if (!m_bPictureListValid || px != m_siPictureX || py != m_siPictureY || m_siBait != m_siPictureBait ||
        now - m_uiPictureListTime >= kPictureListAge) {
        // The plain skill level is enough here because the picture uses the fish and not their
        // rates, so the quest look-up of ListLevel is spared.
        PlayerCatchList(SkillLevel(kFishingSkill, kPlayerCharId), m_siBait, m_clPictureList);
        m_bPictureListValid = true;
        m_siPictureX = px;
        m_siPictureY = py;
        m_siPictureBait = m_siBait;
        m_uiPictureListTime = now;
    }
    return m_clPictureList;
}

void CNFishingDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const UI32 now = client->CurrentClock;
    const sCatchList& list = PictureList(client, now);
    // Must stay ahead of the modulo below, which would otherwise divide by zero on an empty list.
    if (list.siCount <= 0) return;
    // Signed 64-bit values let the difference go negative, so a clock that jumps back by more than
    // 2000 ms also moves the picture on instead of freezing it.
    const SI64 since = static_cast<SI64>(now) - static_cast<SI64>(m_uiPictureTime);
    if (std::llabs(since) > static_cast<SI64>(kPictureChange)) {
        // Wraps at the end of the list: with 3 fish, index 2 is followed by 0. The list holds at
        // most 100 fish, so the index fits a UI8.
        m_uiPictureIndex = static_cast<UI8>((m_uiPictureIndex + 1) % list.siCount);
        m_uiPictureTime = now;
    }
    // The list may have shrunk since the last change, for example from 5 fish to 3 after a step to
    // another tile while the index was 4.
    if (m_uiPictureIndex >= list.siCount) m_uiPictureIndex = 0;
    const SI32 fish = list.siUnique[m_uiPictureIndex];
    const cltFishKindManager* kinds = MainManager<cltFishKindManager>(client);
    if (fish <= 0 || !kinds || kinds->FindByFish(fish) < 0 || !TradeHost().GetGlobalImage()) return;
    cltItemManager* items = MainManager<cltItemManager>(client);
    SI32 file = -1, frame = -1;
    if (!items || !items->GetItemGImgNum(fish, file, frame)) return;
    m_siPictureFile = file;
    m_siPictureFrame = frame;
    if (CSprFile* image = TradeHost().GetGlobalImage()->GetImage(file))
        g_Graphics.PutSpr(image, m_siX + x + 25, m_siY + y + 35, frame, false);
}
