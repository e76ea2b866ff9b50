#pragma once
// What the party window and the party invitation share: the dialog from its layout entry or, without
// the layout, a plain top dialog of its own size; its place by the screen mode; one event entry.
#include "NLib/NDataTypes.h"
#include "client/DialogClient.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;

class CNPartyBaseDlg : public CDialogBase {
public:
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

protected:
    // A party dialog's frame: its row, layout and entry, the size and frame sprite of the plain
    // dialog, and its place on the wide screens (modes 2 and 4) and on the others.
    struct sPartyFrame {
        SI16 siIndex;
        const char* pszLayout;
        const char* pszEntry;
        const char* pszFrameSprite;
        SI16 siWidth, siHeight;
        SI16 siWideX, siWideY;
        SI16 siX, siY;
    };

    // The dialog once: false when it was built before. The factory keeps the layout for the controls.
    bool BuildFrame(CInterfaceFactory& factory, const sPartyFrame& frame);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    bool m_bBuilt = false;
};
