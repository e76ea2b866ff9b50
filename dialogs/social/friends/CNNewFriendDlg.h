#pragma once
// The friend list (267): the own friend record's entries by group, with an online mark and, for the
// friends online, their map, level, home village, kind and rank. From it the player adds, deletes,
// whispers to, visits the mini-home of, warps to, keeps a memo about and moves a friend, and names
// the groups. Built once at start-up and hidden; every change it learns of ends with a request for a
// fresh list. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "client/dialogtable/FriendFaces.h"
#include "common/records/PersonLists.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;
class CStaticText;

class CNNewFriendDlg : public CDialogBase, public cltNewFriendFace {
public:
    static constexpr SI16 kIndex = DLG_NEWFRIEND;
    static constexpr SI32 kGroups = 5;  // the all tab and groups 1..4
    enum : SI16 {
        ID_LIST = 1000,
        ID_NAME_LABEL = 1001,
        ID_NAME = 1002,
        ID_DELETE = 1003,
        ID_WHISPER = 1004,
        ID_ADD = 1005,
        ID_MINIHOME = 1006,
        ID_WARP = 1007,
        ID_MEMO = 1010,
        ID_AUTOANSWER = 1011,
        ID_GROUP_ALL = 1012,  // 1013..1016: groups 1..4
        ID_MOVE = 1017,
        ID_GROUPNAMES = 1018,
    };

    CNNewFriendDlg();
    ~CNNewFriendDlg() override;
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // ---- cltNewFriendFace ----
    void Toggle() override;
    void Hide() override;
    // The answer 6210: the rows of the selected group from the own record and the body's values.
    void FillList(const UI8* body, UI32 size);

    void RequestFriendList();
    void SelectGroup(SI32 group);
    void ShowGroupNames();
    // The dialog's copy differs from the own record.
    bool IsFriendInfoChanged() const;

    bool IsOpen() const { return m_bOpen; }
    bool IsMovePending() const { return m_siMovePending != 0; }
    SI32 GetSelectedGroup() const { return m_siSelectedGroup; }
    CListBox* GetList() const { return m_pList.get(); }
    CEditBox* GetNameBox() const { return m_pName.get(); }
    CButton* GetGroupButton(SI32 group) const { return group >= 0 && group < kGroups ? m_pGroup[group].get() : nullptr; }
    CButton* GetMiniHomeButton() const { return m_pMiniHome.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The name box's text when it is 1 to 19 bytes; null otherwise.
    const char* TypedName() const;
    // The entry of a used friend with the typed name; -1 when none.
    SI32 TypedFriend() const;
    void Delete();
    void Whisper();
    void Add();
    void MiniHome();
    void Warp();
    void OpenMemo();
    void OpenChangeGroupName();
    void ClickGroup(SI32 group, bool moveWasPending);

    std::unique_ptr<cltFriendList> m_pCopy;
    SI32 m_siMovePending = 0;
    SI32 m_siSelectedGroup = 0;
    bool m_bOpen = false;
    bool m_bBuilt = false;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CStaticText> m_pNameLabel;
    std::unique_ptr<CEditBox> m_pName;
    std::unique_ptr<CButton> m_pDelete;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CButton> m_pAdd;
    std::unique_ptr<CButton> m_pMiniHome;
    std::unique_ptr<CButton> m_pWarp;
    std::unique_ptr<CButton> m_pMemo;
    std::unique_ptr<CButton> m_pAutoAnswer;
    std::unique_ptr<CButton> m_pGroup[kGroups];
    std::unique_ptr<CButton> m_pMove;
    std::unique_ptr<CButton> m_pGroupNames;
};
