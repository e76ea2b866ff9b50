/*
 * Runs a window of twelve boxes where the chosen box's items turn as a wheel until the prize
 * stands in the centre. ChooseBox checks the inventory and sends the select request; StartSpin
 * takes the wheel's items and starts the delay after which Action sends the open request. SetPrize
 * makes sure the prize is on the wheel, and WheelStep, driven by DrawFront, turns on to it and
 * calls ShowPrize. m_siState goes from idle through spinning and prize to stopped, and Reset sets
 * it back for the next box.
 */
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"

#include <cmath>
#include <cstring>
#include <string>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/gacha/ChancePlay.h"
#include "graphics/CGraphics.h"
#include "platform/Clock.h"

namespace {

constexpr SI32 kTitle = 5614;
constexpr SI32 kWheelX = 40, kWheelY = 260, kWheelGap = 40;

// The box item somewhere in the inventory (positions 15..78).
bool HoldsItem(SI16 unique) {
    const cltCharClient* me = chance::Player();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // A player or person record that is not there counts as not holding the item, and ChooseBox
    // then closes the dialog.
    if (!person || unique <= 0) return false;
    for (SI32 pos = PERSONITEM_INV0; pos < PERSONITEM_LAST; ++pos)
        if (person->clCharItem.clItem[pos].siUnique == unique) return true;
    return false;
}

}  // namespace

const sMallLayout& CNNewSelectBoxDlg::Layout() {
    static const sMallLayout layout = [] {
        sMallLayout l{"NInterface/Data/NNewSelectBoxDlg/DLG_NNewSelectBox.ddf",
                      "dialog_newselectbox",
                      {{"imagestatic", "imagestatic_NONAME3", ID_DECOR3},
                       {"imagestatic", "imagestatic_NONAME1", ID_DECOR1},
                       {"imagestatic", "imagestatic_center", ID_CENTER},
                       {"imagestatic", "imagestatic_getitem", ID_GETITEM}}};
        static const char* const kBoxNames[kBoxes] = {"button_NONAME1",  "button_NONAME2",  "button_NONAME3",
                                                       "button_NONAME4",  "button_NONAME5",  "button_NONAME6",
                                                       "button_NONAME7",  "button_NONAME8",  "button_NONAME9",
                                                       "button_NONAME10", "button_NONAME11", "button_NONAME12"};
        for (SI16 i = 0; i < kBoxes; ++i)
            l.controls.push_back({"button", kBoxNames[i], static_cast<SI16>(ID_BOX1 + i)});
        l.controls.push_back({"button", "button_close", ID_CLOSE});
        l.controls.push_back({"editbox", "editbox_NONAME1", ID_EXPLAIN});
        l.controls.push_back({"editbox", "editbox_getitem", ID_PRIZETEXT});
        static const char* const kOutlines[3] = {"outline_NONAME1", "outline_NONAME2", "outline_NONAME3"};
        for (SI16 i = 0; i < 3; ++i)
            l.controls.push_back({"outline", kOutlines[i], static_cast<SI16>(ID_OUTLINE1 + i)});
        return l;
    }();
    return layout;
}

void CNNewSelectBoxDlg::Create() {
    // A second Create closes the open dialog, so the same call works as a toggle.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    m_bWaitOpen = 0;
    m_uiWaitStart = 0;
    m_uiWaitDelay = kWaitOpenMs;
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
}

void CNNewSelectBoxDlg::Open(SI16 itemUnique) {
    // Any other item is ignored and the state stays as it was. The title and text below need the
    // controls, so Create has to run first.
    if (itemUnique != kBoxItem) return;
    m_siState = STATE_IDLE;
    m_siBoxItemUnique = itemUnique;
    char title[32] = {};
    CopyStringN(title, GetTxtFromMgr(9777), sizeof title);
    SetTitle(title, kDialogTitleColor, 13, 0, 0);
    SetText(ID_EXPLAIN, GetTxtFromMgr(9778));
}

void CNNewSelectBoxDlg::OnEvent(SI32, SI32 controlId) {
    // Boxes are numbered from 1 in the requests: ID_BOX1 + 4 becomes box 5.
    if (controlId >= ID_BOX1 && controlId < ID_BOX1 + kBoxes) ChooseBox(controlId - ID_BOX1 + 1);
    else if (controlId == 0 || controlId == ID_CLOSE) DeleteDialog();
}

void CNNewSelectBoxDlg::ChooseBox(SI32 box) {
    if (box < 1 || box > kBoxes) return;
    if (!HoldsItem(m_siBoxItemUnique)) {
        MallNotify(kTitle, 10304);
        DeleteDialog();
        return;
    }
    if (!chance::HasRoom()) {
        MallNotify(kTitle, 6634);
        return;
    }
    Reset();
    // The buttons stay off until ShowPrize turns them on again, which keeps a second choice from
    // going out during a spin.
    EnableBoxButtons(false);
    sMsgNewSelectBox body{m_siBoxItemUnique, static_cast<SI16>(box)};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NEWSELECTBOX_SELECT>(body);
}

void CNNewSelectBoxDlg::Reset() {
    m_siWonUnique = m_siWonCount = 0;
    m_siState = STATE_IDLE;
    m_siWheelPos = 0;
    m_fStepFactor = 0;
    m_uiNextStep = 0;
    std::memset(m_siWheel, 0, sizeof m_siWheel);
    if (CControllerObj* c = GetControl(ID_GETITEM)) {
        SetControlFileName(c, "");
        c->m_siImageFrame = 0;
        c->Refresh();
    }
    SetText(ID_PRIZETEXT, "");
}

void CNNewSelectBoxDlg::StartSpin(SI32 box, const SI16* uniques) {
    if (box < 1 || box > kBoxes || !uniques) return;
    m_siBoxNumber = static_cast<SI16>(box);
    // Copies the whole wheel, so uniques must point to at least as many entries as m_siWheel
    // holds.
    std::memcpy(m_siWheel, uniques, sizeof m_siWheel);
    m_siState = STATE_SPINNING;
    m_bWaitOpen = 1;
    m_uiWaitStart = platform::GetMilliseconds();
}

void CNNewSelectBoxDlg::Action() {
    const UI32 now = platform::GetMilliseconds();
    if (!m_bWaitOpen || now - m_uiWaitStart < m_uiWaitDelay) return;
    // Clearing the flag limits each StartSpin to one open request, however often Action runs.
    m_bWaitOpen = 0;
    m_uiWaitStart = now;
    sMsgNewSelectBox body{m_siBoxItemUnique, m_siBoxNumber};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NEWSELECTBOX_OPEN>(body);
}

void CNNewSelectBoxDlg::SetPrize(SI16 unique, SI16 count) {
    if (unique <= 0 || count <= 0) return;
    m_siWonUnique = unique;
    m_siWonCount = count;
    m_siState = STATE_PRIZE;
    PlacePrize();
}

// Looks for the prize from three places past the wheel's position onward and, if it is not there,
// writes it seven places ahead: at position 8 that is (8 + 7) % 12 = 3. A prize found nowhere on
// the wheel would leave WheelStep turning in STATE_PRIZE without end.
void CNNewSelectBoxDlg::PlacePrize() {
    for (SI32 i = 0; i < kShown; ++i)
        if (m_siWheel[(m_siWheelPos + 3 + i) % kBoxes] == m_siWonUnique) return;
    m_siWheel[(m_siWheelPos + 7) % kBoxes] = m_siWonUnique;
}

void CNNewSelectBoxDlg::ShowPrize() {
    if (m_siWonUnique <= 0 || m_siWonCount <= 0) return;
    EnableBoxButtons(true);
    SetItemImage(ID_GETITEM, m_siWonUnique);
    SetText(ID_PRIZETEXT, chance::Text(9779, "#itemname#", chance::ItemName(m_siWonUnique), "#itemnum#",
                                       std::to_string(m_siWonCount).c_str()));
}

void CNNewSelectBoxDlg::EnableBoxButtons(bool on) {
    for (SI16 i = 0; i < kBoxes; ++i) EnableControl(static_cast<SI16>(ID_BOX1 + i), on);
}

void CNNewSelectBoxDlg::WheelStep(UI32 now) {
    if (m_siState != STATE_SPINNING && m_siState != STATE_PRIZE) return;
    // The signed difference keeps the test right across a wrap of the tick count, as long as the
    // two times lie less than 2^31 ms apart.
    if (static_cast<SI32>(now - m_uiNextStep) < 0) return;
    // The centre is tested before the wheel moves, so a prize already there ends the spin without
    // another turn. While still spinning, the same item may pass the centre without stopping it.
    if (m_siState == STATE_PRIZE && m_siWheel[Centre()] == m_siWonUnique) {
        ShowPrize();
        m_siState = STATE_STOPPED;
        return;
    }
    // The factor grows with each spinning step, so the waits get longer and the wheel slows down;
    // a factor of 0.003 means 30 ms. Once the prize is known the factor is held and the wheel
    // turns on at an even pace.
    if (m_siState == STATE_SPINNING) m_fStepFactor += kStepGrowth;
    // rounded: the factor's float steps would otherwise cut 30 ms to 29
    m_uiNextStep = now + static_cast<UI32>(std::lround(m_fStepFactor * 10000.0f));
    m_siWheelPos = (m_siWheelPos + 1) % kBoxes;
}

void CNNewSelectBoxDlg::DrawFront(SI16 x, SI16 y) {
    // A stopped wheel is still drawn, with the prize in the centre, until the next Reset makes the
    // state idle.
    if (m_siState == STATE_IDLE) return;
    for (SI32 k = 0; k < kShown; ++k) {
        SI32 frame = 0;
        const CSprFile* spr = chance::ItemPicture(m_siWheel[(m_siWheelPos + k) % kBoxes], &frame);
        if (spr && spr->IsLoaded())
            g_Graphics.PutSpr(spr, x + m_siX + kWheelX + kWheelGap * k, y + m_siY + kWheelY, frame, false);
    }
    WheelStep(platform::GetMilliseconds());
}
