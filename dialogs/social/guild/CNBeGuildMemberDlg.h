#pragma once
// CNBeGuildMemberDlg (258): the players who applied to join the own guild; the master or the
// sub-master admits or refuses each one. CNGuildWarRecommandDlg (272): guilds the server finds fair
// opponents; the chosen one's name goes into the guild house's war page. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListBox;

// One row of a guild window's list box: its columns and colour.
struct sGuildRow {
    char szText[5][64];
    SI32 siColour;
};

class CNBeGuildMemberDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BEGUILDMEMBER;
    enum : SI16 { ID_ADMIT = 642, ID_REFUSE = 643, ID_NAME = 644, ID_LIST = 645 };
    enum : SI16 { MSG_ADMIT = 0, MSG_REFUSE = 1 };

    CNBeGuildMemberDlg();
    ~CNBeGuildMemberDlg() override;
    // The first time builds and lists; a second time closes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The own-guild record's applicants listed again.
    void Refresh();
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    CListBox* GetList() const { return m_pList.get(); }
    CEditBox* GetName() const { return m_pName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The selected row's name and the person id of the applicant of that name (0 when none); false
    // without a selection.
    bool SelectedApplicant(char (&name)[33], SI32& personId) const;
    void Admit();
    void Refuse();

    bool m_bBuilt = false;
    std::unique_ptr<CButton> m_pAdmit;
    std::unique_ptr<CButton> m_pRefuse;
    std::unique_ptr<CEditBox> m_pName;
    std::unique_ptr<CListBox> m_pList;
};

class CNGuildWarRecommandDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GUILDWARRECOMMAND;
    static constexpr SI16 kGuildHouse = 183;
    enum : SI16 { ID_LIST = 737, ID_INPUT = 738 };

    CNGuildWarRecommandDlg();
    ~CNGuildWarRecommandDlg() override;
    // The first time builds the dialog and asks for the list; later calls change nothing.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The answer's guilds: name, master, level and members (the first four columns).
    void SetList(const sGuildRow* rows, SI32 count);
    // The selected guild's name into the guild house's war page, then closes.
    void Input();

    CListBox* GetList() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pInput;
};
