/*
 * Shows the name of the entered map, with an optional tip below it, and closes itself after a
 * fixed number of ticks. Create builds two copies of each text one pixel apart, white and dark,
 * and SetMapName writes the same string to both copies and restarts the tick count. Action does
 * the counting, so a new map name keeps an open banner alive for another full period.
 */
#include "dialogs/quest/events/CNMapNoticeDlg.h"

#include "NLib/CountrySwitches.h"
#include "NLib/NClientUtil.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/QuestHost.h"
#include "client/dialogtable/CommandFaces.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexEntry.h"

namespace {

constexpr SI16 kWidth = 700, kNameHeight = 100, kTipY = 80, kTipHeight = 40;
constexpr SI32 kCentred = 37;
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255), kShadow = InterfaceRGB(48, 48, 48);
constexpr UI32 kKorea = 1;

void NoEvent(CDialogController*, SI32, SI32, CControllerObj*) {}

}  // namespace

CNMapNoticeDlg::CNMapNoticeDlg() = default;

CNMapNoticeDlg::~CNMapNoticeDlg() {
    for (auto& p : m_pTip) p.reset();
    for (auto& p : m_pName) p.reset();
}

void CNMapNoticeDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltCommonLogic* c = ClientLogic();
    // The 620 is less than the 700 pixel width, so the banner sits 40 pixels right of centre: on
    // an 800 pixel screen x is 90, where true centring would give 50.
    const SI16 x = static_cast<SI16>(((c ? c->GetScreenXSize() : 800) - 620) / 2);
    // one pixel more each way for the shadows
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &NoEvent, "", "", 0, false, 0, x, kY, kWidth + 1, kTipY + kTipHeight + 1,
                 false, true, false, 0);
    const SI16 tipFont = c && c->uiServiceArea == kKorea ? 13 : 14;
    // Index 0 is the white text at offset 0 and index 1 the shadow, moved one pixel right and down
    // by using i as its position.
    for (SI16 i = 0; i < 2; ++i) {
        m_pName[i] = std::make_unique<CStaticText>(this);
        m_pName[i]->Create(i, "", nullptr, 0, false, 0, i, i, kWidth, kNameHeight, kWidth, kNameHeight);
        m_pName[i]->m_siFontHeight = 50;
        m_pName[i]->m_uiTextColor = i == 0 ? kWhite : kShadow;
        m_pName[i]->SetText("", kCentred);
        m_pTip[i] = std::make_unique<CEditBox>(this);
        m_pTip[i]->Create(i, nullptr, nullptr, 0, false, 0, i, static_cast<SI16>(kTipY + i), kWidth, kTipHeight, kWidth,
                          kTipHeight, true, true);
        m_pTip[i]->m_siFontHeight = tipFont;
        m_pTip[i]->m_siFontWeight = 700;
        m_pTip[i]->m_uiTextFormat = kCentred;
        m_pTip[i]->m_uiTextColor = i == 0 ? kWhite : kShadow;
    }
    SetTopMost(true);
    m_uiActionInterval = kTickMs;
    m_bActionTimer = true;
    m_siTicks = 0;
}

void CNMapNoticeDlg::SetMapName(SI32 mapIndex) {
    cltCommonLogic* c = ClientLogic();
    const char* name = c ? QuestHost().GetMapDisplayName(mapIndex) : nullptr;
    if (!name) return;
    // The restart comes after the name test, so a map without a name does not lengthen the
    // display.
    m_siTicks = 0;
    for (auto& n : m_pName)
        if (n) n->SetText(name, kCentred);
    const auto* options = DialogHost().GetDialogFace<cltSoundOnOffFace>(DLG_SOUNDONOFF);
    const bool hidden = options && options->IsGameTipHidden();
    // The client pointer needs no test here, because name stays null without a client and the
    // method has then returned.
    const char* tip = c->IsCountrySwitch(Switch_GameTip) && QuestHost().GetGameTip() ? QuestHost().GetGameTip()->GetRandomTip(hidden) : nullptr;
    // With no tip to show, the tip boxes keep whatever text they held before.
    if (!tip || !*tip) return;
    for (auto& t : m_pTip)
        if (t) t->SetText(tip);
}

void CNMapNoticeDlg::Action() {
    // The count is raised before the test, so the 16th tick is the first above 15 and closes the
    // banner.
    if (++m_siTicks > kLastTick) DeleteDialog();
}
