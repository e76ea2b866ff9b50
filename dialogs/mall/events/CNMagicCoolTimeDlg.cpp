/*
 * Refreshes a small display of the current magic and the timed blessings on a 500 ms action timer.
 * Create builds the controls and hides them; after that Action reads the player's state on each
 * tick and shows, hides or changes them. The current magic's cool-down is measured from the moment
 * SetCoolTime is called, while a blessing's time left and sweep come from the start time in its
 * own entry. Times are differences of a wrapping 32-bit millisecond clock.
 */
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"

#include <cstdio>
#include <cstdlib>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltMagicManager.h"
#include "interface/CStaticText.h"

namespace {

constexpr char kStrokeFile[] = "interface/magicmgrdlg/Magicstroke.SPR";
constexpr char kIconFile[] = "interface/magicmgrdlg/magicicon.spr";
constexpr char kSweepFile[] = "interface/magicmgrdlg/MagicCoolTime.SPR";
constexpr UI32 kFormatRight = 34;  // one line, right-aligned

// Null when the client, the character manager or a valid player character is absent, so callers
// need just one test.
cltCharClient* Player(cltCommonLogic* client) {
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

const cltMagicManager* Magics(cltCommonLogic* client) { return client ? MainManager<cltMagicManager>(client) : nullptr; }

UI32 Now(cltCommonLogic* client) { return client ? client->CurrentClock : 0; }

// The distance of two wrapping millisecond clocks.
UI32 ClockDistance(UI32 a, UI32 b) {
    // Unsigned subtraction survives the wrap: 10 - 0xFFFFFFF6 gives 20. A difference above half
    // the range means that b is ahead of a, and negating it gives the same distance the other way
    // round.
    const UI32 d = a - b;
    return d > 0x80000000u ? 0u - d : d;
}

}  // namespace

const sMallLayout& CNMagicCoolTimeDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NMagicCoolTimeDlg/DLG_NMagicCoolTime.ddf",
                                    "dialog_magiccooltime",
                                    {{"statictext", "statictext_remaintime1", ID_REMAIN1},
                                     {"statictext", "statictext_remaintime2", ID_REMAIN2},
                                     {"statictext", "statictext_remaintime1Shadow", ID_REMAIN1_SHADOW},
                                     {"statictext", "statictext_remaintime2Shadow", ID_REMAIN2_SHADOW},
                                     {"statictext", "statictext_activeBack", ID_ACTIVE_BACK},
                                     {"statictext", "statictext_buf1Back", ID_BUF1_BACK},
                                     {"statictext", "statictext_buf2Back", ID_BUF2_BACK},
                                     {"statictext", "statictext_active", ID_ACTIVE},
                                     {"statictext", "statictext_buf1", ID_BUF1},
                                     {"statictext", "statictext_buf2", ID_BUF2},
                                     {"statictext", "statictext_activeCooltime", ID_ACTIVE_COOL},
                                     {"statictext", "statictext_buf1Cooltime", ID_BUF1_COOL},
                                     {"statictext", "statictext_buf2Cooltime", ID_BUF2_COOL}}};
    return layout;
}

void CNMagicCoolTimeDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    // Set before Build, so the next call deletes the dialog even if this Build fails.
    m_bBuilt = true;
    if (!Build(kIndex, Layout(), false)) return;
    // Relies on ids 0 to 3 being consecutive: 0 and 1 are the white texts, 2 and 3 their black
    // shadows.
    for (SI16 id = ID_REMAIN1; id <= ID_REMAIN2_SHADOW; ++id) {
        if (CControllerObj* c = GetControl(id)) {
            c->m_uiTextColor = id <= ID_REMAIN2 ? InterfaceRGB(255, 255, 255) : InterfaceRGB(0, 0, 0);
            c->m_uiTextFormat = kFormatRight;
            c->m_siFontWeight = 700;
        }
    }
    struct sImage {
        SI16 id;
        const char* file;
        SI16 frame;
        SI16 drawMode;
    };
    static constexpr sImage kImages[] = {
        {ID_ACTIVE_BACK, kStrokeFile, 0, 1}, {ID_BUF1_BACK, kStrokeFile, 1, 1}, {ID_BUF2_BACK, kStrokeFile, 1, 1},
        {ID_ACTIVE, kIconFile, 0, 2},        {ID_BUF1, kIconFile, 0, 1},        {ID_BUF2, kIconFile, 0, 1},
        {ID_ACTIVE_COOL, kSweepFile, 0, 0},  {ID_BUF1_COOL, kSweepFile, 0, 0},  {ID_BUF2_COOL, kSweepFile, 0, 0}};
    for (const sImage& image : kImages) {
        CControllerObj* c = GetControl(image.id);
        if (!c) continue;
        SetControlFileName(c, image.file);
        c->m_siImageFrame = image.frame;
        c->m_bFrameFlag = false;  // one frame, not a sliced strip
        c->m_siDrawMode = image.drawMode;
        if (image.drawMode == 1) c->m_siAlphaLevel = 10;
    }
    // Everything starts hidden, ids 0 to 12, until the first Action decides what to show.
    for (SI16 id = ID_REMAIN1; id <= ID_BUF2_COOL; ++id) ShowControl(id, false);
    if (cltCommonLogic* client = ClientLogic()) {
        // This needs the real size, so it must run before width and height are set to 0 below. A
        // 200 pixel wide dialog on a 1024 pixel screen lands at x = 1024 - 200 - 10 = 814.
        m_siX = ToSI16(client->GetScreenXSize() - m_siWidth - 10);
        m_siY = ToSI16(DialogHost().GetScreenYSize() - m_siHeight - 60);
    }
    // nothing of the dialog itself takes the mouse
    m_siWidth = 0;
    m_siHeight = 0;
    m_uiActionInterval = kTick;
    m_bActionTimer = true;
}

// A new call restarts the sweep from the beginning; a length of 0 switches it off, since
// UpdateCurrent asks for more than 0.
void CNMagicCoolTimeDlg::SetCoolTime(UI32 ms) {
    m_uiCoolTime = ms;
    m_uiCoolStart = Now(ClientLogic());
}

void CNMagicCoolTimeDlg::Action() {
    if (!Player(ClientLogic())) return;
    UpdateCurrent();
    UpdateBuffs();
}

// 1500 of 3000 ms gives frame 12, 3000 gives 24 and 3001 gives -1. A length of 0 also returns -1,
// which avoids the division. The product is 64 bits wide because elapsed * 24 would overflow 32
// bits after about two days.
SI32 CNMagicCoolTimeDlg::SweepFrame(UI32 elapsed, UI32 length) {
    if (length == 0 || elapsed > length) return -1;
    return static_cast<SI32>(static_cast<UI64>(elapsed) * kSweepFrames / length);
}

// 125000 ms becomes 02 : 05. Fractions of a second are cut off, so 999 ms reads 00 : 00, and from
// 100 minutes on the first number simply grows wider.
void CNMagicCoolTimeDlg::FormatTimeLeft(SI64 ms, char* out, size_t size) {
    if (ms < 0) ms = 0;
    std::snprintf(out, size, "%02d : %02d", static_cast<int>(ms / 60000), static_cast<int>((ms / 1000) % 60));
}

void CNMagicCoolTimeDlg::SetFrame(SI16 id, SI32 frame) {
    if (CControllerObj* c = GetControl(id)) {
        c->m_siImageFrame = ToSI16(frame);
        c->Refresh();
    }
}

SI32 CNMagicCoolTimeDlg::ShownFrame(SI16 id) const {
    const CControllerObj* c = GetControl(id);
    return c && c->IsShown() ? c->m_siImageFrame : -1;
}

// With no current magic the three controls are hidden, but the running cool-down is kept and can
// show again. A magic in the self category hides the sweep in the same way, without clearing the
// time.
void CNMagicCoolTimeDlg::UpdateCurrent() {
    cltCommonLogic* client = ClientLogic();
    const cltCharClient* me = Player(client);
    const SI32 magic = me ? me->GetCurrentMagic() : 0;
    if (magic <= 0) {
        for (SI16 id : {SI16(ID_ACTIVE), SI16(ID_ACTIVE_COOL), SI16(ID_ACTIVE_BACK)}) ShowControl(id, false);
        return;
    }
    const cltMagicManager* magics = Magics(client);
    SetFrame(ID_ACTIVE, magics ? magics->GetMagicType(magic) : 0);
    ShowControl(ID_ACTIVE, true);
    ShowControl(ID_ACTIVE_BACK, true);
    const cltMagicKindRecord* record = magics ? magics->GetMagicKind(magic) : nullptr;
    if (!record) return;
    if (record->uiCategory != MAGIC_CATEGORY_SELF && m_uiCoolTime > 0) {
        const SI32 frame = SweepFrame(ClockDistance(Now(client), m_uiCoolStart), m_uiCoolTime);
        if (frame >= 0) {
            SetFrame(ID_ACTIVE_COOL, frame);
            ShowControl(ID_ACTIVE_COOL, true);
            return;
        }
        // Clearing the length ends the cool-down for good. Otherwise the clock distance, which
        // falls back towards 0 as the clock wraps, would one day make the old cast look recent.
        m_uiCoolTime = 0;
    }
    ShowControl(ID_ACTIVE_COOL, false);
}

void CNMagicCoolTimeDlg::UpdateBuffs() {
    cltCommonLogic* client = ClientLogic();
    const cltCharClient* me = Player(client);
    const cltMagicManager* magics = Magics(client);
    if (!me) return;
    const UI32 now = Now(client);
    for (SI16 k = 0; k < MAX_BLESS_ENTRY; ++k) {
        const cltBlessUnit& unit = me->clBless.clUnit[k];
        // Ids are found by adding k to the first of a pair, so only 0 and 1 fit: k = 2 would turn
        // ID_BUF1 into 10, which is ID_ACTIVE_COOL.
        const SI16 icon = ID_BUF1 + k, sweep = ID_BUF1_COOL + k, text = ID_REMAIN1 + k, shadow = ID_REMAIN1_SHADOW + k,
                   back = ID_BUF1_BACK + k;
        if (unit.siKind <= 0) {
            for (SI16 id : {icon, sweep, text, shadow, back}) ShowControl(id, false);
            SetText(text, "");
            SetText(shadow, "");
            continue;
        }
        // the entry's clock and the client's wrap alike: their difference is the time passed
        const SI64 passed = static_cast<SI32>(now - static_cast<UI32>(unit.siStartTime));
        // A duration of 60000 with 56000 passed leaves 4000, shown as 00 : 04. The value can go
        // below 0 while the entry still has a kind; the text then stays at zero and the icon keeps
        // blinking.
        const SI64 left = static_cast<SI64>(unit.siDurationTime) - passed;
        SetFrame(icon, magics ? magics->GetMagicType(unit.siKind) : 0);
        // The icon's present state drives the blink: a shown icon is hidden and a hidden one
        // shown, so a full blink takes two ticks, or one second.
        const CControllerObj* iconControl = GetControl(icon);
        // under six seconds left the icon blinks at the tick's rate
        ShowControl(icon, !(left / 1000 <= 5 && iconControl && iconControl->IsShown()));
        ShowControl(back, true);
        char time[64];
        FormatTimeLeft(left, time, sizeof time);
        SetText(text, time);
        SetText(shadow, time);
        ShowControl(text, true);
        ShowControl(shadow, true);
        const cltMagicKindRecord* record = magics ? magics->GetMagicKind(unit.siKind) : nullptr;
        SI64 delay = record ? record->siDelay : 0;
        const SI32 reduction = me->clParam.siMagicDelayRate;
        // The rate is a percentage taken off before scaling, in whole numbers: a delay of 25 at
        // rate 10 loses 2, leaving 23 and a length of 1150 ms. A missing record gives 0.
        if (reduction > 0) delay -= delay * reduction / 100;
        const SI64 length = delay * 50;
        const UI32 elapsed = ClockDistance(now, static_cast<UI32>(unit.siStartTime));
        // The length is tested here so that the division below cannot meet a 0, which a rate of
        // 100 would produce.
        if (length < static_cast<SI64>(elapsed) || length <= 0) {
            ShowControl(sweep, false);
        } else {
            // The same scale as SweepFrame, with a 64-bit length: 1000 of 4000 ms gives frame 6.
            SetFrame(sweep, static_cast<SI32>(static_cast<SI64>(elapsed) * kSweepFrames / length));
            ShowControl(sweep, true);
        }
    }
}
