#pragma once
// The residents dialog (135): the online residents of the home village, the village chat, the move
// home, a resident's details and a whisper to one. Built once and hidden; Toggle opens it with a
// fresh request for the list. While hidden, village chat lines show over the game screen for ten
// seconds. Main thread only.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg7200ResidentList.h"
#include "interface/CDialogController.h"

class CButton;
class CChatEdit;
class CComboBox;
class CEditBox;
class CListBox;
class CStaticText;

class CNResidentsDlg : public CDialogBase, public cltResidentsFace {
public:
    static constexpr SI16 kIndex = DLG_RESIDENTS;
    enum : SI16 {
        ID_VIEW = 4088,
        ID_INPUT = 4089,
        ID_CHANNEL = 4090,
        ID_LIST = 4091,
        ID_CLOSE = 4092,
        ID_REFRESH = 4093,
        ID_MOVE = 4094,
        ID_DETAIL = 4095,
        ID_WHISPER = 4096,
        ID_NAME = 4097,
    };

    CNResidentsDlg();
    ~CNResidentsDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void Hide();

    // ---- cltResidentsFace ----
    void Toggle() override;
    // A village chat line (118, mode 5), before the chat window's.
    void AddChat(const char* name, const char* text);
    void AddNotice(const char* name, const char* text) override;
    // The answer 7207: the entries the body holds after its count and village, at most count.
    void SetResidentList(const UI8* entries, UI32 size, SI32 count);

    size_t GetResidentCount() const { return m_Residents.size(); }
    CListBox* GetList() const { return m_pList.get(); }
    CChatEdit* GetView() const { return m_pView.get(); }
    CEditBox* GetInput() const { return m_pInput.get(); }
    CComboBox* GetChannelBox() const { return m_pChannel.get(); }
    CStaticText* GetNameField() const { return m_pName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void MoveToVillage();
    // The resident of the selected row; null without one.
    const sResidentInfo* Selected() const;

    std::vector<sResidentInfo> m_Residents;
    std::vector<SI32> m_RowResident;  // the resident of each row
    std::unique_ptr<CChatEdit> m_pView;
    std::unique_ptr<CEditBox> m_pInput;
    std::unique_ptr<CComboBox> m_pChannel;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pRefresh;
    std::unique_ptr<CButton> m_pMove;
    std::unique_ptr<CButton> m_pDetail;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CStaticText> m_pName;
    bool m_bBuilt = false;
};
