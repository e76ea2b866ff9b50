/*
 * Asks the Valentine question in a small window and turns each way out of it into one number for
 * the server. OnEvent maps the close and the two buttons to 0, 1 and 2, and Answer sends that
 * number, closes the window and, for a real choice, shows a notice naming the gift item.
 */
#include "dialogs/mall/events/CNValantineDlg.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/records/FixedText.h"

const sMallLayout& CNValantineDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NValantineDlg/DLG_NValantine.ddf",
                                    "dialog_ValantineNotice",
                                    {{"statictext", "statictext_Qusetion", ID_QUESTION},
                                     {"button", "button_couple", ID_COUPLE},
                                     {"button", "button_solo", ID_SOLO}}};
    return layout;
}

void CNValantineDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (const cltCommonLogic* c = ClientLogic()) {
        // Centred across the screen and then moved 40 to the right: a window 300 wide on a screen
        // of 1024 starts at 724 / 2 + 40 = 402. The height is centred without a shift.
        m_siX = static_cast<SI16>((c->GetScreenXSize() - m_siWidth) / 2 + 40);
        m_siY = static_cast<SI16>((DialogHost().GetScreenYSize() - m_siHeight) / 2);
    }
    Show(true);
}

// Without client logic the window still closes, but no request goes out and no notice follows.
void CNValantineDlg::Answer(SI16 answer) {
    cltCommonLogic* c = ClientLogic();
    sMsgValentineAnswer body{};
    body.siAnswer = answer;
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_HEADMARK_SET>(body);
    // The window is closed before the notice is put up; what follows works from locals and a class
    // constant, not from the dialog's controls.
    DeleteDialog();
    // Closing without a choice is reported to the server as 0 but earns no notice about the gift.
    if (answer == 0 || !c) return;
    const cltItemManager* items = MainManager<cltItemManager>(c);
    const char* name = items ? items->GetName(kGiftItemUnique) : nullptr;
    Text512 text;
    text.Copy(GetTxtFromMgr(9767));
    // An item without a name leaves a blank in the sentence, so Replace is not handed a null.
    text.Replace("#itemname#", name ? name : "");
    MallNotifyText(GetTxtFromMgr(9766), text.Get());
}

void CNValantineDlg::OnEvent(SI32, SI32 id) {
    switch (id) {
    // Id 0 is the window's own close, and it goes through Answer so that the server hears of it
    // too.
    case 0: Answer(0); return;
    case ID_COUPLE: Answer(1); return;
    case ID_SOLO: Answer(2); return;
    default: return;
    }
}
