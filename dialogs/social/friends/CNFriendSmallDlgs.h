#pragma once
// The three small dialogs of the friend list: the answer to other players' friend requests (36,
// built at start-up, one request every ten seconds at most), the group names (268) and the memo
// about one friend (266), both deleted when closed. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg6200Friends.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;

class CNFriendAddAcceptDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_FRIENDADDACCEPT;
    static constexpr SI32 kQueueSize = 100;
    static constexpr UI32 kInterval = 10000;
    enum : SI16 { ID_TEXT = 1019, ID_ACCEPT = 1020, ID_REFUSE = 1021 };

    CNFriendAddAcceptDlg();
    ~CNFriendAddAcceptDlg() override;
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);

    // Another player's friend request waits for its turn.
    void QueueRequest(UI8 group, SI32 personId, SI32 charId, const char* name);

    void ShowNextRequest();
    void Close();

    bool IsShowing() const { return m_bShowing; }
    const sFriendAddRequest& GetCurrent() const { return m_clCurrent; }
    SI32 GetQueuedCount() const;
    CEditBox* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Answer(UI16 type);

    bool m_bShowing = false;
    NNodePool m_clQueue;
    sFriendAddRequest m_clCurrent{};
    bool m_bBuilt = false;
    std::unique_ptr<CEditBox> m_pText;
    std::unique_ptr<CButton> m_pAccept;
    std::unique_ptr<CButton> m_pRefuse;
};

class CNFriendChangeGroupNameDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_FRIENDCHANGEGROUPNAME;
    static constexpr SI32 kBoxes = 4;
    enum : SI16 { ID_GROUP1 = 1001, ID_OK = 1005, ID_CANCEL = 1006 };

    CNFriendChangeGroupNameDlg();
    ~CNFriendChangeGroupNameDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The stored group names, or the texts of groups never named.
    void FillNames();

    CEditBox* GetBox(SI32 k) const { return k >= 1 && k <= kBoxes ? m_pBox[k - 1].get() : nullptr; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Store();

    bool m_bBuilt = false;
    std::unique_ptr<CEditBox> m_pBox[kBoxes];
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CButton> m_pCancel;
};

class CNFriendMemoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_FRIENDMEMO;
    enum : SI16 { ID_MEMO = 687, ID_SAVE = 688 };

    CNFriendMemoDlg();
    ~CNFriendMemoDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void SetPersonID(SI32 personId) { m_siPersonId = personId; }
    void SetFriendName(const char* name);

    // The memo the server holds about the friend.
    void SetMemo(const char* text);

    SI32 GetPersonID() const { return m_siPersonId; }
    CEditBox* GetMemoBox() const { return m_pMemo.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Save();

    bool m_bBuilt = false;
    SI32 m_siPersonId = 0;
    std::unique_ptr<CEditBox> m_pMemo;
    std::unique_ptr<CButton> m_pSave;
};
