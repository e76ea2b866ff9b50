/*
 * Declares a dialog that owns its five controls and keeps no copy of the typed name: between the
 * question and the answer the name exists only as data of the confirmation box.
 */
#pragma once
// CNChangeNameDlg (95): the player types a new character name and, with the rename item, asks the
// server for it after confirming. Create toggles it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNChangeNameDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHANGENAME;
    // At least one of these must be in the player's inventory before the name is even checked.
    static constexpr SI32 kRenameItem = 24114;
    enum : SI16 { ID_EXPLAIN = 2307, ID_CAPTION = 2308, ID_NAME = 2309, ID_CHANGE = 2310, ID_CANCEL = 2311 };

    CNChangeNameDlg();
    ~CNChangeNameDlg() override;

    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CEditBox* GetExplainBox() const { return m_pExplain.get(); }
    // Null until Create has built the controls, as is the explanation box.
    CEditBox* GetNameBox() const { return m_pName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void AskChange();

    SI32 m_siClosed = 0;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CStaticText> m_pCaption;
    std::unique_ptr<CEditBox> m_pName;
    std::unique_ptr<CButton> m_pChange;
    std::unique_ptr<CButton> m_pCancel;
};
