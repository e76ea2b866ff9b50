/*
 * Shows the player's buffs and lasting effects as a packed block of icons. Create makes one hidden
 * icon for each sprite frame up to a limit, and each Action pass walks the icons in rising order,
 * decides from the character's buffs, flags and event objects which are shown, and renews some
 * tooltips. Place gives each shown icon the next free cell by counting m_siPlaced, so the order of
 * the calls in Action is the order on the screen. A pass can end early while the roulette turns.
 */
#include "dialogs/menus/panels/CNBuffPanelDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/PanelFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltSetItemStepInfo.h"
#include "platform/CodePage.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"
#include "common/records/DialogIndexQuest.h"

namespace {
constexpr SI32 kToolTipSwitch = 11, kSetBonusSwitch = 153;
constexpr SI32 kRouletteType = 1;
constexpr SI32 kStatusFlagIcon2 = 0x400;  // the character's status flag that also shows icon 2
constexpr SI32 kStatusKindIcon11 = 12;    // the status kind of message 231 whose byte shows icon 11
constexpr UI8 kToolTipStyle = 1;

// The fixed tooltips by icon (0: none).
SI32 FixedToolTip(SI32 i) {
    if (i == 0) return 7518;
    // Icons 1 to 13 have consecutive texts, 7519 to 7531.
    if (i >= 1 && i <= 13) return 7519 + i - 1;
    switch (i) {
        case 14: return 7563;
        case 15: return 7564;
        case 16: return 7565;
        case 17: return 7187;
        case 18: return 8676;
        case 19: return 7736;
        case 20: return 7736;
        case 21: return 7939;
        case 22: return 7960;
        case 29: return 8516;
        case 30: return 9553;
        case 31: return 8676;
        default: return 0;
    }
}

// Gives 0 when the client, the table or the name is missing, so callers have to treat 0 as no
// kind.
SI32 EventKind(const char* name) {
    cltCommonLogic* client = ClientLogic();
    const cltNameValueTable* names = client ? MainManager<cltNameValueTable>(client) : nullptr;
    SI32 value = 0;
    return names && names->Find(name, &value) ? value : 0;
}
// The texts of the set bonus fields, in field order (9648 is not used).
constexpr SI32 kSetBonusTexts[] = {9634, 9635, 9636, 9637, 9638, 9639, 9640, 9641, 9642, 9643,
                                   9644, 9645, 9646, 9649, 9650, 9651, 9652, 9653, 9654, 9655,
                                   9656, 9657, 9658, 9647, 9659, 9660, 9661, 9662};
constexpr size_t kSetBonusLine = 32;  // 31 characters and the end
}  // namespace

// The array holds two pairs of set number and grade. The text is emptied before the first lookup,
// so after a false result the caller has an empty string and not old content.
bool CNBuffPanelDlg::MakeSetBonusText(const SI16 (&sets)[4], char* text, size_t size) {
    if (!text || size == 0) return false;
    text[0] = '\0';
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const cltSetItemStepInfo* table = items ? items->pclSetItemStepInfo : nullptr;
    if (!table) return false;
    const sSetItemStep* records[2] = {};
    for (SI32 slot = 0; slot < 2; ++slot) {
        const SI32 set = sets[2 * slot];
        // A grade of 0 counts as the first step. Both pairs have to be in range: one bad set gives
        // false even if the other is good.
        const SI32 grade = sets[2 * slot + 1] == 0 ? SETITEM_FIRST_STEP : sets[2 * slot + 1];
        if (set < 1 || set > MAX_SETITEM_NUMBER || grade < SETITEM_FIRST_STEP || grade > SETITEM_LAST_STEP) return false;
        // Records lie four to a set, so set 3 at its first step is record 12 and at the next grade
        // record 13.
        records[slot] = &table->GetRecord(4 * set + grade - SETITEM_FIRST_STEP);
    }
    std::string whole;
    SI32 field = 0;
    for (SI32 textNumber : kSetBonusTexts) {
        const SI32 a = records[0]->siValue[field], b = records[1]->siValue[field];
        // Advanced before the skip below, so that the field stays in step with its text number
        // even when a line is left out.
        ++field;
        if (a <= 0 && b <= 0) continue;
        std::string line = GetTxtFromMgr(textNumber);
        // Added in 64 bits. Values of 5 and 3 put 8 in the line, and a negative value in one set
        // lowers the sum.
        const std::string sum = std::to_string(static_cast<SI64>(a) + b);
        // The search goes on behind the inserted number, so each marker is replaced once and the
        // loop ends.
        for (size_t at = line.find("#N#"); at != std::string::npos; at = line.find("#N#", at + sum.size()))
            line.replace(at, 3, sum);
        char cut[kSetBonusLine];
        platform::CopyText(cut, sizeof cut, line.c_str());
        if (!whole.empty()) whole += "\r\n";
        whole += cut;
    }
    // The result is held to 512 bytes even if the caller's buffer is larger.
    platform::CopyText(text, size < 512 ? size : 512, whole.c_str());
    return true;
}

CNBuffPanelDlg::CNBuffPanelDlg() = default;

CNBuffPanelDlg::~CNBuffPanelDlg() {
    m_clIcons.clear();
    if (m_clSpr.IsLoaded()) g_Graphics.FreeSpr(&m_clSpr);
}

const char* CNBuffPanelDlg::GetToolTip(SI32 i) const {
    return i >= 0 && i < static_cast<SI32>(m_clTips.size()) ? m_clTips[static_cast<size_t>(i)].c_str() : "";
}

void CNBuffPanelDlg::SetTip(SI32 i, const char* text) {
    CImageStatic* icon = GetIcon(i);
    // Icons and tips have the same count after Create, so a valid icon also proves the index into
    // m_clTips.
    if (!icon || !text) return;
    icon->SetToolTip(text, kToolTipStyle);
    m_clTips[static_cast<size_t>(i)] = text;
}

CImageStatic* CNBuffPanelDlg::GetIcon(SI32 i) const {
    return i >= 0 && i < static_cast<SI32>(m_clIcons.size()) ? m_clIcons[static_cast<size_t>(i)].get() : nullptr;
}

void CNBuffPanelDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* client = ClientLogic();
    g_Graphics.LoadSpr("GIMG\\BufImage.SPR", &m_clSpr);
    // The sprite's frame size becomes the size of the panel and of each icon, so the sprite has to
    // be loaded before the dialog is created.
    m_siIconWidth = static_cast<SI16>(m_clSpr.GetXSize());
    m_siIconHeight = static_cast<SI16>(m_clSpr.GetYSize());
    m_siIconCount = m_clSpr.GetFrameNum();
    const bool wide = client && DialogHost().IsFullScreen();
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, static_cast<SI16>(wide ? 732 : 680), 40,
                 m_siIconWidth, m_siIconHeight, false, true, false, 0);
    m_bKeepPixels = true;  // drawn every frame, mostly unchanged
    // Icons past the sprite's frame count or kMaxIcons are never made. GetIcon returns null for
    // them, and Place and SetTip then do nothing.
    const SI32 icons = m_siIconCount < kMaxIcons ? m_siIconCount : kMaxIcons;
    for (SI32 i = 0; i < icons; ++i) {
        auto icon = std::make_unique<CImageStatic>(this);
        icon->Create(kIconId, "GIMG/BUFIMAGE.SPR", static_cast<SI16>(i), false, 0, 0, 0, m_siIconWidth, m_siIconHeight,
                     m_siIconWidth, m_siIconHeight);
        icon->Show(false);
        m_clIcons.push_back(std::move(icon));
    }
    // Sized before the first SetTip, which writes by index.
    m_clTips.assign(m_clIcons.size(), std::string());
    if (client && client->IsCountrySwitch(kToolTipSwitch))
        for (SI32 i = 0; i < icons; ++i)
            if (const SI32 text = FixedToolTip(i)) SetTip(i, GetTxtFromMgr(text));
    SetTopMost(true);
    m_uiActionInterval = 3000;
    m_bActionTimer = true;
}

void CNBuffPanelDlg::Place(SI32 i, bool show) {
    CImageStatic* icon = GetIcon(i);
    // An icon that does not exist takes no cell, so no gap appears in the row.
    if (!icon) return;
    if (!show) {
        icon->Show(false);
        return;
    }
    // a row that would run past its width starts again at the origin one icon lower
    const SI32 perRow = m_siIconWidth > 0 ? kRowWidth / m_siIconWidth + 1 : 1;
    // With icons 32 pixels wide a row holds 340 / 32 + 1 = 11. The third shown icon (m_siPlaced 2)
    // stands at x -64, and the twelfth (m_siPlaced 11) at x 0, one icon height lower.
    const SI32 column = m_siPlaced % perRow, row = m_siPlaced / perRow;
    icon->SetPos(static_cast<SI16>(-column * m_siIconWidth), static_cast<SI16>(row * m_siIconHeight));
    icon->Show(true);
    ++m_siPlaced;
    m_bLayoutDone = true;
}

void CNBuffPanelDlg::ToolTip(SI32 i, SI32 text, SI32 power) {
    char tip[256];
    // If the text cannot be formatted the icon keeps the tip it had.
    if (GetIcon(i) && FormatDataText(tip, sizeof tip, GetTxtFromMgr(text), {power})) SetTip(i, tip);
}

void CNBuffPanelDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    cltCharClient* me = panels::OwnChar();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!client || !person) return;
    const cltBufInfo& buf = person->clBI.clBufInfo;
    // Each pass lays the icons out again from the origin, so the rest close up when a buff ends.
    m_siPlaced = 0;
    auto* roulette = DialogHost().GetDialogFace<cltBuffRouletteFace>(DLG_BUFFROULETTE);
    // A roulette dialog that does not exist counts as not running.
    const bool rouletteRuns = roulette && roulette->IsRunning();
    // An R icon stops the pass while the roulette turns and its buff came from it.
    auto paused = [&](SI32 kind) {
        const stBuf* b = rouletteRuns ? buf.GetBuf(kind) : nullptr;
        return b && b->siType == kRouletteType;
    };
    auto eventObject = [&](const char* name) {
        const SI32 kind = EventKind(name);
        // 0 is the answer for an unknown name, and it must not match a slot that holds 0.
        if (kind == 0) return false;
        for (SI32 slot : me->siEventKind)
            if (slot == kind) return true;
        return false;
    };

    // icons 0 to 12: buffs 1 to 11 and 13 with the character's flags
    for (SI32 i = 0; i <= 12; ++i) {
        // Icon 0 stands for buff 1 and so on up to icon 10 for buff 11; icon 11 goes with kind 12
        // and icon 12 with kind 13.
        const SI32 kind = i == 11 ? 12 : i + 1;
        // Returning here leaves this icon and all later ones as the previous pass set them.
        if (paused(kind)) return;
        bool show = buf.IsHave(kind);
        if (i == 2) show = show || (me->clStatus.siStatus & kStatusFlagIcon2) != 0;
        if (i == 3) show = show || buf.IsHave(18);
        // Replaces the buff test: icon 11 follows the status byte alone, and kind 12 matters only
        // for the roulette check.
        if (i == 11) show = me->uiStatusByte[kStatusKindIcon11] != 0;
        Place(i, show);
        if (i == 3 && buf.GetPower(4) == 20)
            SetTip(3, GetTxtFromMgr(7574));
    }
    // no record names the person's flag byte that icon 13 shows
    NotBuilt("cltPersonInfo buff-panel flag byte field (missing)");
    Place(13, false);
    Place(14, buf.IsHave(14));
    for (SI32 i = 15; i <= 17; ++i) {
        if (paused(i)) return;
        Place(i, buf.IsHave(i));
    }
    const SI32 ownId = me->GetId();
    // The event object counts only for a character with an id from 1 to 2999, while buff 19 shows
    // the icon for any id.
    Place(18, buf.IsHave(19) || (eventObject("KIND_ROULETTESTATUE") && ownId >= 1 && ownId <= 2999));
    Place(19, eventObject("KIND_KADOMACH"));
    Place(20, false);
    Place(21, eventObject("KIND_HINADOLL"));
    if (paused(20)) return;
    Place(22, buf.IsHave(20));
    for (SI32 i = 23; i <= 27; ++i) {
        // Icons 23 to 27 stand for buffs 21 to 25 with texts 8473 to 8477. Buff 28 shows all five
        // at once.
        const SI32 kind = 21 + (i - 23);
        if (paused(kind)) return;
        Place(i, buf.IsHave(kind) || buf.IsHave(28));
        ToolTip(i, 8473 + (i - 23), buf.GetPower(kind));
    }
    if (paused(26)) return;
    Place(28, buf.IsHave(26));
    // The tip shows the power on top of 100, so a power of 20 reads as 120.
    ToolTip(28, 8541, buf.GetPower(26) + 100);
    Place(29, buf.IsHave(27));
    Place(30, buf.IsHave(29));
    ToolTip(30, 9573, buf.GetPower(29));
    Place(31, eventObject("KIND_NEWYEARTREE"));
    Place(32, buf.IsHave(32));
    ToolTip(32, 9553, buf.GetPower(32));
    Place(33, buf.IsHave(31));
    SetTip(33, GetTxtFromMgr(9564));
    const bool setBonus = client->IsCountrySwitch(kSetBonusSwitch) && me->siSetItem[0] > 0;
    Place(34, setBonus);
    char setText[512];
    // The icon depends on the first set alone, but the text needs both pairs to have records;
    // without a text the last tip stays.
    if (setBonus && MakeSetBonusText(me->siSetItem, setText, sizeof setText)) SetTip(34, setText);
    Place(35, false);
    Place(36, buf.IsHave(33));
    ToolTip(36, 9889, buf.GetPower(33));

    // Has to follow the loop over icons 23 to 27, which writes each buff's own power. Here the
    // power of buff 28 is added: 10 from it and 5 from buff 21 make 15 on icon 23.
    if (client->IsCountrySwitch(kToolTipSwitch) && buf.IsHave(28)) {
        const SI32 bonus = buf.GetPower(28);
        for (SI32 i = 23; i <= 27; ++i) ToolTip(i, 8473 + (i - 23), bonus + buf.GetPower(21 + (i - 23)));
    }
}
