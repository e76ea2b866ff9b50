/*
 * Draws a row of seven monster faces, marks the killed ones and counts down the remaining seconds.
 * SetKilled and SetRemainTime only store values: the faces pick up a kill at the next DrawFront,
 * and the time text changes when Action next passes its one second test. No method clears a kill
 * mark, so marks last as long as the dialog object.
 */
#include "dialogs/quest/events/CNMonsterAttackEventDlg.h"

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"

namespace {

constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr SI32 kFaceStep = 42;

}  // namespace

// The stamp starts at construction, so the first Action measures from then and not from zero.
CNMonsterAttackEventDlg::CNMonsterAttackEventDlg() : m_uiLastStamp(platform::GetMilliseconds()) {
    dungeondialogs::LoadPicture(m_sprFace, "NInterface/image/image_42x42_00_008_monster_attack_monster_face.SPR",
                                "monster_attack_monster_face.SPR");
}

CNMonsterAttackEventDlg::~CNMonsterAttackEventDlg() { m_clControls.Clear(); }

void CNMonsterAttackEventDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NMonsterAttackEventDlg/NMonsterAttackEventDlg.ddf",
                                   kIndex, "dialog_MonsterAttackEvent",
                                   &questdialogs::ForwardEvent<CNMonsterAttackEventDlg>, 380, 80, 320, 50);
    m_clControls.Build(this, factory,
                       {{"imagestatic", "imagestatic_wanted", ID_WANTED},
                        {"statictext", "statictext_remain_time", ID_REMAIN_TIME}});
    if (CStaticText* s = m_clControls.Get<CStaticText>(ID_REMAIN_TIME)) {
        s->m_uiTextColor = kWhite;
        s->m_uiTextFormat = 1;
        s->Refresh();
    }
    m_siX = 380;
    m_siY = 80;
    m_siHeight = 50;
    m_siDrawMode = 1;
    m_siAlphaLevel = kTranslucency;
    // The one second pacing is done by the elapsed time test in Action, not by this interval.
    m_uiActionInterval = 0;
    m_bActionTimer = true;
}

void CNMonsterAttackEventDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_BUTTON_CLICKED && controlId == 0) DeleteDialog();
}

void CNMonsterAttackEventDlg::SetKilled(SI32 position) {
    // The range test protects the seven element array from a position supplied by the caller.
    if (position >= 0 && position < kMonsters) m_uiKilled[position] = 1;
}

// The countdown stops at 0 once the server gives no new time.
void CNMonsterAttackEventDlg::Action() {
    const UI32 now = platform::GetMilliseconds();
    // Unsigned subtraction gives the right distance even when the millisecond counter wraps past
    // its maximum between two calls.
    const UI32 elapsed = now - m_uiLastStamp;
    if (elapsed <= 1000) return;
    m_uiLastStamp = now;
    // Whole seconds are taken off, so a late call catches up: 2500 ms elapsed removes 2 seconds.
    m_siRemainSeconds -= static_cast<SI32>(elapsed / 1000);
    if (m_siRemainSeconds < 0) m_siRemainSeconds = 0;
    char text[128] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(1379), {m_siRemainSeconds});
    if (CStaticText* s = m_clControls.Get<CStaticText>(ID_REMAIN_TIME)) s->SetText(text, TEXTFORMAT_KEEP);
}

void CNMonsterAttackEventDlg::DrawFront(SI16 x, SI16 y) {
    for (SI32 i = 0; i < kMonsters; ++i) {
        // Faces stand 42 pixels apart from offset 15, so the first is at 15 and the seventh at 15
        // + 42 * 6 = 267. The loop index is also the sprite frame, which ties each position to one
        // monster.
        const SI32 fx = m_siX + x + 15 + kFaceStep * i, fy = m_siY + y + 80;
        g_Graphics.PutSpr(&m_sprFace, fx, fy, i, false);
        // The mark must be drawn after the face to lie over it, and it is translucent so that the
        // face stays visible.
        if (m_uiKilled[i]) g_Graphics.PutSprAlpha(&m_sprFace, fx, fy, kTranslucency, kKilledFrame, false);
    }
}

const char* CNMonsterAttackEventDlg::RemainText() const {
    CStaticText* s = m_clControls.Get<CStaticText>(ID_REMAIN_TIME);
    return s ? s->GetText() : nullptr;
}
