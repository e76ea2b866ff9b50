/*
 * Calls coming from the client are written to public lists, counters or last-value fields, and the
 * questions it asks are answered from public fields that a test sets beforehand. Where the client
 * collects work from a dialog, the test pushes into the double's queue and the client pops from it
 * through the face. RecordingPanel supplies the window underneath, so showing and hiding go
 * through the ordinary dialog base. The makers near the end build the doubles for the dialog
 * table, and RecordingDialogsScope ties their registration to a lifetime. Text arguments are
 * copied into strings, with null stored as empty text.
 */
#pragma once
// Recording doubles of the dialogs the client core reaches through its faces (client/*Faces.h): each
// is a plain panel that implements its face, keeps what it was asked and answers what a test sets.
// A fixture registers them over the program's rows (RegisterRecordingDialogs) and resets the table
// afterwards (DialogClasses().ResetToDefaults()). Header only: the support library links no client.
#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/requests/RecordQueues.h"
#include "client/input/WorldInputFaces.h"
#include "interface/CButton.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"

namespace testsupport {

// The dialog of the index as the double or class a test expects; null when it is another.
template <class T, class Client>
T* DialogAs(const Client* client, SI32 index) {
    // A null client gives null without a lookup, and the cast turns a missing dialog or one of
    // another class into null, so a test can check the result once for all three cases.
    return client ? dynamic_cast<T*>(client->GetDialog(index)) : nullptr;
}

// A panel of the size given that builds once under its index; later Creates only count.
class RecordingPanel : public CDialogBase {
public:
    // The index decides both the row the panel is created under and its place on the screen, so it
    // has to be known at construction.
    explicit RecordingPanel(SI16 index, SI16 width = 200, SI16 height = 100)
        : m_siIndex(index), m_siPanelWidth(width), m_siPanelHeight(height) {}
    void Create() override {
        // Counted before the early return, so a test can see repeated Creates that built nothing.
        ++siCreateCalls;
        if (m_bCreated) return;
        // Spreads the panels over a grid of four columns and five rows. Index 57 gives 57 % 4 = 1,
        // so x is 320, and 57 / 4 % 5 = 4, so y is 580. The pattern repeats every 20 indexes: 1
        // and 21 share a place. Panels larger than the 220 by 120 step can reach into their
        // neighbours.
        const SI16 x = static_cast<SI16>(100 + m_siIndex % 4 * 220);
        const SI16 y = static_cast<SI16>(100 + m_siIndex / 4 % 5 * 120);
        CreateDialog(m_siIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, true, 9, x, y, m_siPanelWidth,
                     m_siPanelHeight, true, true, false, 0);
    }
    SI16 GetIndex() const { return m_siIndex; }
    SI32 siCreateCalls = 0;

protected:
    SI16 m_siIndex;
    SI16 m_siPanelWidth;
    SI16 m_siPanelHeight;
};

// ---- notices and status ----

class RecordingNotifyMsg : public RecordingPanel, public cltNotifyMsgFace {
public:
    RecordingNotifyMsg();
    // Defined in the .cpp, where the index constants are included, to keep those headers out of
    // this one.
    static SI16 Index();
    // Keeps every call in order, then shows the box, so both the text and the visibility can be
    // checked.
    void ShowText(const char* title, const char* text) override {
        clTexts.push_back({title ? title : "", text ? text : ""});
        Show(true);
    }
    // The answers of the boxes it owns.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16 dataLength) override {
        clAnswers.push_back({ok, msgNumber, dataLength});
    }
    struct sText {
        std::string title, text;
    };
    struct sAnswer {
        bool ok;
        SI16 msgNumber;
        SI16 dataLength;
    };
    std::vector<sText> clTexts;
    std::vector<sAnswer> clAnswers;
};

class RecordingStatusBar : public RecordingPanel, public cltStatusBarFace {
public:
    static constexpr SI16 kHeight = 26;
    RecordingStatusBar();
    // Keeps the last text; an earlier one is overwritten.
    void SetVersionText(const char* text) override { strVersionText = text ? text : ""; }
    bool IsLinkSet() const override { return bLinkSet; }
    std::string strVersionText;
    bool bLinkSet = false;
};

// Takes its index from the maker because two rows use this class.
class RecordingErrorPrint : public RecordingPanel, public cltErrorPrintFace {
public:
    explicit RecordingErrorPrint(SI16 index) : RecordingPanel(index, 300, 160) {}
    void SetTitleText(const char* text) override { strTitle = text ? text : ""; }
    void SetText(const char* text) override { strText = text ? text : ""; }
    std::string strTitle;
    std::string strText;
};

// ---- the world input's ----

class RecordingCharList : public RecordingPanel, public cltCharListFace {
public:
    // One AddEntry call. The name is a copy, so the caller's buffer need not outlive the call.
    struct sEntry {
        SI32 siId;
        SI32 siKind;
        SI32 siValue;
        std::string strName;
    };
    static constexpr SI16 kHeight = 170;
    static constexpr SI16 kWidth = 120;
    RecordingCharList();
    // Drops the entries but leaves siFillCalls and bAskedNames, which go on recording over several
    // fills.
    void Clear() override { clEntries.clear(); }
    void AddEntry(SI32 id, SI32 kind, SI32 value, const char* name) override {
        clEntries.push_back({id, kind, value, name ? name : ""});
    }
    // Records the request without adding entries; the list holds what AddEntry was given.
    // bAskedNames is that of the latest call.
    void Fill(bool askNames) override {
        ++siFillCalls;
        bAskedNames = askNames;
    }
    // Busy simply means visible, so a test switches it with Show.
    bool IsBusy() const override { return IsShown(); }
    std::vector<sEntry> clEntries;
    SI32 siFillCalls = 0;
    bool bAskedNames = false;
};

class RecordingCharMenu : public RecordingPanel, public cltCharMenuFace {
public:
    RecordingCharMenu();
    // The position is recorded but the panel is not moved to it.
    void Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool shopOpen) override {
        clOpens.push_back({id, charUnique, x, y, shopOpen});
        Show(true);
    }
    struct sOpen {
        SI32 siId, siCharUnique, siX, siY;
        bool bShopOpen;
    };
    std::vector<sOpen> clOpens;
};

class RecordingNoticeBox : public RecordingPanel, public cltNoticeBoxFace {
public:
    RecordingNoticeBox();
    // Records the kind without showing the panel. A test checks clKinds, not the visibility, to
    // learn whether the box was opened.
    void Open(SI32 kind) override { clKinds.push_back(kind); }
    void SetText(const char* text) override { strText = text ? text : ""; }
    void SetAutoClose(SI32 seconds) override { siAutoClose = seconds; }
    // The two values belong to the same call and are overwritten together by the next.
    void SetWarpFee(SI32 mapIndex, SI32 fee) override {
        siWarpMap = mapIndex;
        siWarpFee = fee;
    }
    // Accepted and dropped: these values leave no trace for a test to check.
    void SetReplyData(UI8, SI32, SI32, SI32) override {}
    void SetTargetId(SI32 id) override { siTarget = id; }
    SI32 siWarpMap = 0;
    SI32 siWarpFee = 0;
    std::vector<SI32> clKinds;
    std::string strText;
    SI32 siAutoClose = 0;
    SI32 siTarget = 0;
};

// The farming (45), fishing (57) and mining (130) dialogs: what a test sets, and the answers.
class RecordingGathering : public RecordingPanel, public cltMiningFace {
public:
    explicit RecordingGathering(SI16 index) : RecordingPanel(index) {}
    SI32 GetWorkCount() const override { return siWorkCount; }
    // Any nonzero value counts as confirmed.
    bool IsStopConfirmed() const override { return uiStopConfirmed != 0; }
    void SetMineTile(SI32 x, SI32 y) override {
        siTileX = x;
        siTileY = y;
    }
    // Keeps the choice and the message number; the data and its length are dropped.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) override { clAnswers.push_back({ok, msgNumber}); }
    struct sAnswer {
        bool ok;
        SI16 msgNumber;
    };
    SI32 siWorkCount = 0;
    UI8 uiStopConfirmed = 0;
    // -1 in both means that no tile has been set yet.
    SI32 siTileX = -1;
    SI32 siTileY = -1;
    std::vector<sAnswer> clAnswers;
};

class RecordingQuest : public RecordingPanel, public cltQuestFace {
public:
    RecordingQuest();
    // Counts each call, also one made while the panel is already hidden.
    void Close() override {
        ++siCloseCalls;
        Show(false);
    }
    SI32 siCloseCalls = 0;
};

class RecordingNewQuest : public RecordingPanel, public cltNewQuestFace {
public:
    RecordingNewQuest();
    // The mode is kept as the page and the flag is ignored. As siPage starts at 3, a call with
    // mode 3 cannot be told from no call.
    void SetButtonMode(SI16 mode, bool) override { siPage = mode; }
    void OpenForNPC(SI32 kind) override { clOpenedFor.push_back(kind); }
    void SetChristmasQuestType(SI32 type) override { siChristmasType = type; }
    SI16 siPage = 3;
    SI32 siChristmasType = 0;
    std::vector<SI32> clOpenedFor;
};

// The dialogs told of a clicked NPC record the values and texts in the order given.
class RecordingNPCPanel : public RecordingPanel {
public:
    using RecordingPanel::RecordingPanel;
    // What a value means depends on the derived class; several calls run on in one flat list.
    std::vector<SI32> clValues;
    std::vector<std::string> clTexts;
};

class RecordingTradeMerchant : public RecordingNPCPanel, public cltTradeMerchantFace {
public:
    RecordingTradeMerchant();
    void OpenForNPC(SI32 id) override { clValues.push_back(id); }
};

class RecordingNPCMenu : public RecordingNPCPanel, public cltNPCMenuFace {
public:
    RecordingNPCMenu();
    // Each call adds two values and three texts. The kind of the second call is therefore
    // clValues[2] and its greeting clTexts[5]. Null texts are stored as empty ones, which keeps
    // these positions fixed.
    void Open(SI32 kind, SI32 charUnique, const char* text1, const char* text2, const char* greeting) override {
        clValues.push_back(kind);
        clValues.push_back(charUnique);
        for (const char* t : {text1, text2, greeting}) clTexts.emplace_back(t ? t : "");
    }
};

class RecordingMofuMofuList : public RecordingPanel, public cltMofuMofuListFace {
public:
    RecordingMofuMofuList();
    // The pointer stays owned by the dialog and must not be deleted by the caller or used after
    // the dialog is gone.
    CControllerObj* GetFirstButton() const override { return m_pButton.get(); }

private:
    std::unique_ptr<CControllerObj> m_pButton;
};

// ---- the action pump's ----

class RecordingParty : public RecordingPanel, public cltPartyFace {
public:
    RecordingParty();
    // The test's side of the queue: lines come out of PopChat in the order they went in.
    void QueueChatLine(const char* line) { clLines.emplace_back(line ? line : ""); }
    // One positive id in any of the six places is enough; zero marks an empty place.
    bool IsInParty() const override {
        for (SI32 member : siMember)
            if (member > 0) return true;
        return false;
    }
    void Minimize(bool minimise) override { bMinimized = minimise; }
    bool IsMinimized() const override { return bMinimized; }
    bool bMinimized = false;
    bool PopChat(char* text, size_t size) override {
        // With no line waiting, or no buffer to write to, nothing is removed and the line stays
        // for the next call.
        if (clLines.empty() || !text || size == 0) return false;
        // Copy first, then remove: the text being copied lives in the queue's front element. The
        // line leaves the queue whatever the size of the buffer.
        platform::CopyText(text, size, clLines.front().c_str());
        clLines.pop_front();
        return true;
    }
    // Both membership questions of the face get the same answer from siMember.
    bool IsPartyMember(SI32 charUnique) const override { return IsMember(charUnique); }
    bool IsMember(SI32 charUnique) const override {
        // Without this check an id of 0 would match the empty places. With siMember holding 7 and
        // five zeros, 7 is a member and 0 is not.
        if (charUnique <= 0) return false;
        for (SI32 member : siMember)
            if (member == charUnique) return true;
        return false;
    }
    SI32 siMember[6] = {};
    std::deque<std::string> clLines;
};

class RecordingChat : public RecordingPanel, public cltChatFace {
public:
    RecordingChat();
    // Builds the action from zero, so fields other than the code and text stay zero, and copies
    // the text within the size of its array. The result is that of the queue's Push.
    SI32 QueueRequest(SI16 code, const char* text) {
        sChatAction action = {};
        action.siCode = code;
        platform::CopyText(action.szText, sizeof action.szText, text ? text : "");
        return clQueue.Push(action);
    }
    bool PopRequest(sChatAction* action) override { return clQueue.Pop(action); }
    bool IsInputFocused() const override { return bInputLineOpen; }
    // Counted in siCloseCalls, as PrevTab is in siSecondKeyCalls. Neither changes uiTab, which a
    // test sets by hand.
    void NextTab() override { ++siCloseCalls; }
    void PrevTab() override { ++siSecondKeyCalls; }
    void FocusInput() override { ++siFocusCalls; }
    // Keeps the text alone; the two numbers are dropped.
    void ConfirmMegaphone(SI32, SI32, const char* text) override { clMegaphoneTexts.emplace_back(text ? text : ""); }
    UI16 GetTab() const override { return uiTab; }
    UI16 uiTab = 0;
    std::vector<std::string> clChatLines;
    cltActionQueue<sChatAction> clQueue;
    bool bInputLineOpen = false;
    SI32 siCloseCalls = 0;
    SI32 siSecondKeyCalls = 0;
    SI32 siFocusCalls = 0;
    std::vector<std::string> clMegaphoneTexts;
};

class RecordingHouse : public RecordingPanel, public cltHouseFace {
public:
    RecordingHouse();
    // The record is untyped, so the caller must pass a buffer that fits the records of this queue.
    bool PopRequest(void* record) override { return clQueue.Pop(record); }
    CRecordQueue120 clQueue;
};

class RecordingNPCTrade1 : public RecordingNPCPanel, public cltNPCTrade1Face {
public:
    RecordingNPCTrade1();
    bool PopRequest(void* record) override { return clQueue.Pop(record); }
    void OpenForNPC(SI32 charUnique) override { clValues.push_back(charUnique); }
    CRecordQueue96 clQueue;
};

class RecordingPrivateTrade : public RecordingPanel, public cltPrivateTradeFace {
public:
    explicit RecordingPrivateTrade(SI16 index) : RecordingPanel(index) {}
    // For the test: puts in what the client later takes with PopPendingRequest, and returns the
    // queue's own result.
    SI32 QueueRequest(const sPrivateTradeAction& action) { return clQueue.Push(action); }
    bool PopPendingRequest(sPrivateTradeAction* action) override { return clQueue.Pop(action); }
    cltActionQueue<sPrivateTradeAction> clQueue;
};

class RecordingEnchantOther : public RecordingPanel, public cltEnchantOtherFace {
public:
    RecordingEnchantOther();
    SI32 QueueRequest(const sPrivateTradeAction& action) { return clQueue.Push(action); }
    bool TakeQueued(sPrivateTradeAction* action) override { return clQueue.Pop(action); }
    SI32 GetPartnerId() const override { return siPartnerId; }
    cltActionQueue<sPrivateTradeAction> clQueue;
    SI32 siPartnerId = 0;
};

class RecordingForeignMerchant : public RecordingNPCPanel, public cltForeignMerchantFace {
public:
    RecordingForeignMerchant();
    SI32 QueueCommand(const sMerchantAction& action) { return clQueue.Push(action); }
    bool TakeQueuedCommand(sMerchantAction* action) override { return clQueue.Pop(action); }
    // Goes into clValues like the ids of the other NPC doubles, so tests read them all the same
    // way.
    void SetNPC(SI32 charUnique) override { clValues.push_back(charUnique); }
    cltActionQueue<sMerchantAction> clQueue;
};

class RecordingInventory : public RecordingPanel, public cltNewInventoryFace {
public:
    explicit RecordingInventory(SI16 index) : RecordingPanel(index) {}
    // Shares clQueue with PushOperation, so operations queued by a test and by the making calls
    // come out of PopOperation in one sequence.
    SI32 QueueOperation(const sItemAction& action) { return clQueue.Push(action); }
    bool PopOperation(sItemAction* action) override { return clQueue.Pop(action); }
    // Gives out the member itself, not a copy: what a caller writes through the pointer is seen in
    // clMaking.
    sMakingSelection* GetMakingSelection() override { return &clMaking; }
    // the quick uses and equips of the commands, by slot
    void UseItem(SI32 slot) override { clQuickUses.push_back(slot); }
    void OnDoubleClick(SI32 slot) override { clQuickEquips.push_back(slot); }
    // Exactly one unique id counts as equipment, the one a test puts in siEquipUnique.
    bool IsEquipItem(SI32 unique) const override { return unique == siEquipUnique; }
    void DropOutside(const cltItem&, SI32 slot) override { clDropsOutside.push_back(slot); }
    // the making window's calls: the selection only
    void AddMaterial(SI32) override {}
    void AddTool(SI32) override {}
    void AddEnchantItem(SI32) override {}
    void AddEnchantMaterial(SI32) override {}
    void AddElement(SI32) override {}
    void SetCellFlag(SI32, UI8) override {}
    void RefreshCells() override {}
    // Turns the queue's numeric result into yes or no: a positive value means the operation was
    // taken.
    bool PushOperation(const sItemAction& action) override { return clQueue.Push(action) > 0; }
    void EnableMakeButton() override {}
    // the key bindings' open and hide
    void Open() override { clKeyCalls.push_back("open"); }
    void HideAllWindows() override { clKeyCalls.push_back("hide"); }
    cltActionQueue<sItemAction> clQueue;
    std::vector<std::string> clKeyCalls;
    std::vector<SI32> clQuickUses;
    std::vector<SI32> clQuickEquips;
    std::vector<SI32> clDropsOutside;
    sMakingSelection clMaking{};
    SI32 siEquipUnique = -1;
};

class RecordingEquip : public RecordingPanel, public cltCharStatusEquipFace {
public:
    RecordingEquip();
    SI32 QueueRequest(const sItemAction& action) { return clQueue.Push(action); }
    bool PopRequest(sItemAction* action) override { return clQueue.Pop(action); }
    SI16 GetSummonSelector() const override { return siSummonSelector; }
    void KeyAction() override { ++siKeyActions; }
    // Moves and exchanges go into one list, which keeps their order. MoveItem(3, 5) adds {0, 3, 5}
    // and ExchangeItem(5, 3) adds {1, 5, 3}.
    void MoveItem(SI32 from, SI32 to) override { clMoves.push_back({0, from, to}); }
    void ExchangeItem(SI32 from, SI32 to) override { clMoves.push_back({1, from, to}); }
    void ShowPage() override { Show(true); }
    void HidePage() override { Show(false); }
    cltActionQueue<sItemAction> clQueue;
    std::vector<std::array<SI32, 3>> clMoves;  // 0 move or 1 exchange, from, to
    SI16 siSummonSelector = -1;
    SI32 siKeyActions = 0;
};

class RecordingDestroyItem : public RecordingPanel, public cltDestroyItemFace {
public:
    RecordingDestroyItem();
    // The parameter is a reference to an array of the exact size, so a shorter buffer does not
    // compile and the copy below fills uiItem completely.
    void SetItem(SI32 position, const UI8 (&item)[sItemAction::kItemSize]) override {
        siPosition = position;
        std::memcpy(uiItem, item, sizeof uiItem);
        Show(true);
    }
    // -1 until an item is set, which keeps position 0 distinguishable.
    SI32 siPosition = -1;
    UI8 uiItem[sItemAction::kItemSize] = {};
};

// ---- the commands' and the chat input's ----

class RecordingSoundOnOff : public RecordingPanel, public cltSoundOnOffFace {
public:
    RecordingSoundOnOff();
    bool IsKeyBindingOptionOn() const override { return bKeyBindingOption; }
    // Both fields start at -1, so a reported time of zero can be told from no report.
    void SetPlayTime(SI32 totalSeconds, SI32 secondCounter) override {
        siPlayTime = totalSeconds;
        siSecondCounter = secondCounter;
    }
    void SendOptionsToServer() override { ++siOptionsSent; }
    void SetPuchikomiCheck(bool checked) override { bPuchikomi = checked; }
    // Collects the tabs in order, so a test sees each change and not just the last.
    void KeepChatTab(SI16 tab) override { clKeptTabs.push_back(tab); }
    bool IsDuelRefused() const override { return bDuelRefused; }
    bool IsHelperButtonHidden() const override { return bHelperHidden; }
    bool IsGameTipHidden() const override { return bGameTipHidden; }
    bool bGameTipHidden = false;
    bool bDuelRefused = false;
    bool bHelperHidden = false;
    std::vector<SI16> clKeptTabs;
    SI32 siPlayTime = -1;
    SI32 siSecondCounter = -1;
    SI32 siOptionsSent = 0;
    bool bPuchikomi = false;
    bool bKeyBindingOption = false;
};

class RecordingMyKey : public RecordingPanel, public cltMyKeyFace {
public:
    RecordingMyKey();
    // Records the command without running it.
    void RunKeyBinding(UI16 commandId) override { clCommands.push_back(commandId); }
    std::vector<UI16> clCommands;
};

class RecordingMagicInfo : public RecordingPanel, public cltMagicInfoFace {
public:
    RecordingMagicInfo();
    void SelectQuickSlot(SI32 slot) override { clQuickSlots.push_back(slot); }
    // Flips the panel's current visibility, so two calls bring it back to where it was.
    void Toggle() override { RecordingPanel::Show(!m_bShow); }
    std::vector<SI32> clQuickSlots;
};

class RecordingCharStatus : public RecordingPanel, public cltCharStatusFace {
public:
    RecordingCharStatus();
    // Declaring Show without arguments hides the panel's Show(bool), which the using line below
    // brings back for tests.
    void Show() override { RecordingPanel::Show(true); }
    void Hide() override { RecordingPanel::Show(false); }
    // The qualified name matters: a plain IsShown() here would call itself without end.
    bool IsShown() const override { return RecordingPanel::IsShown(); }
    void TakeInOut(SI32 slot) override { clSlots.push_back(slot); }
    using RecordingPanel::Show;
    std::vector<SI32> clSlots;
};

class RecordingMiniMap : public RecordingPanel, public cltMiniMapFace {
public:
    RecordingMiniMap();
    void SwitchSizeMode() override { ++siSizeSwitches; }
    void SetText(const char* text) override { clTexts.emplace_back(text ? text : ""); }
    // Written as one line of text with the path and index; the map pointer is dropped. Path "a"
    // and index 12 give "map a 12". Sharing clCalls with the mode and marker calls lets a test
    // compare the whole sequence.
    void SetMap(const char* path, cltMapClient*, SI32 mapIndex) override {
        clCalls.push_back(std::string("map ") + (path ? path : "") + " " + std::to_string(mapIndex));
    }
    void SetMiniMode(bool mini) override { clCalls.push_back(mini ? "mini" : "normal"); }
    void ClearNpcMarkers() override { clCalls.push_back("clear"); }
    // Kind, map, x and y in that order: 2, 12, 40 and 55 give "npc 2 12 40 55".
    void AddNpcMarker(SI32 kind, SI16 mapIndex, SI16 x, SI16 y) override {
        clCalls.push_back("npc " + std::to_string(kind) + " " + std::to_string(mapIndex) + " " + std::to_string(x) +
                          " " + std::to_string(y));
    }
    SI32 siSizeSwitches = 0;
    std::vector<std::string> clCalls;
    std::vector<std::string> clTexts;
};

class RecordingHint : public RecordingPanel, public cltHintFace {
public:
    RecordingHint();
    void ShowTopic(const char* topic) override { clTopics.emplace_back(topic ? topic : ""); }
    std::vector<std::string> clTopics;
};

// ---- registration ----

namespace recordingdetail {
// For classes that know their own index. The caller receives a bare pointer to a new object.
template <class T>
CDialogBase* Make() {
    return new T();
}
// For classes that serve several rows: each index yields a separate function, which fits the
// table's maker without arguments.
template <class T, SI16 kIndex>
CDialogBase* MakeAt() {
    return new T(kIndex);
}
}  // namespace recordingdetail

// Registers a double for every row the core reaches through a face (the inventories keep their
// bag-view set-up off: the doubles are not renumbered).
void RegisterRecordingDialogs(cltDialogClasses& classes = DialogClasses());

// A plain recording panel for the row (a dialog the core only opens, such as the exit confirm 21).
template <SI16 kIndex>
void RegisterRecordingPanel(cltDialogClasses& classes = DialogClasses()) {
    // Useful where creation and visibility are all a test needs to see, as RecordingPanel
    // implements no face.
    classes.Set(kIndex, {&recordingdetail::MakeAt<RecordingPanel, kIndex>, nullptr, nullptr});
}

// Registers the doubles for the life of the object; the table is reset afterwards.
class RecordingDialogsScope {
public:
    // Works on the shared table that DialogClasses() returns, so the doubles apply to all who use
    // it while the object lives.
    RecordingDialogsScope() { RegisterRecordingDialogs(); }
    // Resets the whole table, including rows a test registered itself meanwhile. With nested
    // scopes, the end of the inner one also takes the outer one's doubles away.
    ~RecordingDialogsScope() { DialogClasses().ResetToDefaults(); }
    // A copy would reset the table at its own end, while the first object was still in use.
    RecordingDialogsScope(const RecordingDialogsScope&) = delete;
    RecordingDialogsScope& operator=(const RecordingDialogsScope&) = delete;
};

}  // namespace testsupport
