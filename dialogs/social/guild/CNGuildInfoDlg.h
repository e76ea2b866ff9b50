#pragma once
// Guilds seen from outside the guild house: the guild info window (259, the guilds of a chosen
// village, with a message to the selected guild's master for masters and sub-masters), the own
// guild's member window (263: online state and map, whisper, warp, community page) and the one-line
// post-office message to a named player (264). Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListBox;
class CStaticText;

class CNGuildInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDINFO;
    enum : SI16 { ID_VILLAGE = 665, ID_LIST = 666, ID_WRITE = 667 };

    CNGuildInfoDlg();
    ~CNGuildInfoDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The 100 flag bytes of 2949: the villages that exist and have a guild house, in unique order.
    void SetVillageList(const UI8* body, UI32 size);
    // The body of 2913 asked by this window: a row for each guild above 0, numbered without gaps.
    void SetGuildList(const UI8* body, UI32 size);

    CComboBox* GetVillages() const { return m_pVillage.get(); }
    CListBox* GetList() const { return m_pList.get(); }
    CButton* GetWriteButton() const { return m_pWrite.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ChooseVillage();
    void WriteToMaster();

    bool m_bBuilt = false;
    std::unique_ptr<CComboBox> m_pVillage;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pWrite;
};

class CNGuildMemberDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDMEMBER;
    static constexpr SI32 kMembers = 32;
    static constexpr UI32 kRefreshInterval = 30000;
    enum : SI16 {
        ID_HEADING = 681,
        ID_LIST = 682,
        ID_GUILDINFO = 683,
        ID_WHISPER = 684,
        ID_WARP = 685,
        ID_COMMUNITY = 686,
    };

    CNGuildMemberDlg();
    ~CNGuildMemberDlg() override;
    void Create() override;
    // Asks for the list again once 30 s have passed since the last request; the action timer stays
    // off, so the list refreshes only when the window is opened.
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The body of 2947: the members up to the first person id 0.
    void SetMemberList(const UI8* body, UI32 size);
    void Warp();
    void Clear();

    SI32 GetPersonId(SI32 row) const { return row >= 0 && row < kMembers ? m_siPersonId[row] : 0; }
    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetHeading() const { return m_pHeading.get(); }
    CButton* GetWarpButton() const { return m_pWarp.get(); }
    CButton* GetCommunityButton() const { return m_pCommunity.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    SI32 SelectedRow() const;
    void RequestList();

    bool m_bBuilt = false;
    SI32 m_siPersonId[kMembers] = {};
    UI8 m_uiOnline[kMembers] = {};
    UI32 m_uiLastRequest = 0;
    std::unique_ptr<CStaticText> m_pHeading;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pGuildInfo;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CButton> m_pWarp;
    std::unique_ptr<CButton> m_pCommunity;
};

class CNGuildSendMsgDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDSENDMSG;
    static constexpr size_t kNameSize = 20;
    enum : SI16 { ID_TEXT = 689, ID_SEND = 690 };

    CNGuildSendMsgDlg();
    ~CNGuildSendMsgDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // At most 19 characters; null changes nothing.
    void SetRecipient(const char* name);
    // Sends a non-empty text as a post-office message to the recipient; closes the dialog either way.
    void Send();
    void Clear() { m_szRecipient[0] = 0; }

    const char* GetRecipient() const { return m_szRecipient; }
    CEditBox* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    char m_szRecipient[kNameSize] = {};
    std::unique_ptr<CEditBox> m_pText;
    std::unique_ptr<CButton> m_pSend;
};
