/*
 * Shows a grid of emoticon buttons and sends the index of the one clicked. Create counts the
 * table's emoticons, builds a button for each and leaves the window hidden beside the chat bar,
 * whose emoticon button shows it. The buttons, DrawFront and OnEvent share one index from 0 to
 * m_siCount - 1 and the same grid, so a change to one has to be carried into the others.
 */
#include "dialogs/social/chat/CNEmoticonDlg.h"

#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/records/cltEmoticonInfo.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/GlobalImages.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NEmoticonDlg/DLG_NEmoticonDlg.ddf";
constexpr const char* kDialogEntry = "dialog_emoticon";
constexpr const char* kButtonSprite = "NInterface/Button/button_34x34_00_000.spr";
constexpr SI32 kTitleText = 7114;
constexpr SI32 kPictures = 185;  // the emoticon pictures of the global images

}  // namespace

CNEmoticonDlg::CNEmoticonDlg() = default;

CNEmoticonDlg::~CNEmoticonDlg() = default;

void CNEmoticonDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* picker = dynamic_cast<CNEmoticonDlg*>(dialog)) picker->OnEvent(event, controlId);
}

// Counts up to the first entry without a frame, so entries behind a gap are not offered. A null
// table gives 0.
SI16 CNEmoticonDlg::CountEmoticons(const cltEmoticonInfo* table) {
    SI16 count = 0;
    while (table && count < MAX_EMOTICON_NUMBER && table->GetFrameCount(count) >= 1) ++count;
    return count;
}

void CNEmoticonDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    const cltEmoticonInfo* table = c ? MainManager<cltEmoticonInfo>(c) : nullptr;
    m_siCount = CountEmoticons(table);
    // With no emoticons the dialog is queued for deletion, yet the steps below still run, so it is
    // fully set up until it goes.
    if (m_siCount == 0)
        if (CInterfaceMgr* manager = c ? MainManager<CInterfaceMgr>(c) : nullptr) manager->QueueDelete(this);

    const SI16 width = m_siCount > 5 ? 222 : static_cast<SI16>(m_siCount * kCell + 12);
    const SI16 height = static_cast<SI16>((m_siCount / kPerRow) * kCell + 35);
    CInterfaceFactory factory;
    bool built = false;
    // The layout file is tried first; if the loading, the entry or the creation fails, the dialog
    // is created by hand below. Both ways use the same Callback, and the SetRect that follows
    // applies the size worked out from the count in either case.
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &CNEmoticonDlg::Callback, false);
    if (!built)
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &CNEmoticonDlg::Callback, "", "", 0, true, 9, 0, 0, width, height,
                     true, true, true, 0);
    SetRect(m_siX, m_siY, width, height);
    SetTitle(GetTxtFromMgr(kTitleText), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);

    const bool tips = c && c->uiServiceArea == ConstServiceArea_China;
    for (SI16 i = 0; i < m_siCount; ++i) {
        auto button = std::make_unique<CButton>(this);
        // The id carries the index: OnEvent subtracts kFirstButton to get it back.
        button->Create(static_cast<SI16>(kFirstButton + i), nullptr, kButtonSprite, 0, false, 1,
                       static_cast<SI16>((i % kPerRow) * kCell + 7), static_cast<SI16>((i / kPerRow) * kCell + 20), 34,
                       34, 34, 34);
        if (tips && table) {
            const std::string tip = std::string(table->GetName(i)) + "\r\n~" + table->GetEntry(i);
            button->SetToolTip(tip.c_str());
        }
        m_Buttons.push_back(std::move(button));
    }
    if (CButton* close = GetCloseButton()) close->SetPos(static_cast<SI16>(width - 20), 2);
    // Puts the picker at the chat window's right edge, with its bottom 17 below the chat window's
    // top. A chat window at x 80 and 344 wide gives x 424.
    if (CDialogBase* chat = c ? DialogHost().GetDialog(CNChatDlg::kIndex) : nullptr)
        SetRect(static_cast<SI16>(chat->m_siX + chat->m_siWidth), static_cast<SI16>(chat->m_siY - height + 17), width,
                height);
    Show(false);
}

void CNEmoticonDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    const cltEmoticonInfo* table = c ? MainManager<cltEmoticonInfo>(c) : nullptr;
    CSprFile* pictures = c && SocialHost().GetGlobalImage() ? SocialHost().GetGlobalImage()->GetImage(kPictures) : nullptr;
    if (!table || !pictures) return;
    // Each picture starts 2 inside its button, at 9 and 22 against 7 and 20, and shows the
    // emoticon's last frame: a first frame of 10 with 4 frames draws frame 13.
    for (SI16 i = 0; i < m_siCount; ++i)
        g_Graphics.PutSpr(pictures, m_siX + x + (i % kPerRow) * kCell + 9, m_siY + y + (i / kPerRow) * kCell + 22,
                          table->GetFirstFrame(i) + table->GetFrameCount(i) - 1, false);
}

void CNEmoticonDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        Show(false);
        return;
    }
    if (event == 0 && controlId >= kFirstButton && controlId < kFirstButton + m_siCount)
        if (ClientLogic()) SocialHost().SendThrottled7618(static_cast<SI16>(controlId - kFirstButton));
}
