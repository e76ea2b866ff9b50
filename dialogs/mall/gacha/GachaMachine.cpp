/*
 * Runs both gacha machines as one set of states: 1 shows the lineup, 2 the key choice, 3 the
 * monster's run, 4 waits for a box, 5 for the server's draw, 6 and 7 show the prize and 8 tells
 * that the key is missing. Clicks in OnEvent and ticks in Action move it on through SetState,
 * which restarts the tick count and sets the controls. The server's answers come in through
 * SetLineup and SetResult. The drawing methods read the state and the stored items and place
 * everything relative to the offset chosen in Create.
 */
#include "dialogs/mall/gacha/GachaMachine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "dialogs/base/side/SidePlacement.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/billing/BillingPage.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/CWebPageDlg.h"
#include "graphics/GlobalImages.h"
#include "graphics/SurfaceText.h"
#include "interface/CEditBox.h"

namespace {

constexpr const char kMusic[] = "./Music/Music_TugOfWar.ogg";
constexpr platform::TextColor kWhite = platform::TextRGB(255, 255, 255);
constexpr platform::TextColor kBlue = platform::TextRGB(50, 146, 255);
constexpr platform::TextColor kDark = platform::TextRGB(3, 28, 56);
constexpr unsigned kCentred = platform::DT_CENTER | platform::DT_VCENTER;
constexpr unsigned kWrapped = platform::DT_CENTER | platform::DT_VCENTER | platform::DT_WORDBREAK;
// Entry 0 is the rare prize's place on the left; the other six form two rows of three. The values
// are relative to the window offset that the drawing adds.
constexpr SI32 kPositions[kGachaLineup][2] = {{448, 373}, {634, 319}, {727, 319}, {815, 319},
                                              {634, 406}, {727, 406}, {815, 406}};
// Shared by every machine of a class: the draw counter and the monster's frame.
SI32 g_siMonsterDraws[2] = {};
SI32 g_siMonsterFrame[2] = {};

const cltItemManager* Items() { return MainManager<cltItemManager>(); }
CSoundDevice* SoundDevice() {
    cltCommonLogic* c = ClientLogic();
    CSoundManager* sound = c ? MainManager<CSoundManager>(c) : nullptr;
    return sound ? sound->GetDevice() : nullptr;
}
// An unknown text becomes an empty string, because a std::string must not be built from null.
std::string Txt(SI32 n) {
    const char* t = GetTxtFromMgr(n);
    return t ? t : "";
}
// Replaces the first occurrence only. A text without the key comes back unchanged, and a null
// value just removes the key.
std::string Replaced(std::string text, const char* key, const char* value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, std::strlen(key), value ? value : "");
    return text;
}
platform::TextRect Rect(SI32 l, SI32 t, SI32 r, SI32 b) { return {l, t, r, b}; }
void Plain(std::vector<sGachaText>& out, const std::string& text, platform::TextRect rect, platform::TextColor colour,
           unsigned format = kCentred) {
    out.push_back({text, rect, colour, false, format});
}

}  // namespace

SI32 GachaItemCount(SI32 unique) {
    const cltPersonInfo* person = MallPerson();
    return person ? person->clCharItem.GetItemNum(unique) : 0;
}

// Asked at each step that leads to a roll: on start or confirm, on another go, on the box click
// and again just before the request is sent. Kind 0, the value before any choice, falls to the
// default and is refused.
bool GachaHasKey(SI32 kind) {
    switch (kind) {
        case GACHAKEY_GOLD: return GachaItemCount(kGachaGoldKey) >= 1;
        case GACHAKEY_SILVER: return GachaItemCount(kGachaSilverKey) >= 1;
        // Either bronze item will do on its own.
        case GACHAKEY_BRONZE: return GachaItemCount(kGachaBronzeKey) >= 1 || GachaItemCount(kGachaBronzeKey2) >= 1;
        case GACHAKEY_PIECE: return GachaItemCount(kGachaKeyPiece) >= 10;
        case GACHAKEY_GACHA2: return GachaItemCount(kGacha2Key) >= 1;
        default: return false;
    }
}

// With the offset 20, a count of 407 gives the frames 24, 20 and 27. A negative count shows as
// 000.
std::array<SI32, 3> GachaDigitFrames(SI32 count, SI32 offset) {
    const SI32 n = std::clamp(count, SI32(0), SI32(999));
    return {n / 100 + offset, n / 10 % 10 + offset, n % 10 + offset};
}

// The division rounds down: 30 frames at counter 50 give 15 slices, at counter 5 only one.
SI32 GachaGaugeSlices(SI32 frames, SI32 counter) { return frames * std::clamp(counter, SI32(0), SI32(100)) / 100; }

void OpenGachaKeyShop() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    if (!c->IsCountrySwitch(Switch_UseWebPageItemMall)) {
        DialogHost().CreateInterface(DLG_NEWITEMMALL, false);
        return;
    }
    OpenBillingPage();
}

void DrawGachaGauge(const CSprFile& gauge, SI32 x, SI32 y, SI32 counter) {
    if (!gauge.IsLoaded()) return;
    const SI32 frames = gauge.GetFrameNum(), height = gauge.GetYSize();
    for (SI32 j = 0; j < GachaGaugeSlices(frames, counter); ++j) {
        // Each frame is one slice of the picture, the last frame being the lowest. With 10 frames
        // and counter 35, the frames 9, 8 and 7 are drawn, so the gauge fills upwards.
        const SI32 f = frames - 1 - j;
        g_Graphics.PutSpr(&gauge, x + 249, y + 237 + f * height, f, false);
    }
}

// The destructor ends this music by asking for the current map's track again.
void PlayGachaMusic() {
    if (CSoundDevice* device = SoundDevice()) {
        device->StopMusic();
        device->PlayMusic(kMusic, true, false);
    }
}

void AddOutlinedText(std::vector<sGachaText>& out, const std::string& text, platform::TextRect rect,
                     platform::TextColor outline, platform::TextColor colour, bool title) {
    // The shifted copies must come before the text itself, since the list is drawn in order and
    // the last entry ends up on top. One call therefore adds nine entries.
    static constexpr SI32 kShifts[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& d : kShifts)
        out.push_back({text, {rect.left + d[0], rect.top + d[1], rect.right + d[0], rect.bottom + d[1]}, outline,
                       title, kCentred});
    out.push_back({text, rect, colour, title, kCentred});
}

void DrawGachaTexts(platform::TextCanvas& canvas, const std::vector<sGachaText>& texts, SI32 x, SI32 y) {
    static std::unique_ptr<platform::TextFont> titleFont, textFont;
    static const platform::TextBackend* madeBy = nullptr;
    // The fonts are kept between frames and belong to the text backend that made them, so a change
    // of backend makes both anew.
    if (madeBy != &platform::GetTextBackend()) {
        madeBy = &platform::GetTextBackend();
        platform::FontDesc desc;
        platform::SetFontFace(desc, platform::kTextFaceGulim);
        desc.height = 12;
        desc.weight = platform::FW_NORMAL;
        textFont = platform::GetTextBackend().CreateFont(desc);
        // The title font reuses the description, so it keeps the face and changes only height and
        // weight.
        desc.height = 20;
        desc.weight = platform::FW_BOLD;
        titleFont = platform::GetTextBackend().CreateFont(desc);
    }
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    for (const sGachaText& t : texts) {
        canvas.SelectFont(t.title ? titleFont.get() : textFont.get());
        canvas.SetTextColor(t.colour);
        // The stored rectangles are relative to the window, so one list fits wherever the dialog
        // stands.
        platform::TextRect r{t.rect.left + x, t.rect.top + y, t.rect.right + x, t.rect.bottom + y};
        canvas.DrawText(t.text.c_str(), -1, &r, t.format);
    }
}

// ---- the machine ----

CGachaMachine::CGachaMachine(SI16 index, const sMallLayout& layout, const sIds& ids, bool second)
    : m_siIndex(index), m_layout(layout), m_ids(ids), m_bSecond(second) {
    g_Graphics.LoadSpr("Ninterface/Image/Image_22X27_00_000.SPR", &m_sprDigits);
    g_Graphics.LoadSpr("Ninterface/Image/Image_239X345_00_000.SPR", &m_sprMonster);
    g_Graphics.LoadSpr("Ninterface/Image/Image_32X366_00_000.SPR", &m_sprGauge);
    g_Graphics.LoadSpr("Ninterface/Image/Image_44X378_00_000.SPR", &m_sprGaugeFrame);
    g_Graphics.LoadSpr("Ninterface/Image/Image_624X301_00_000.SPR", &m_sprPanel);
    g_Graphics.LoadSpr("Ninterface/Image/Image_652X535_00_000.SPR", &m_sprBoxes);
}

CGachaMachine::~CGachaMachine() {
    m_bActionTimer = false;
    // The sprites are loaded in the constructor, so they are freed here even when Create was never
    // called or failed.
    for (CSprFile* spr : {&m_sprDigits, &m_sprMonster, &m_sprGauge, &m_sprGaugeFrame, &m_sprPanel, &m_sprBoxes})
        if (spr->IsLoaded()) g_Graphics.FreeSpr(spr);
    // The machine's music starts in Create, so a machine that was not created leaves the playing
    // track alone.
    if (!m_bCreated) return;
    cltCommonLogic* c = ClientLogic();
    cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    if (maps) MallHost().PlayBackgroundMusic(maps->GetCurrentMapIndex());
}

void CGachaMachine::Create() {
    if (m_bCreated) return;
    // Everything below works on the controls, so a failed build stops here, before the request and
    // the music.
    if (!Build(m_siIndex, m_layout)) return;
    cltCommonLogic* c = ClientLogic();
    // DrawBack and DrawFront add this offset to all their positions. The monster's position comes
    // from a control and gets it as well.
    const bool full = c && DialogHost().IsFullScreen();
    m_siX = full ? 80 : 45;
    m_siY = full ? 40 : 20;
    sideplace::KeepInView(this);  // the window's place lies left of and above the view
    EnableControl(m_ids.keyBack, false);
    for (SI16 id : {m_ids.explain, m_ids.notice}) {
        if (auto* box = Get<CEditBox>(id)) {
            box->SetTextTags(true);
            box->m_siFontHeight = 16;
        }
    }
    if (auto* notice = Get<CEditBox>(m_ids.notice))
        notice->SetText(GetTxtFromMgr(7077), static_cast<UI32>(InterfaceRGB(255, 255, 255)));
    // The answer fills the lineup through SetLineup. Until then its uniques are 0 and state 1
    // draws neither pictures nor names for it.
    if (c) DialogHost().SendBytes(m_bSecond ? GAMEMSG_REQUEST_GACHA2_PRODUCTLIST : GAMEMSG_REQUEST_GACHA_PRODUCTLIST, nullptr, 0);
    SetTopMost(true);
    SetState(1);
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    PlayGachaMusic();
    for (SI32 i = 0; i < kGachaLineup; ++i) {
        m_siLineupPos[i][0] = kPositions[i][0];
        m_siLineupPos[i][1] = kPositions[i][1];
    }
}

// A lineup passed in must hold at least kGachaLineup entries. With null only the counter changes
// and the old entries stay.
void CGachaMachine::SetLineup(const cltItem* lineup, UI16 counter) {
    m_uiCounter = counter;
    if (lineup) std::copy(lineup, lineup + kGachaLineup, m_clLineup);
}

void CGachaMachine::SetResult(const cltItem& prize, UI16 counter, UI8 rare) {
    m_uiCounter = counter;
    // The prize is stored before the state changes, because states 6 and 7 draw it.
    m_clPrize = prize;
    m_siTick = 0;
    SetState(rare ? 7 : 6);
}

// All state changes go through here, so MonsterStep and RollStep can count their ticks from 0 on
// entering a state.
void CGachaMachine::SetState(SI16 state) {
    m_siState = state;
    m_siTick = 0;
    ApplyControls();
    // This stays last because EnterKeyChoice may call SetState(8) itself. The inner call then has
    // the final word on state and controls.
    if (state == 2) EnterKeyChoice();
}

// Sets the visibility of the controls for the current state. A control that a state does not name
// keeps what it had, so each case has to hide what earlier states showed.
void CGachaMachine::ApplyControls() {
    const sIds& i = m_ids;
    auto boxes = [&](bool show) {
        for (SI16 b = 0; b < 5; ++b) ShowControl(static_cast<SI16>(i.box1 + b), show);
    };
    auto keyChoice = [&](bool show) {
        // An id of 0 marks a control that the machine does not have. The second machine has no key
        // choice, so its controls of this group stay hidden in every state.
        for (SI16 id : {i.keyBack, i.gold, i.silver, i.piece, i.bronze, i.confirm, i.keyClose})
            if (id) ShowControl(id, show && !m_bSecond);
    };
    auto set = [&](std::initializer_list<SI16> shown, std::initializer_list<SI16> hidden) {
        // Hiding runs before showing, so an id in both lists would end up visible.
        for (SI16 id : hidden)
            if (id) ShowControl(id, false);
        for (SI16 id : shown)
            if (id) ShowControl(id, true);
    };
    switch (m_siState) {
        case 1:
            boxes(false);
            keyChoice(false);
            set({i.start, i.explain, i.notice}, {i.mall, i.onemore, i.top});
            break;
        case 2:
            boxes(false);
            keyChoice(true);
            set({i.notice}, {i.start, i.mall, i.onemore, i.top, i.explain});
            break;
        case 3:
        case 5:
            // The boxes start hidden in state 3, and MonsterStep shows them one by one as the
            // monster reaches them. In state 5 the opened-box picture takes their place.
            boxes(false);
            keyChoice(false);
            set({}, {i.start, i.mall, i.onemore, i.top, i.explain, i.notice});
            break;
        case 6:
        case 7:
            boxes(false);
            keyChoice(false);
            set({i.onemore, i.top, i.explain, i.notice}, {i.start, i.mall});
            // Only the rare prize gets its own text here; state 6 keeps what the explanation box
            // already held.
            if (m_siState == 7) SetText(i.explain, GetTxtFromMgr(7056));
            break;
        case 8:
            boxes(false);
            keyChoice(false);
            set({i.mall, i.top, i.explain, i.notice}, {i.start, i.onemore});
            SetText(i.explain, GetTxtFromMgr(m_bSecond ? 9722 : 7016));
            break;
        default:  // 4: the boxes of the monster's run stay
            break;
    }
}

// Lets only the keys be clicked that the player holds in sufficient number. The choice itself is
// left as it was, so a kind picked in an earlier round still counts for confirm.
void CGachaMachine::EnterKeyChoice() {
    const bool gold = GachaItemCount(kGachaGoldKey) >= 1, silver = GachaItemCount(kGachaSilverKey) >= 1;
    const bool bronze = GachaItemCount(kGachaBronzeKey) >= 1 || GachaItemCount(kGachaBronzeKey2) >= 1;
    const bool pieces = GachaItemCount(kGachaKeyPiece) >= 10;
    EnableControl(m_ids.gold, gold);
    EnableControl(m_ids.silver, silver);
    EnableControl(m_ids.bronze, bronze);
    EnableControl(m_ids.piece, pieces);
    // With no usable key at all there is nothing to choose, so the screen gives way to the one for
    // a missing key.
    if (!gold && !silver && !bronze && !pieces) SetState(8);
}

void CGachaMachine::PlayEffect(const char* name) const {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(name), 0, 0);
}

void CGachaMachine::OnEvent(SI32 event, SI32 id) {
    if (event != 0) return;
    const sIds& i = m_ids;
    // Id 0 closes the dialog too. The test has to come first, since 0 also stands for the controls
    // that the second machine lacks.
    if (id == 0 || id == i.close) {
        DeleteDialog();
    } else if (id == i.start) {
        if (!m_bSecond) {
            SetState(2);
        } else {
            // There is only one kind of key here, so it is set without asking and state 2 is
            // skipped. Without a key the click changes nothing.
            m_siKeyKind = GACHAKEY_GACHA2;
            if (GachaHasKey(m_siKeyKind)) SetState(3);
        }
    } else if (id == i.mall || id == i.buykey) {
        DeleteDialog();
        // A free function that uses nothing of this dialog, so it can follow DeleteDialog.
        OpenGachaKeyShop();
    } else if (id == i.onemore) {
        // Plays again with the kind used last, without going through the key choice.
        SetState(GachaHasKey(m_siKeyKind) ? 3 : 8);
    } else if (id == i.top || (i.keyClose && id == i.keyClose)) {
        SetState(1);
    } else if (id >= i.box1 && id < i.box1 + 5) {
        // The five box ids must follow one another from box1, here and in ApplyControls and
        // MonsterStep. Which box was clicked is not stored or sent; any of them starts the same
        // roll.
        if (GachaHasKey(m_siKeyKind)) {
            PlayEffect("SOUND_EFFECT_GACHA_OPEN_BOX");
            SetState(5);
        } else {
            SetState(8);
        }
    } else if (m_bSecond) {
        // The branches below choose among the first machine's keys. Ending here keeps the second
        // machine's key kind at GACHAKEY_GACHA2.
        return;
    } else if (id == i.gold) {
        // The count is read again at the click, because the button was enabled from the counts at
        // the time the screen opened.
        if (GachaItemCount(kGachaGoldKey) >= 1) m_siKeyKind = GACHAKEY_GOLD;
    } else if (id == i.silver) {
        if (GachaItemCount(kGachaSilverKey) >= 1) m_siKeyKind = GACHAKEY_SILVER;
    } else if (id == i.piece) {
        if (GachaItemCount(kGachaKeyPiece) >= 10) m_siKeyKind = GACHAKEY_PIECE;
    } else if (id == i.bronze) {
        if (GachaItemCount(kGachaBronzeKey) >= 1 || GachaItemCount(kGachaBronzeKey2) >= 1)
            m_siKeyKind = GACHAKEY_BRONZE;
    } else if (id == i.confirm) {
        // Before any key was picked the kind is 0, which GachaHasKey refuses, so confirm then does
        // nothing.
        if (GachaHasKey(m_siKeyKind)) SetState(3);
    }
}

// Copies the counts from the inventory for DigitDraws, whose rows use the same order. The cap fits
// the three digits of a row.
void CGachaMachine::RefreshKeyCounts() {
    auto capped = [](SI32 n) { return std::min(n, SI32(999)); };
    if (m_bSecond) {
        m_siKeyCount[0] = capped(GachaItemCount(kGacha2Key));
        return;
    }
    m_siKeyCount[0] = capped(GachaItemCount(kGachaGoldKey));
    m_siKeyCount[1] = capped(GachaItemCount(kGachaSilverKey));
    // Both bronze items are added before the cap: 600 and 500 show as 999.
    m_siKeyCount[2] = capped(GachaItemCount(kGachaBronzeKey) + GachaItemCount(kGachaBronzeKey2));
    m_siKeyCount[3] = capped(GachaItemCount(kGachaKeyPiece));
}

// The tick goes up before the step runs, so the first step after SetState sees tick 1. The key
// counts are refreshed in every state, which keeps the digits current after a roll or a purchase.
void CGachaMachine::Action() {
    ++m_siTick;
    RefreshKeyCounts();
    if (m_siState == 3) MonsterStep();
    else if (m_siState == 5) RollStep();
}

// Leads the monster over the boxes, three ticks for each. Ticks 1 to 3 are a pause before the run
// and 19 to 21 one after it; at 22 state 4 leaves the five boxes for the player to click.
void CGachaMachine::MonsterStep() {
    const SI32 t = m_siTick;
    if (t >= 22) {
        m_bMonster = false;
        SetState(4);
        return;
    }
    m_bMonster = t >= 4 && t <= 18;
    if (!m_bMonster) return;
    // Ticks 4 to 6 give box 0, 7 to 9 box 1 and 16 to 18 box 4. The limits on the tick above keep
    // the result within the five ids.
    const SI32 box = (t - 4) / 3;
    const SI16 id = static_cast<SI16>(m_ids.box1 + box);
    ShowControl(id, true);
    if (const CControllerObj* control = GetControl(id)) {
        m_siMonsterX = control->m_siX;
        // Half the sprite's height is taken off, so the monster's middle lies at the top edge of
        // the box.
        m_siMonsterY = control->m_siY - m_sprMonster.GetYSize() / 2;
    }
    // The sound plays on the first tick at each box: 4, 7, 10, 13 and 16.
    if ((t - 4) % 3 == 0) PlayEffect("SOUND_EFFECT_GACHA_MOVE_MONSTER");
}

// Sends the roll once and then waits for SetResult, which leaves state 5 and so ends the wait. If
// no answer has come by tick 101, the dialog closes.
void CGachaMachine::RollStep() {
    if (m_siTick > kRollTimeoutTicks) {
        DeleteDialog();
        return;
    }
    // The exact comparison makes the request go out a single time per stay in state 5. The ticks
    // before it let the opened box be seen.
    if (m_siTick != 5) return;
    // The key may have left the inventory since the box was clicked, so it is checked once more
    // before sending.
    if (!GachaHasKey(m_siKeyKind)) {
        SetState(8);
        return;
    }
    const SI32 kind = m_siKeyKind;
    if (ClientLogic())
        DialogHost().SendBody(m_bSecond ? GAMEMSG_REQUEST_GACHA2_BUY : GAMEMSG_REQUEST_GACHA_BUY, sRequest_GachaBuy{kind});
}

// Turns the counts into sprite places, 22 pixels from digit to digit. A bronze count of 407 gives
// (148, 382, 34), (170, 382, 30) and (192, 382, 37).
std::vector<std::array<SI32, 3>> CGachaMachine::DigitDraws() const {
    static constexpr SI32 kRows[4][2] = {{282, 0}, {332, 20}, {382, 30}, {490, 10}};  // y, frame set
    std::vector<std::array<SI32, 3>> out;
    // The second machine fills only count 0, so it draws only the first row.
    for (SI32 k = 0; k < (m_bSecond ? 1 : 4); ++k) {
        const std::array<SI32, 3> frames = GachaDigitFrames(m_siKeyCount[k], kRows[k][1]);
        for (SI32 d = 0; d < 3; ++d) out.push_back({148 + 22 * d, kRows[k][0], frames[d]});
    }
    return out;
}

// Draws nothing for a unique of 0 or less or for an item without a picture, so callers need not
// check the item first.
void CGachaMachine::DrawItemImage(SI32 unique, SI32 x, SI32 y) const {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = Items();
    SI32 file = 0, frame = 0;
    if (!c || !MallHost().GetGlobalImage() || !items || unique <= 0 || !items->GetItemGImgNum(unique, file, frame)) return;
    if (CSprFile* image = MallHost().GetGlobalImage()->GetImage(file)) g_Graphics.PutSpr(image, x, y, frame, false);
}

const char* CGachaMachine::ItemName(SI32 unique) const {
    const cltItemManager* items = Items();
    return items && unique > 0 ? items->GetName(unique) : nullptr;
}

// Paints the parts that lie behind the texts. The order counts: the gauge's frame goes over its
// slices, and the prize picture over its panel.
void CGachaMachine::DrawBack(SI16 x, SI16 y) {
    if (!IsShown()) return;
    const SI32 ox = x + m_siX, oy = y + m_siY;
    for (const auto& d : DigitDraws())
        if (m_sprDigits.IsLoaded()) g_Graphics.PutSpr(&m_sprDigits, ox + d[0], oy + d[1], d[2], false);
    DrawGachaGauge(m_sprGauge, ox, oy, m_uiCounter);
    if (m_sprGaugeFrame.IsLoaded()) g_Graphics.PutSpr(&m_sprGaugeFrame, ox + 243, oy + 231, 0, false);
    auto put = [&](CSprFile& spr, SI32 frame) {
        if (spr.IsLoaded()) g_Graphics.PutSpr(&spr, ox + 318, oy + 192, frame, false);
    };
    switch (m_siState) {
        case 1:
            for (SI32 i = 0; i < kGachaLineup; ++i)
                if (m_clLineup[i].siUnique != 0)
                    DrawItemImage(m_clLineup[i].siUnique, ox + m_siLineupPos[i][0], oy + m_siLineupPos[i][1]);
            break;
        case 3:
        // States 3 and 4 share the closed boxes, so the picture does not change when the monster's
        // run ends.
        case 4: put(m_sprBoxes, 0); break;
        case 5: put(m_sprBoxes, 1); break;
        case 6:
        case 7:
            put(m_sprPanel, m_siState == 7 ? 1 : 0);
            DrawItemImage(m_clPrize.siUnique, ox + 630, oy + 371);
            break;
        case 8:
            // The second machine has a single key to name, so it shows that key's picture on the
            // plain panel where the prize would be.
            if (m_bSecond) {
                put(m_sprPanel, 0);
                DrawItemImage(kGacha2Key, ox + 630, oy + 371);
            } else {
                put(m_sprPanel, 2);
            }
            break;
        default: break;
    }
}

// Builds the texts for the current state, relative to the window. In state 1 it also writes the
// explanation box, so calling it changes a control.
std::vector<sGachaText> CGachaMachine::FrontTexts() {
    std::vector<sGachaText> out;
    auto name = [this](SI32 unique) {
        const char* n = ItemName(unique);
        return std::string(n ? n : "");
    };
    // The bottom edge also tells which screen asks: 524 is the key choice, 482 the screen for a
    // missing key.
    auto keyNames = [&](SI32 top, SI32 bottom) {
        if (m_bSecond) {
            Plain(out, name(kGacha2Key), Rect(613, 430, 688, 482), kDark, kWrapped);
            return;
        }
        const SI32 uniques[4] = {kGachaGoldKey, kGachaSilverKey, kGachaBronzeKey, kGachaKeyPiece};
        const SI32 lefts[4] = {470, 555, 655, 745};
        for (SI32 k = 0; k < 4; ++k) {
            const SI32 b = k == 3 && bottom == 524 ? 504 : bottom;  // the pieces' name is shorter on the choice
            Plain(out, name(uniques[k]), Rect(lefts[k], top, lefts[k] + 75, b), kDark, kWrapped);
        }
    };
    switch (m_siState) {
        case 1: {
            AddOutlinedText(out, Txt(7022), Rect(463, 260, 685, 297), kWhite, kBlue, true);
            Plain(out, Txt(7025), Rect(426, 338, 506, 362), kWhite);
            // Entry 0 is the rare prize. It has its own label, and its name goes into the
            // explanation's mark.
            if (m_clLineup[0].siUnique > 0) {
                Plain(out, name(m_clLineup[0].siUnique), Rect(426, 428, 504, 459), kWhite, kWrapped);
                const std::string explain =
                    Replaced(Txt(m_bSecond ? 9723 : 7017), "#gacharareitemname#", name(m_clLineup[0].siUnique).c_str());
                if (auto* box = Get<CEditBox>(m_ids.explain))
                    box->SetText(explain.c_str(), static_cast<UI32>(InterfaceRGB(255, 255, 255)));
            }
            for (SI32 i = 1; i < kGachaLineup; ++i) {
                const char* n = ItemName(m_clLineup[i].siUnique);
                if (m_clLineup[i].siUnique <= 0 || !n) continue;
                const SI32 px = m_siLineupPos[i][0], py = m_siLineupPos[i][1];
                // The name sits below the picture, 75 wide and 32 high. The entry at (634, 319)
                // gets the rectangle (617, 367, 692, 399).
                Plain(out, n, Rect(px - 17, py + 48, px + 58, py + 80), kDark, kWrapped);
            }
            break;
        }
        case 2:
            AddOutlinedText(out, Txt(7078), Rect(453, 260, 725, 317), kWhite, kBlue, true);
            AddOutlinedText(out, Txt(7079), Rect(520, 377, 761, 410), kBlue, kWhite, false);
            keyNames(472, 524);
            break;
        case 6:
        case 7:
            AddOutlinedText(out, Txt(7023), Rect(463, 260, 685, 297), kWhite, kBlue, true);
            // The rare prize gets the same label, 7025, that stands over entry 0 in the lineup.
            AddOutlinedText(out, Txt(m_siState == 7 ? 7025 : 7026), Rect(550, 337, 751, 370), kBlue, kWhite, false);
            Plain(out, name(m_clPrize.siUnique),
                  m_siState == 7 ? Rect(608, 429, 693, 461) : Rect(593, 429, 708, 461), kDark, kWrapped);
            break;
        case 8:
            AddOutlinedText(out, Txt(7024), Rect(463, 260, 685, 297), kWhite, kBlue, true);
            AddOutlinedText(out, Txt(7028), Rect(550, 337, 751, 370), kBlue, kWhite, false);
            keyNames(430, 482);
            break;
        default: break;
    }
    return out;
}

// State 3 draws just the monster, states 4 and 5 nothing, and the others write their texts
// straight onto the back buffer.
void CGachaMachine::DrawFront(SI16 x, SI16 y) {
    if (!IsShown()) return;
    const SI32 ox = x + m_siX, oy = y + m_siY;
    if (m_siState == 3) {
        if (!m_bMonster || !m_sprMonster.IsLoaded()) return;
        SI32& draws = g_siMonsterDraws[m_bSecond ? 1 : 0];
        SI32& frame = g_siMonsterFrame[m_bSecond ? 1 : 0];
        // Every fifth draw moves the animation on by one frame and wraps after the last. It counts
        // draws and not ticks, so its pace follows the drawing rate.
        if (draws == 4) {
            draws = 0;
            if (++frame >= m_sprMonster.GetFrameNum()) frame = 0;
        } else {
            ++draws;
        }
        g_Graphics.PutSpr(&m_sprMonster, ox + m_siMonsterX, oy + m_siMonsterY, frame, false);
        return;
    }
    if (m_siState == 4 || m_siState == 5) return;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    // The texts are built before the buffer is checked, so the explanation box is filled even when
    // there is no back buffer.
    const std::vector<sGachaText> texts = FrontTexts();
    if (!back) return;
    platform::TextCanvas canvas(TextSurfaceOf(*back));
    DrawGachaTexts(canvas, texts, ox, oy);
}

// ---- the two machines ----

const sMallLayout& CNGachaDlg::Layout() {
    // The base class keeps a reference to this layout, so it has to be static and outlive every
    // machine.
    static const sMallLayout layout{
        "Ninterface/Data/NGachaDlg/DLG_NGachaDlg.ddf",
        "dialog_Gacha",
        {{"button", "button_close", 752},          {"button", "button_gamestart", 753},
         {"button", "button_ItemMall", 754},       {"button", "button_Onemore", 755},
         {"button", "button_top", 756},            {"button", "button_box1", 757},
         {"button", "button_box2", 758},           {"button", "button_box3", 759},
         {"button", "button_box4", 760},           {"button", "button_box5", 761},
         {"button", "button_buykey", 762},         {"editbox", "editbox_Explain", 763},
         {"imagestatic", "imagestatic_NONAME1", 764}, {"button", "button_choosegoldkey", 765},
         {"button", "button_choosesilverkey", 766}, {"button", "button_choosechoosekeypiece", 767},
         {"button", "button_choosebronzekey", 768}, {"button", "button_NONAME1", 769},
         {"editbox", "editbox_topnotice", 770},    {"button", "button_choosekeyclose", 771}}};
    return layout;
}
const CGachaMachine::sIds& CNGachaDlg::IdTable() {
    // The values are matched to sIds by position alone and must agree with the ids in Layout. A
    // field added in the middle of sIds shifts everything after it in both tables.
    static const sIds ids{752, 753, 754, 755, 756, 757, 762, 763, 764, 770, 771, 765, 766, 767, 768, 769};
    return ids;
}
CNGachaDlg::CNGachaDlg() : CGachaMachine(kIndex, Layout(), IdTable(), false) {}

const sMallLayout& CNGacha2Dlg::Layout() {
    static const sMallLayout layout{
        "Ninterface/Data/NGacha2Dlg/DLG_NGacha2Dlg.ddf",
        "dialog_Gacha2",
        {{"button", "button_close", 772},          {"button", "button_gamestart", 773},
         {"button", "button_ItemMall", 774},       {"button", "button_Onemore", 775},
         {"button", "button_top", 776},            {"button", "button_box1", 777},
         {"button", "button_box2", 778},           {"button", "button_box3", 779},
         {"button", "button_box4", 780},           {"button", "button_box5", 781},
         {"button", "button_buykey", 782},         {"editbox", "editbox_Explain", 783},
         {"imagestatic", "imagestatic_NONAME1", 784}, {"button", "button_choosegoldkey", 785},
         {"button", "button_NONAME1", 786},        {"editbox", "editbox_topnotice", 787},
         {"button", "button_choosekeyclose", 788}}};
    return layout;
}
const CGachaMachine::sIds& CNGacha2Dlg::IdTable() {
    // The three zeros are the silver, piece and bronze buttons, which this machine does not have.
    static const sIds ids{772, 773, 774, 775, 776, 777, 782, 783, 784, 787, 788, 785, 0, 0, 0, 786};
    return ids;
}
// The flag passed as true selects all that differs in the base class: one key kind and one digit
// row, no key choice, the second machine's own requests, and the texts 9722 and 9723 in place of
// 7016 and 7017.
CNGacha2Dlg::CNGacha2Dlg() : CGachaMachine(kIndex, Layout(), IdTable(), true) {}
