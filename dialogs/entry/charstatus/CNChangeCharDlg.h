/*
 * Declares the hero kind picker, whose state is the selected kind and a set of pick controls.
 * Control events arrive through the static Callback and reach OnEvent, while the answer to the
 * confirmation comes in through RetMsgBox.
 */
#pragma once
// CNChangeCharDlg (93): the player picks another hero kind among 5 to 8 and, with the change item,
// asks the server for it after confirming. Create toggles it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class CStaticText;

class CNChangeCharDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHANGECHAR;
    static constexpr SI32 kChangeItem = 24070;
    enum : SI16 { ID_LEFT = 2295, ID_PORTRAIT = 2296, ID_RIGHT = 2297, ID_NAME = 2298, ID_CHANGE = 2299, ID_CANCEL = 2300 };

    CNChangeCharDlg();
    ~CNChangeCharDlg() override;

    void Create() override;
    void Redraw();
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    SI32 GetSelectedKind() const { return m_siSelectedKind; }
    CImageStatic* GetPortrait() const { return m_clPick.pPortrait.get(); }
    CStaticText* GetNameBox() const { return m_clPick.pName.get(); }

private:
    // Static so that it can be passed as a plain function; it casts the dialog back to this class
    // and ignores others.
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void AskChange();

    // Set from the player's own kind in Create; 0 means none.
    SI32 m_siSelectedKind = 0;
    // Becomes 1 only when control 0 closes the dialog, not on cancel.
    SI32 m_siClosed = 0;
    charstatus::sChangePickControls m_clPick;
};
