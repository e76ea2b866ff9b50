#pragma once
// CNChangeHorseDlg (94): the player browses the offered horse types other than the current horse's
// and, with two of the type's change items, asks the server for it after confirming. Create toggles
// it; SetCurrentKind gives the horse's present type.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class CStaticText;

class CNChangeHorseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHANGEHORSE;
    static constexpr SI32 kPriceRows = 8;
    static constexpr SI32 kLastType = 19;
    enum : SI16 { ID_LEFT = 2301, ID_PORTRAIT = 2302, ID_RIGHT = 2303, ID_NAME = 2304, ID_CHANGE = 2305, ID_CANCEL = 2306 };

    struct sPriceRow {
        char szName[30];
        SI32 siItem;
        SI32 siNumber;
    };

    CNChangeHorseDlg();
    ~CNChangeHorseDlg() override;

    void Create() override;
    void SetCurrentKind(SI32 type);
    void Redraw();
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    SI32 GetShownType() const { return m_siShownType; }
    SI32 GetHighestIndex() const { return m_siHighest; }
    CImageStatic* GetPortrait() const { return m_clPick.pPortrait.get(); }
    CStaticText* GetNameBox() const { return m_clPick.pName.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // A type other than the present one, with a record and a name other than text 667.
    bool IsSelectable(SI32 type) const;
    void Step(SI32 direction);
    void AskChange();

    SI32 m_siShownType = 0;
    SI32 m_siPresentType = 0;
    SI32 m_siHighest = 0;
    sPriceRow m_clPrice[kPriceRows] = {};
    SI32 m_siClosed = 0;
    charstatus::sChangePickControls m_clPick;
};
