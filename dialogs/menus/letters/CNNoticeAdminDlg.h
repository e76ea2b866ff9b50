#pragma once
// A notice from the game's administrators over a picture (52). Kept until its close button or a
// null text deletes it.
#include <memory>

#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/QuestionFaces.h"
#include "interface/CDialogController.h"

class CEditBox;
class CImageStatic;

class CNNoticeAdminDlg : public CDialogBase, public cltNoticeAdminFace {
public:
    static constexpr SI16 kIndex = DLG_NOTICEADMIN;
    enum : SI16 { ID_PICTURE = 1194, ID_TEXT = 1195 };
    static constexpr const char* kPicture = "Interface/EventNotice/NoticeAdmin.SPR";

    CNNoticeAdminDlg();
    ~CNNoticeAdminDlg() override;

    void Create() override;
    // The text as it is, in the service area's font, bold and blue.
    void ShowNotice(const char* text) override;

    CImageStatic* Picture() const { return m_pPicture.get(); }
    CEditBox* TextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CEditBox> m_pText;
};
