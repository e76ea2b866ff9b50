/*
 * Shows one item with its picture, name and count in a small window. Create builds the two
 * controls and has to run before ShowResult, which fills them and sets the title. No result is
 * stored, so each call simply overwrites what is on display.
 */
#include "dialogs/quest/boxes/CNTreasureBox2Dlg.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NTreasureBox/DLG_NTreasureBox.ddf";
constexpr char kEntry[] = "dialog_treasurebox";
constexpr char kWaitingSprite[] = "gimg/Question.SPR";
constexpr SI32 kResultText = 6633, kTitleText = 6641;
constexpr UI32 kTitleColour = InterfaceRGB(80, 100, 135);
constexpr SI16 kTitleFont = 13;

}  // namespace

CNTreasureBox2Dlg::CNTreasureBox2Dlg() { g_Graphics.LoadSpr(kWaitingSprite, &m_clWaiting); }

CNTreasureBox2Dlg::~CNTreasureBox2Dlg() {
    m_clControls.Clear();
    // The sprite is freed only if the load in the constructor succeeded.
    if (m_clWaiting.IsLoaded()) g_Graphics.FreeSpr(&m_clWaiting);
}

void CNTreasureBox2Dlg::Create() {
    // A further call leaves the open window as it is, so the dialog is not closed by creating it
    // twice.
    if (m_bBuilt) return;
    m_bBuilt = true;
    static const std::vector<questdialogs::sControlRow> rows{
        {"imagestatic", "imagestatic_box", ID_PICTURE},
        {"statictext", "static_status", ID_STATUS},
    };
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNTreasureBox2Dlg>,
                                   300, 200, 200, 180);
    m_clControls.Build(this, factory, rows);
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    Show(true);
}

void CNTreasureBox2Dlg::ShowResult(SI32 unique, SI32 count) {
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>() : nullptr;
    // Without a client or a known name the text is still built, with an empty name and the count.
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[256] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kResultText), {name ? name : "", count})) text[0] = '\0';
    if (CStaticText* status = Control<CStaticText>(ID_STATUS)) status->SetText(text, TEXTFORMAT_KEEP);
    questdialogs::ShowItemPicture(Control<CImageStatic>(ID_PICTURE), unique);
    SetTitle(GetTxtFromMgr(kTitleText), kTitleColour, kTitleFont, 0, 0);
}

void CNTreasureBox2Dlg::OnEvent(SI32, SI32 controlId) {
    // Control 0 is the only one that closes the window; events from the picture and the text are
    // ignored.
    if (controlId == 0) DeleteDialog();
}
