#pragma once
// CNMyGuildBaseDlg (250): the player's own guild. The member page shows the members, the guild's
// level, points and money and lets any member give money; the master and the sub-master also get the
// management pages (the master menu, member management, guild status and name-and-mark). Every
// question box of the pages is owned by the window, whose RetMsgBox sends the confirmed request.
// Everything shown comes from the own-guild record the guild manager keeps. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/systems/cltGuildManager.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
class CListBox;
class CNMyGuildBaseDlg;
class CStaticText;

// The member page (251).
class CNMyGuildDlg : public CDialogBase {
public:
    static constexpr SI16 kId = 251;
    enum : SI16 { ID_LEVEL = 596, ID_UNUSED = 597, ID_MONEY = 598, ID_AMOUNT = 599, ID_LIST = 600, ID_GIVE = 601 };

    CNMyGuildDlg();
    ~CNMyGuildDlg() override;
    void CreatePage(CNMyGuildBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);
    // Sorts the own-guild record's members by points (stable), lists them, and shows the given
    // record's level and points and the own-guild record's money.
    void Refresh(const cltGuild* record);
    void GiveMoney();

    CEditBox* GetEdit(SI16 id) const;
    CListBox* GetList() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CNMyGuildBaseDlg* m_pWindow = nullptr;
    std::unique_ptr<CStaticText> m_pLabel[4];
    std::unique_ptr<CEditBox> m_pEdit[4];
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pGive;
};

// The master menu page (252): switches between the other management pages.
class CNMyGuildMasterDlg : public CDialogBase {
public:
    static constexpr SI16 kId = 252;
    enum : SI16 { ID_MANAGE = 602, ID_STATUS = 603, ID_NONE = 604, ID_MARK = 605 };

    CNMyGuildMasterDlg();
    ~CNMyGuildMasterDlg() override;
    void CreatePage(CNMyGuildBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CNMyGuildBaseDlg* m_pWindow = nullptr;
    std::unique_ptr<CButton> m_pButton[4];
};

// The member management page (253): expel, appoint or demote the sub-master, hand the guild over and
// open the applicants dialog.
class CNMyGuildMasterManageDlg : public CDialogBase {
public:
    static constexpr SI16 kId = 253;
    enum : SI16 { ID_LIST = 606, ID_APPLICANTS = 607, ID_EXPEL = 608, ID_GRADE = 609, ID_HANDOVER = 610 };

    CNMyGuildMasterManageDlg();
    ~CNMyGuildMasterManageDlg() override;
    void CreatePage(CNMyGuildBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);
    // The own-guild record's members in the record's order.
    void Refresh();

    CListBox* GetList() const { return m_pList.get(); }
    CButton* GetButton(SI16 id) const;
    SI32 GetSelectedPersonId() const { return m_siSelectedPersonId; }
    SI32 GetSelectedIndex() const { return m_siSelectedIndex; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Select();
    // The selected member of the own-guild record while the selection is valid; null otherwise.
    const sGuildMember* Selected() const;
    void Ask(SI32 title, SI32 text, SI16 msgNumber, const sGuildMember& member) const;

    CNMyGuildBaseDlg* m_pWindow = nullptr;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pButton[4];
    SI32 m_siSelectedRow = -1;
    SI32 m_siSelectedPersonId = 0;
    SI32 m_siSelectedIndex = -1;
};

// The guild status page (254): moves points between the free pool and the six status values.
class CNMyGuildMasterStatusDlg : public CDialogBase {
public:
    static constexpr SI16 kId = 254;
    static constexpr SI32 kLines = 6;
    enum : SI16 {
        ID_FIRST_LABEL = 611,
        ID_FIRST_EDIT = 618,   // lines 1 to 7
        ID_FIRST_PLUS = 625,   // lines 1 to 6
        ID_FIRST_MINUS = 631,  // lines 1 to 6
        ID_CANCEL = 637,
        ID_ACCEPT = 638,
        ID_OUTLINE = 639,
    };

    CNMyGuildMasterStatusDlg();
    ~CNMyGuildMasterStatusDlg() override;
    // Builds the page the first time; every time reloads the copies from the own-guild record.
    void CreatePage(CNMyGuildBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);
    void Reload();
    void ShowStatus();
    void Send() const;
    // One point to (plus) or from (minus) the line of a plus or minus button.
    void Change(SI16 controlId, bool plus);

    const sGuildStatus& GetWorking() const { return m_clWorking; }
    const sGuildStatus& GetLoaded() const { return m_clLoaded; }
    CButton* GetButton(SI16 id) const;
    CEditBox* GetEdit(SI32 line) const;  // line 1 to 7

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The field of a page line (1 to 7) in a record.
    static SI32& Line(sGuildStatus& status, SI32 line);

    bool m_bBuilt = false;
    CNMyGuildBaseDlg* m_pWindow = nullptr;
    sGuildStatus m_clLoaded{};
    sGuildStatus m_clWorking{};
    std::unique_ptr<CStaticText> m_pLabel[7];
    std::unique_ptr<CEditBox> m_pEdit[7];
    std::unique_ptr<CButton> m_pPlus[kLines];
    std::unique_ptr<CButton> m_pMinus[kLines];
    std::unique_ptr<CButton> m_pCancel;
    std::unique_ptr<CButton> m_pAccept;
    std::unique_ptr<CControllerObj> m_pOutline;
};

// The name-and-mark page (257): a new name and a new mark for the guild.
class CNMyGuildMasterMarkDlg : public CDialogBase {
public:
    static constexpr SI16 kId = 257;
    static constexpr SI32 kNameBuffer = 13;
    enum : SI16 {
        ID_OLDNAME = 656,
        ID_NEWNAME = 657,
        ID_MARKNAME = 658,
        ID_RENAME = 659,
        ID_PRE = 660,
        ID_NEXT = 661,
        ID_TAKEMARK = 662,
        ID_OWNMARK = 663,
        ID_BROWSEDMARK = 664,
    };

    CNMyGuildMasterMarkDlg();
    ~CNMyGuildMasterMarkDlg() override;
    // Builds the page the first time; every time browses from the guild's own mark.
    void CreatePage(CNMyGuildBaseDlg* window);
    void OnEvent(SI32 event, SI32 controlId);
    // The own-guild record's name.
    void Refresh();

    SI32 GetBrowsedMark() const { return m_siBrowsedMark; }
    CEditBox* GetEdit(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Rename() const;
    void ShowMark(CImageStatic* image, SI32 mark) const;

    bool m_bBuilt = false;
    CNMyGuildBaseDlg* m_pWindow = nullptr;
    SI32 m_siBrowsedMark = 0;
    std::unique_ptr<CStaticText> m_pLabel[6];
    std::unique_ptr<CControllerObj> m_pOutline[4];
    std::unique_ptr<CEditBox> m_pOldName;
    std::unique_ptr<CEditBox> m_pNewName;
    std::unique_ptr<CEditBox> m_pMarkName;
    std::unique_ptr<CButton> m_pButton[4];
    std::unique_ptr<CImageStatic> m_pOwnMark;
    std::unique_ptr<CImageStatic> m_pBrowsedMark;
};

class CNMyGuildBaseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MYGUILDBASE;
    enum : SI16 { ID_MEMBERPAGE = 589, ID_MASTERPAGE = 590, ID_APPLYMASTER = 591 };
    // The question boxes of the window and its pages.
    enum : SI16 {
        MSG_GIVEMONEY = 0,
        MSG_EXPEL = 1,
        MSG_DEMOTE = 2,
        MSG_APPOINT = 3,
        MSG_RENAME = 4,
        MSG_MARK = 5,
        MSG_HANDOVER = 6,
        MSG_APPLYMASTER = 7,
    };

    CNMyGuildBaseDlg();
    ~CNMyGuildBaseDlg() override;
    // The first time builds the window and its pages; a second time closes it.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // From the master menu: 253 member management, 254 status, 257 name and mark.
    void ShowMasterPage(SI32 page);
    // Every page shown again from the guild record (level and points) and the own-guild record; the
    // status page keeps its working copy.
    void Refresh(const UI8* guildRecord);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    CNMyGuildDlg* GetMemberPage() const { return m_pMember.get(); }
    CNMyGuildMasterDlg* GetMasterPage() const { return m_pMaster.get(); }
    CNMyGuildMasterManageDlg* GetManagePage() const { return m_pManage.get(); }
    CNMyGuildMasterStatusDlg* GetStatusPage() const { return m_pStatus.get(); }
    CNMyGuildMasterMarkDlg* GetMarkPage() const { return m_pMark.get(); }
    CButton* GetApplyMasterButton() const { return m_pApplyMaster.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowApplyMaster(bool show);
    void GiveMoney(SI64 amount) const;

    bool m_bBuilt = false;
    std::unique_ptr<CButton> m_pMemberButton;
    std::unique_ptr<CButton> m_pMasterButton;
    std::unique_ptr<CButton> m_pApplyMaster;
    std::unique_ptr<CNMyGuildDlg> m_pMember;
    std::unique_ptr<CNMyGuildMasterDlg> m_pMaster;
    std::unique_ptr<CNMyGuildMasterManageDlg> m_pManage;
    std::unique_ptr<CNMyGuildMasterStatusDlg> m_pStatus;
    std::unique_ptr<CNMyGuildMasterMarkDlg> m_pMark;
};
