#pragma once
// The party dialog (30): the player's party of up to six members with their level, party experience
// and map, the leader's item-sharing mode, the party chat and the leave, put-out and warp requests.
// It also holds the client's party state that the popup menu, the minimap, the character drawing,
// the attack rules and the chat ask for. Built once at start-up; it can shrink to an icon at the
// right edge of the screen.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexSocial.h"
#include "client/dialogtable/PartyFaces.h"
#include "common/records/cltItem.h"
#include "dialogs/social/party/CNPartyBaseDlg.h"

class CButton;
class CChatEdit;
class CEditBox;
class CImageStatic;
class CListBox;
class COutLine;
class CRadioButton;
class CStaticText;

constexpr SI32 kPartySlots = 6;

// One member slot; slot 0 is the leader's once the party is made.
struct sPartyMember {
    UI8 uiUsed = 0;
    UI8 uiLeader = 0;
    SI32 siCharUnique = 0;
    char szName[20] = {};
    SI32 siExp = 0;
    SI32 siLevel = 0;
    sPartyPos clPos = {};
};

class CNPartyDlg : public CNPartyBaseDlg,
                   public cltPartyFace,
                   public cltMinimisedPlaceFace,
                   public cltPartyMembersFace {
public:
    static constexpr SI16 kIndex = DLG_PARTY;
    enum : SI16 {
        ID_RADIO1 = 212,  // modes 1, 0, 2, 3 in this order
        ID_RADIO4 = 215,
        ID_COUNT = 216,
        ID_LABEL1 = 217,
        ID_LABEL2 = 218,
        ID_LIST = 219,
        ID_LEAVE = 220,
        ID_WARP = 221,
        ID_INPUT = 222,
        ID_VIEW = 224,
        ID_ICON = 225,
        ID_MINIMIZE = 226,
        ID_OUTLINE = 227,
    };
    enum : SI16 { MSG_PUT_OUT = 0, MSG_LEAVE = 1, MSG_WARP = 2 };

    CNPartyDlg();
    ~CNPartyDlg() override;

    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // ---- The party state ----
    bool IsInParty() const override { return m_bInParty; }
    bool IsLeader() const { return m_bLeader; }
    SI32 GetPartyIndex() const { return m_siPartyIndex; }
    // In a party and a used slot holds the char unique.
    bool IsMember(SI32 charUnique) const override;
    // A used slot holds the char unique (above 0), in a party or not.
    bool IsPartyMember(SI32 charUnique) const override;
    // Slot 0..5's position; null for another slot.
    const sPartyPos* GetMemberPos(SI32 slot) const;
    const sPartyMember& GetMember(SI32 slot) const { return m_Members[slot]; }
    // ---- The members as the popup menu and the minimap read them ----
    bool IsPartyLeader() const override { return m_bLeader; }
    SI32 GetPartyId() const override { return m_siPartyIndex; }
    bool GetMemberSlot(SI32 slot, SI32* charUnique, sPartyPos* pos) const override;
    SI16 GetMemberCount() const { return m_siMemberCount; }
    SI16 GetItemMode() const { return m_siItemMode; }
    SI32 GetSelectedRow() const { return m_siSelectedRow; }

    // ---- The server's changes ----
    void PartyCreated(SI32 partyIndex, bool playerLeads, const sPartyMemberBlock& leader,
                      const sPartyMemberBlock& second);
    void PartyJoined(SI32 partyIndex, SI16 itemMode);
    // The party broke up (the handler has told the player and cleared the own party index).
    void PartyDeleted() { Reset(); }
    void AddMember(bool leader, SI32 charUnique, const char* name, SI16 slot, SI32 level,
                   const sPartyPos& pos);
    void MemberLeft(SI32 charUnique, SI16 slot);
    void MemberKicked(SI32 charUnique, SI16 slot);
    void ChangeLeader(SI32 charUnique, SI16 slot);
    void SetMemberExp(SI32 charUnique, SI16 slot, SI32 exp);
    void SetItemMode(SI16 mode);
    void ShowItemGot(SI32 charUnique, const cltItem& item);
    void SetMemberPos(SI32 charUnique, const sPartyPos& pos);
    void SetMemberLevel(SI32 charUnique, SI32 level);

    // ---- Chat ----
    void AddChatLine(const char* name, const char* text);
    void AddSystemLine(const char* text);
    // The typed line into a free node of the two; dropped when both wait.
    void QueueChat();
    // The oldest waiting line into the buffer (at least 100 bytes); false when none waits.
    bool PopChat(char* buffer);
    bool PopChat(char* text, size_t size) override;

    // ---- Internal operations ----
    void ClearMembers();
    void Reset();
    void RefreshList();
    void ShowMemberCount();
    void EnableItemModes(bool enable);
    void Minimize(bool minimise) override;
    bool IsMinimized() const override { return m_bMinimized; }
    SI16 GetIconPlace() const { return m_siIconPlace; }
    // The place the whisper windows keep clear of while this dialog is an icon.
    SI16 GetMinimisedPlace() const override { return m_siIconPlace; }

    // ---- Controls, for the tests ----
    CRadioButton* GetRadio(SI32 i) const { return i >= 0 && i < 4 ? m_pRadio[i].get() : nullptr; }
    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetCountText() const { return m_pCount.get(); }
    CButton* GetLeaveButton() const { return m_pLeave.get(); }
    CEditBox* GetInput() const { return m_pInput.get(); }
    CChatEdit* GetView() const { return m_pView.get(); }
    CImageStatic* GetIcon() const { return m_pIcon.get(); }

private:
    void SetOwnPartyIndex(SI32 partyIndex);
    void RestoreAndShow();
    void ClearSlot(SI32 slot);
    bool IsPlayer(SI32 charUnique) const;
    void ClickLeave();
    void ClickWarp();
    void ShowSlotControls(bool show);

    bool m_bMinimized = false;
    SI16 m_siSavedX = 0;
    SI16 m_siSavedY = 0;
    SI16 m_siIconPlace = 0;
    bool m_bInParty = false;
    bool m_bLeader = false;
    SI32 m_siPartyIndex = 0;
    UI32 m_uiRowColor[kPartySlots] = {};
    sPartyMember m_Members[kPartySlots] = {};
    SI16 m_siMemberCount = 0;
    SI32 m_siSelectedRow = -1;
    SI16 m_siItemMode = 1;
    std::unique_ptr<char[]> m_pChatBuffer;
    std::unique_ptr<char[]> m_pInputBuffer;
    NNodePool m_ChatQueue{false};

    std::unique_ptr<CButton> m_pMinimize;
    std::unique_ptr<CImageStatic> m_pIcon;
    std::unique_ptr<CRadioButton> m_pRadio[4];
    std::unique_ptr<CStaticText> m_pCount;
    std::unique_ptr<CStaticText> m_pLabel[2];
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pLeave;
    std::unique_ptr<CButton> m_pWarp;
    std::unique_ptr<CEditBox> m_pInput;
    std::unique_ptr<CChatEdit> m_pView;
    std::unique_ptr<COutLine> m_pOutline[2];
};
