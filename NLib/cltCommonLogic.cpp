/*
 * Carries the part of the main object shared by server, client and map editor: start-up, ownership
 * of the managers and tool windows, and neutral base bodies for the hooks. Construction records
 * the run's identity, Create brings up the log and the texts, and PostCreate loads the tables the
 * program mode needs. Installed objects are recorded with the address of their slot, and teardown
 * walks a fixed list of such addresses before freeing what is left. Lookups and game steps go
 * through hooks or borrowed pointers, which may be absent.
 */
#include "NLib/cltCommonLogic.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/NLog.h"
#include "NLib/NLuaScript.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltManagerSet.h"
#include "NLib/cltConfigDat.h"
#include "NLib/cltGlobalValueTable.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

// The first object constructed takes this pointer, and only that object's destructor clears it.
cltCommonLogic* pclClient = nullptr;

namespace {

// The folder part of a path, without its last separator; empty when it has none.
void FolderOf(const std::string& path, char* out, size_t size) {
    // \"/game/bin/client\" gives \"/game/bin\"; \"/client\" and a bare \"client\" both give an
    // empty text.
    const size_t slash = path.find_last_of('/');
    platform::CopyText(out, size, slash == std::string::npos ? "" : path.substr(0, slash).c_str());
}

constexpr char kLauncherUpdatedCaption[] = " warning";
constexpr char kLauncherUpdatedText[] = "Game file has been updated. Please restart the game.";

}  // namespace

// The manager set, the script object and the free order exist before any manager can be installed.
cltCommonLogic::cltCommonLogic()
    : m_managers(std::make_unique<cltManagerSet>()), m_luaScript(std::make_unique<NLuaScript>()) {
    if (!pclClient) pclClient = this;
    SetBaseFreeOrder();
}

cltCommonLogic::cltCommonLogic(const char* className, void* window, void* instance, SI32 programMode,
                               UI32 serviceArea, SI32 runMode)
    : cltCommonLogic() {
    // COM is not needed here: the browser host of this system has no COM.
    uiServiceArea = serviceArea;
    // The mode decides later which log line, tables and windows apply, so it is set before Create
    // or PostCreate run.
    siProgramMode = programMode;
    siRunMode = runMode;
    platform::CopyText(szWindowClassName, sizeof szWindowClassName, className ? className : "");
    pMainWindow = window;
    pInstance = instance;

    siVersion = GetServiceAreaVersion(serviceArea);
    // the current directory (the game folder) stays as the start-up found it
    FolderOf(platform::GetExecutablePath(), szProgramFolder, sizeof szProgramFolder);
    WriteRegistryVersion();

    // MoveNewLauncher stands first in the condition, so it runs for every edition; only the
    // English one then shows the notice and ends.
    if (MoveNewLauncher() && serviceArea == ConstServiceArea_English) {
        platform::ShowError(kLauncherUpdatedCaption, kLauncherUpdatedText);
        // _Exit runs no destructors or exit handlers and need not flush open streams, so they are
        // flushed by hand.
        std::fflush(nullptr);
        std::_Exit(1);
    }

    WriteVersion(siVersion);
    ReadMasterRegion();
    LoadSwichCountry();
}

cltCommonLogic::~cltCommonLogic() {
    // The managers go first, while the script object and the global pointer are still there for
    // their destructors.
    FreeManagers();
    m_luaScript.reset();
    if (pclClient == this) pclClient = nullptr;
}

bool cltCommonLogic::Create() {
    // The log is installed before the texts are loaded, so it is already in its slot during the
    // loading.
    CreateLogWriter();
    LoadTexts();
    return true;
}

void cltCommonLogic::CreateLogWriter() {
    // A second call keeps the existing log and writes no second start line.
    if (Managers().pclLog) return;
    cltLog* log = Install(&cltManagerSet::pclLog, new cltLog());
    // Only the server notes its start; its mode is 1, so the line ends in \"GameMode:1======\".
    if (siProgramMode == PROGRAMMODE_SERVER)
        log->Write("Config\\ErrorLog.log", "===GameStart GameMode:%d======", siProgramMode);
}

void cltCommonLogic::LoadTexts() {
    // texts in memory are in the edition's code page, so it is set before any text is converted
    platform::SetCodePage(platform::CodePageForServiceArea(uiServiceArea));
    g_clTextMgr.Init();
    g_clItemTextMgr.Init();
    const SI32 column = GetTextColumn();
    // 255 is the sum of the edition bits 1 to 128. The answer is taken once, so all three files
    // are read in the same format.
    const bool container = IsWhereServiceArea(255);
    auto load = [&](cltTextMgr& mgr, const char* file) {
        if (container) mgr.LoadNCRFile(file, column);
        else mgr.LoadFile(file, column);
    };
    // a missing file leaves its texts absent; each lookup of one reports it
    load(g_clTextMgr, "TextMgr\\TextMgr.txt");
    // Goes into the same manager as the file before it, so Init must not run again between the
    // two.
    load(g_clTextMgr, "TextMgr\\TextMgr2.txt");
    load(g_clItemTextMgr, "TextMgr\\ItemTextMgr.txt");
}

// ---- Ownership ----

void cltCommonLogic::Keep(void* object, void* slot, void (*destroy)(void*), void (*reset)(void*)) {
    // The slot's address is the key by which Free finds the record. A null reset means that the
    // slot is not cleared after the object is destroyed.
    m_owned.push_back({object, slot, destroy, reset});
}

void cltCommonLogic::Free(void* slot) {
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
        if (it->slot != slot) continue;
        // The record is copied and erased before the object is destroyed: a destructor that itself
        // installs or frees something changes this list, which would invalidate the iterator.
        Owned o = *it;
        m_owned.erase(it);
        o.destroy(o.object);
        // The slot is reset after the destructor, so the object can still be reached through it
        // while it is being destroyed.
        if (o.reset) o.reset(o.slot);
        return;
    }
}

// Takes ownership of the window in every case, even when the number is refused and the window is
// deleted at once. Numbers start at 1, so window 1 lies in element 0. A null window just empties
// the slot.
bool cltCommonLogic::InstallToolWindow(SI32 n, cltToolWindow* window) {
    if (n < 1 || n > MAX_TOOL_WINDOW) {
        delete window;
        return false;
    }
    cltToolWindow*& slot = pclToolWindow[n - 1];
    // The old window is freed before the slot is assigned, because Free sets the slot to null and
    // would otherwise wipe the new pointer.
    if (slot) Free(&slot);
    slot = window;
    if (window) Keep(window, &slot, [](void* p) { delete static_cast<cltToolWindow*>(p); },
                     [](void* s) { *static_cast<cltToolWindow**>(s) = nullptr; });
    return true;
}

// Fixes the order of destruction by slot, whatever the order of installation. Moving a name
// changes which managers are still alive when another one's destructor runs. A slot that was never
// filled may stand in the list, since Free ignores addresses it has no record of.
void cltCommonLogic::SetBaseFreeOrder() {
    using M = cltManagerSet;
    SetFreeOrder(&M::pclWordFilter, &M::pclGodHandItemList, &M::pclEventStructureInfo, &M::pclEventTimeManager,
                 &M::pclJapanCountryInfo, &M::pclCountryInfo, &M::pclEventRankTable, &M::pclEventCharTable,
                 &M::pclGuildDungeonItemInfo,
                 &M::pclMineWorkList, &M::pclVillageEventManager, &M::pclMofuMofuEvent,
                 &M::pclMonsterAttackEvent, &M::pclKoinoboryFamilyManager,
                 &M::pclKoinoboryManager, &M::pclSantaRaccoonManager, &M::pclBlackWarManager,
                 &M::pclServerRecordList, &M::pclNPCGroupManager, &M::pclTimedSlotTable, &M::pclNamingQuestManager,
                 &M::pclQuestManager, &M::pclSmokeManager, &M::pclBulletManager, &M::pclItemManager,
                 &M::pclTileSetManager, &M::pclFieldObjectInfo, &M::pclVillageManager,
                 // the structure managers
                 &M::pclHuntManager, &M::pclHouseManager, &M::pclMarketManager, &M::pclCityHallManager,
                 &M::pclStockManager, &M::pclBankManager, &M::pclPostOfficeManager, &M::pclHorseMarketManager,
                 &M::pclRealEstateMarketManager, &M::pclSummonMarketManager, &M::pclLandManager, &M::pclFeastManager,
                 &M::pclSummonHeroMarketManager, &M::pclMineManager, &M::pclGuildManager, &M::pclNewMarketManager);
    // The address of the array element is stored, not the window, so the list stays right when a
    // window is installed later or replaced.
    for (cltToolWindow*& window : pclToolWindow) m_freeOrder.push_back(&window);
    // The tool windows above go before these. The configuration record and the log stand late, so
    // the managers ahead of them are destroyed while both are still in place.
    AddFreeOrder(&M::pclSkillManager, &M::pclSystemNPCManager, &M::pclTraderManager, &M::pclMineInfo,
                 &M::pclForeignMerchantManager, &M::pclRecommandProductInfo, &M::pclPrivateTradeManager,
                 &M::pclPartyManager, &M::pclFishKindManager, &M::pclMineItemList, &M::pclBuyCashItemInfo,
                 &M::pclVoteRecordPool, &M::pclBlackWarRecordTable, &M::pclBlackWarReformManager, &M::pclVoteTable,
                 &M::pclPooledListManager, &M::pclAttackTypeInfo, &M::pclMapManager, &M::pclCM, &M::pclHorseManager,
                 &M::pclDiseaseManager, &M::pclKindInfoSet, &M::pclMagicManager, &M::pclNPCItemList,
                 &M::pclHeadChatManager, &M::pclOrderBuffer, &M::pclGMInfo, &M::pclConfigDat, &M::pclLog,
                 &M::pclCursorManager, &M::pclNameValueTable, &M::pclGlobalValueTable, &M::pclGachaManager,
                 &M::pclGacha2Manager, &M::pclRestoreListManager, &M::pclFourLeafManager, &M::pclDataFileCheckList,
                 &M::pclVoteManager, &M::pclServerEventManager, &M::pclServerRewardTables, &M::pclPVPLeagueManager);
}

// Writes the configuration back, frees the listed slots in order, then the remaining objects,
// newest first. A second call finds no configuration and no records, and so frees nothing more.
void cltCommonLogic::FreeManagers() {
    // the record goes back to its file before anything is freed
    if (cltConfigDat* config = Managers().pclConfigDat) config->WriteBack();
    for (void* slot : m_freeOrder) Free(slot);
    while (!m_owned.empty()) {
        // As in Free, the record leaves the list before its object is destroyed, so the loop moves
        // on even if the destructor touches the list.
        Owned o = m_owned.back();
        m_owned.pop_back();
        o.destroy(o.object);
        if (o.reset) o.reset(o.slot);
    }
    *m_managers = cltManagerSet{};
    for (cltToolWindow*& window : pclToolWindow) window = nullptr;
    clGiftTable.Clear();
    // These pointers are only dropped, not deleted here; clearing them keeps later lookups from
    // following them to objects that are gone.
    pclItemLookup = nullptr;
    pclNameValueLookup = nullptr;
    pclCharTable = nullptr;
    pclKindStaminaLookup = nullptr;
}

// ---- Start and the in-game pass ----

void cltCommonLogic::PostCreate() {
    // The steps up to the global values run in all modes. Several of these calls are hooks whose
    // base bodies do nothing.
    SetScreenClip();
    LoadLevelTables();
    LoadGlobalValues();
    if (siProgramMode == PROGRAMMODE_SERVER) LoadLevelUpReward();
    uiStartClock = platform::GetMilliseconds();
    // The map editor needs the maps too, but not the level-up rewards; the client loads neither
    // here.
    if (siProgramMode == PROGRAMMODE_SERVER || siProgramMode == PROGRAMMODE_MAPEDIT) LoadWorldMaps();
}

void cltCommonLogic::CallGameStep() {
    if (!HasCurrentMap()) return;
    // An answer of 1 from GameAction skips the frame step for this pass. The base answer is 0, so
    // the step runs.
    if (GameAction() != 1) FrameStep();
}

const char* cltCommonLogic::ToggleVillages() {
    bool removed = false;
    // Null tells the caller that nothing was toggled; otherwise the flag picks between the two
    // texts.
    if (!ToggleVillageManager(removed)) return nullptr;
    const char* text = GetTxtFromMgr(removed ? 1434 : 1435);
    // The server shows no message box and just returns the text to its caller.
    if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError("Info", text);
    return text;
}

// ---- The base bodies of the slots ----

void cltCommonLogic::InitNetwork() {}
// Base answers are neutral: null for objects and texts, false for handled or found, 0 for numbers.
// Callers here count on them; HasCurrentMap answering false, for one, makes CallGameStep do
// nothing.
CSprFile* cltCommonLogic::GetGlobalSpr(SI32) { return nullptr; }
bool cltCommonLogic::SendDBMsg(SI32, const void*, size_t) { return false; }
const char* cltCommonLogic::GetToolbarText(SI32) { return nullptr; }
void cltCommonLogic::UnusedSlot4(SI32, SI32) {}
SI32 cltCommonLogic::GetMapOriginX() { return 0; }
SI32 cltCommonLogic::GetMapOriginY() { return 0; }
bool cltCommonLogic::OnCommand(UI16) { return false; }
void cltCommonLogic::Action() {}
void cltCommonLogic::PushMouseEvent(const sMouseEvent&) {}
SI32 cltCommonLogic::SendMsg(cltMsg&) { return 0; }
void cltCommonLogic::SetScreenClip() {}
SI32 cltCommonLogic::GameAction() { return 0; }
bool cltCommonLogic::IsMyId(SI32) const { return false; }
void cltCommonLogic::NetPass() {}
void cltCommonLogic::SetupMyChars() {}
SI32 cltCommonLogic::InBufferMessageOperation(const UI8*, SI32) { return 0; }
// The numbers passed here and below are the 1-based ones of InstallToolWindow, so they must agree
// with where each window is installed.
bool cltCommonLogic::ShowCharInfoWindow() { return ToggleToolWindow(1); }
bool cltCommonLogic::ShowInfoWindow() { return ToggleToolWindow(2); }
bool cltCommonLogic::ShowProfileWindow() { return ToggleToolWindow(3); }
bool cltCommonLogic::ShowCommandLogWindow() {
    if (siProgramMode != PROGRAMMODE_SERVER) return false;
    // The USA edition passes false for show, the other editions true.
    return ToggleToolWindow(4, uiServiceArea != ConstServiceArea_USA);
}
bool cltCommonLogic::ShowCharListWindow() {
    // Outside client mode the toggle is not reached, and the answer is false.
    return siProgramMode == PROGRAMMODE_CLIENT && ToggleToolWindow(5);
}
SI32 cltCommonLogic::OnCharHook(SI32, SI32) { return 0; }
SI32 cltCommonLogic::PlaySoundEffect(SI32, SI32, SI32) { return 0; }
SI16 cltCommonLogic::FrameStep() { return 0; }
bool cltCommonLogic::HitOperation(SI32, const sAttackInfo*, SI16, sDamageInfo*, cltMapCommon*) { return false; }
void cltCommonLogic::CalcDamage(SI32, SI32, const sAttackInfo*, bool) {}
void cltCommonLogic::MagicHitOperation() {}
void cltCommonLogic::MagicStep() {}
bool cltCommonLogic::RegisterLuaFunctions() { return false; }
bool cltCommonLogic::HasCurrentMap() const { return false; }
bool cltCommonLogic::ToggleVillageManager(bool& removed) {
    // The flag is set even though nothing is toggled, so the caller never reads an undefined
    // value.
    removed = false;
    return false;
}
void cltCommonLogic::LoadLevelTables() {}
void cltCommonLogic::LoadLevelUpReward() {}
void cltCommonLogic::LoadWorldMaps() {}
const cltInstanceItem* cltCommonLogic::GetInstanceItem(SI32) const { return nullptr; }
bool cltCommonLogic::TakeToolDialogMessage(const void*) { return false; }
void cltCommonLogic::CreateToolWindows() {}

// A window that is not installed answers false, the same as a toggle that returns false.
bool cltCommonLogic::ToggleToolWindow(SI32 n, bool show) {
    cltToolWindow* window = GetToolWindow(n);
    return window ? window->Toggle(show) : false;
}

// Answers 1 when a tool dialog took the message and 0 when the caller should go on with it.
// Without both the map and the item manager the dialogs are not asked at all.
SI32 cltCommonLogic::PreTranslateToolDialogs(const void* message) {
    if (!Managers().pclMapManager) return 0;
    if (Managers().pclItemManager && TakeToolDialogMessage(message)) return 1;
    return 0;
}

// The name table is borrowed and may not be set yet; then a name counts as not found.
const SI32* cltCommonLogic::FindHashValue(const char* name) const {
    return pclNameValueLookup ? pclNameValueLookup->FindValueAddress(name) : nullptr;
}

SI32 cltCommonLogic::GetUniqueFromHash(const char* name) const {
    const SI32* v = FindHashValue(name);
    // A missing name and a registered value of 0 both give 0; a caller that must tell them apart
    // uses FindHashValue and tests for null.
    return v ? *v : 0;
}
