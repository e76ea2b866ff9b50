#pragma once
// The two small dialogs that edit the whisper store: the auto answer (274), closed by submit and
// cancel, and the reject list (149), which the whisper window's button opens and closes. Neither
// keeps state of its own. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CCheckBox;
class CEditBox;
class CListBox;
class CStaticText;

class CNAutoAnswerDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_AUTOANSWER;
    enum : SI16 { ID_LABEL = 747, ID_INPUT = 748, ID_USE = 749, ID_SUBMIT = 750, ID_CANCEL = 751 };

    CNAutoAnswerDlg();
    ~CNAutoAnswerDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The text (at most 99 bytes) and the switch into the store, then the dialog goes.
    void Apply();
    CEditBox* GetInput() const { return m_pInput.get(); }
    CCheckBox* GetUseBox() const { return m_pUse.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<CEditBox> m_pInput;
    std::unique_ptr<CCheckBox> m_pUse;
    std::unique_ptr<CButton> m_pSubmit;
    std::unique_ptr<CButton> m_pCancel;
    bool m_bBuilt = false;
};

class CNPrivateChatRejectDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PRIVATECHATREJECT;
    enum : SI16 { ID_NAME = 4133, ID_REMOVE = 4134, ID_LIST = 4135 };

    CNPrivateChatRejectDlg();
    ~CNPrivateChatRejectDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // Every listed name of the store, in order.
    void Refresh();
    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetNameField() const { return m_pName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    std::unique_ptr<CStaticText> m_pName;
    std::unique_ptr<CButton> m_pRemove;
    std::unique_ptr<CListBox> m_pList;
    bool m_bBuilt = false;
};
