#pragma once
// CNMenuBarDlg (193): the row of five large buttons at the bottom of the wider screens (modes 2 and
// 4): character status, equipment, inventory, the information book and the item mall. In the other
// modes it builds nothing and stays invisible. A bar dragged near its line snaps back.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class cltCommonLogic;

class CNMenuBarDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MENUBAR;
    enum : SI16 { ID_STATUS = 52, ID_EQUIP = 53, ID_INVENTORY = 54, ID_INFOBOOK = 55, ID_ITEMMALL = 56 };
    static constexpr SI32 kButtonCount = 5;
    static constexpr SI16 kWidth = 616;
    static constexpr SI16 kHeight = 26;
    static constexpr SI32 kBottomGap = 24;  // between the bar and the screen's bottom
    static constexpr SI32 kSnapDistance = 14;
    static constexpr SI32 kSnapHomeDistance = 15;
    static constexpr UI32 kActionMs = 100;
    static constexpr SI16 kMallQuestion = 0;  // the China edition's GM question

    CNMenuBarDlg();
    ~CNMenuBarDlg() override;

    void Create() override;
    // The snap back to the bar's line and home place.
    void Action() override;
    // Draws nothing under the buttons.
    void DrawBack(SI16, SI16) override {}
    // An OK to the item-mall question runs the item-mall step.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // A click (event 0) of a button; every click plays the menu sound.
    void OnEvent(SI32 event, SI32 controlId);

    // The home x: 456 full screen, else 424.
    static SI16 HomeX();
    CButton* GetButton(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnItemMallButton(cltCommonLogic& client);

    std::unique_ptr<CButton> m_pButtons[kButtonCount];
};
