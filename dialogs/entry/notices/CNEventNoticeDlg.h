#pragma once
// CNEventNoticeDlg (40): a notice broadcast to all players, a picture and the notice's text.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CEditBox;
class CStaticText;

class CNEventNoticeDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_EVENTNOTICE;
    enum : SI16 { ID_PICTURE = 1058, ID_TEXT = 1059 };

    CNEventNoticeDlg();
    ~CNEventNoticeDlg() override;

    void Create() override;
    // The picture is always the one named "woofer": a name received from the server never reaches
    // the picture's path; the name buffer (length bytes) may be overwritten.
    void Show(char* name, SI32 length, const char* text);
    using CDialogController::Show;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CStaticText* GetPicture() const { return m_pPicture.get(); }
    CEditBox* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CStaticText> m_pPicture;
    std::unique_ptr<CEditBox> m_pText;
};
