/*
 * Builds the works ministry window from its layout, asks for the current settings and keeps a
 * working copy of them that the buttons edit. The answer fills both pools, the values, the shares
 * and the rate; StepValue and ChangeRate then alter the copy and the boxes together. Nothing is
 * sent until the message box raised by Apply is confirmed in RetMsgBox; refusing it asks for the
 * settings again. The mode only chooses which values the six rows show, so one set request carries
 * both pools and the values of both modes.
 */
#include "dialogs/government/ministry/CNGongzoDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kLayout = "NInterface/Data/NGongzoDlg/DLG_Gongzo.ddf";
constexpr SI32 kOpenCondition = 110;  // OPENGONGZODLG
constexpr SI16 kConfirmBox = 0;
constexpr SI32 kStep = 5;
constexpr SI32 kMaxValue = 50;
constexpr SI64 kMaxRate = 100;
constexpr SI32 kWeaponLabels[CNGongzoDlg::kRows] = {4115, 4116, 4117, 4118, 4119, 4120};
// The zeros stand at rows 4 and 6, where ValueOfRow gives no value in armour mode; Refresh writes
// an empty label for them.
constexpr SI32 kArmourLabels[CNGongzoDlg::kRows] = {8246, 8249, 8248, 0, 8247, 0};

}  // namespace

// A row outside 1 to 6 also gives 0, so callers need one test for "no value", and slot 0 of the
// value arrays is never edited.
SI32 CNGongzoDlg::ValueOfRow(SI32 mode, SI32 row) {
    if (row < 1 || row > kRows) return 0;
    if (mode != MODE_ARMOUR) return row;
    return row == 4 || row == 6 ? 0 : row + 6;
}

CNGongzoDlg::CNGongzoDlg() = default;

// The controls were built with this dialog as their parent, so they are released while it still
// exists.
CNGongzoDlg::~CNGongzoDlg() {
    for (auto& o : m_pOutlines) o.reset();
    m_controls.Clear();
}

void CNGongzoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGongzoDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGongzoDlg::Create() {
    // When this returns true, nothing is built and no settings are requested.
    if (CloseIfOpen()) return;
    CInterfaceFactory f;
    BuildTop(this, f, kLayout, "dialog_Gongzo", kIndex, &Callback);
    char name[32];
    for (SI32 n = 1; n <= 33; ++n) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", n);
        m_controls.Make<CStaticText>(f, this, Static(n), name);
    }
    // The nineteen ids run from 2131 to 2149, ID_PAGE to ID_HELP, so the enum has to follow the
    // layout's button numbers.
    for (SI32 n = 1; n <= 19; ++n) {
        std::snprintf(name, sizeof name, "button_NONAME%d", n);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(2130 + n), name);
    }
    if (SwitchOn(Switch_GongZoArmorPercent)) {
        m_controls.Make<CButton>(f, this, ID_WEAPON_MODE, "button_makeweapon");
        m_controls.Make<CButton>(f, this, ID_ARMOUR_MODE, "button_makearmor");
    }
    // Ids 2150 to 2157: the greeting, the six row values and the rate. Row values and rate stay
    // read-only because only the plus and minus buttons change them.
    for (SI32 n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "editbox_NONAME%d", n);
        auto* box = m_controls.Make<CEditBox>(f, this, static_cast<SI16>(2149 + n), name);
        box->SetReadOnly(true);
    }
    for (SI32 n = 0; n < 4; ++n) {
        std::snprintf(name, sizeof name, "outline_NONAME%d", n + 1);
        auto o = std::make_unique<COutLine>(this);
        f.CreateController(o.get(), ID_OUTLINE, name, 0);
        m_pOutlines[n] = std::move(o);
    }
    if (CControllerObj* s = m_controls.Get(Static(2))) s->m_uiTextFormat = 20;
    cltCommonLogic* client = ClientLogic();
    if (client &&
        client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        if (CControllerObj* s = m_controls.Get(Static(7))) s->m_uiTextFormat = 37;

    DecideMinister(kRank, ID_GREETING);
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
    }
    // Covers the row buttons, the rate buttons and ID_APPLY. The answer later decides again about
    // the first two groups, but not about ID_APPLY.
    for (SI16 id = ID_ROW_FIRST; id <= ID_APPLY; ++id) m_controls.Enable(id, m_bMinister);
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETGONGZOINFO, nullptr, 0);
    ReportOpen(kOpenCondition);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
    m_siMode = MODE_WEAPON;
}

void CNGongzoDlg::Action() { TickHeading(2049, ID_HEADING, ID_GREETING); }

// The pools and the day are taken before TakeDoneNotice, so they are updated even when it ends the
// call; values, shares and rate then stay as they were.
void CNGongzoDlg::SetGongzoInfo(const UI8* body, UI32 size) {
    if (!body || size < kGongzoInfoBody) return;
    sGongzoInfo info{};
    std::memcpy(&info, body, sizeof info);
    m_siWeaponPool = info.siWeaponPool;
    m_siArmourPool = info.siArmourPool;
    m_siLastChangeDay = info.siLastChangeDay;
    m_bEditable = true;
    char date[128];
    if (DayText(info.siLastChangeDay, date, sizeof date)) m_controls.SetText(ID_DATE, date);
    if (TakeDoneNotice()) return;
    // Later answers arrive here too, for example after a refused confirmation, so the flag limits
    // the sound to the first.
    if (!m_bSoundPlayed) {
        m_bSoundPlayed = true;
        if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_GONGZO"), 0, 0);
    }
    CopyHead(body);
    ShowHead(2050, ID_HEADING, ID_GREETING, 0);
    for (SI32 i = 1; i < GONGZO_RATE_CLASSES; ++i) {
        m_siValues[i] = info.siRate[i];
        m_siShares[i] = info.siShare[i];
    }
    m_siRate = info.siValue;
    // With a last change on day 100, editing opens on day 130 itself, and only for the works
    // minister.
    m_bEditable = Today() >= m_siLastChangeDay + 30 && GovernmentRank() == kRank;
    EnableValueButtons(m_bEditable);
    Refresh();
}

// Stops at ID_RATE_DOWN, so ID_APPLY keeps its state and a minister can still send a new greeting
// between value changes.
void CNGongzoDlg::EnableValueButtons(bool on) {
    for (SI16 id = ID_ROW_FIRST; id <= ID_RATE_DOWN; ++id) m_controls.Enable(id, on);
}

// Statics 27 and 31 go with rows 4 and 6, the two rows that armour mode hides.
void CNGongzoDlg::ShowRow(SI32 row, bool shown) {
    for (SI16 id : {Plus(row), Minus(row), static_cast<SI16>(ID_VALUE_FIRST + row - 1)}) m_controls.Show(id, shown);
    if (row == 4) m_controls.Show(Static(27), shown);
    if (row == 6) m_controls.Show(Static(31), shown);
}

void CNGongzoDlg::ShowPoolText() {
    char text[256];
    FormatText(text, sizeof text, 2052, {static_cast<SI32>(GetPool(m_siMode))});
    m_controls.SetText(ID_POOL, text);
}

void CNGongzoDlg::Refresh() {
    const bool armour = m_siMode == MODE_ARMOUR;
    char text[32];
    for (SI32 row = 1; row <= kRows; ++row) {
        const SI32 value = ValueOfRow(m_siMode, row);
        const bool shown = value != 0;
        ShowRow(row, shown);
        if (shown) {
            std::snprintf(text, sizeof text, "%d", m_siValues[value]);
            m_controls.SetText(static_cast<SI16>(ID_VALUE_FIRST + row - 1), text);
        }
        // Shares are indexed by row, which is right only in weapon mode, where row and value
        // number are equal. Armour mode clears the text instead.
        if (armour)
            text[0] = 0;
        else
            std::snprintf(text, sizeof text, "%d%%", m_siShares[row]);
        m_controls.SetText(Static(7 + 2 * row), text);
        const SI32 label = armour ? kArmourLabels[row - 1] : kWeaponLabels[row - 1];
        m_controls.SetText(Static(18 + 2 * row), label ? GetTxtFromMgr(label) : "");
    }
    ShowPoolText();
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(m_siRate));
    m_controls.SetText(ID_RATE, text);
}

// Moves points between a row and the pool of the current mode: value 20 with pool 15 becomes 25
// and 10 after a plus. A result outside 0 to 50 changes nothing. The pool may drop below zero
// here; Apply refuses that.
void CNGongzoDlg::StepValue(SI32 row, SI32 step) {
    const SI32 index = ValueOfRow(m_siMode, row);
    if (!m_bEditable || index == 0) return;
    const SI16 box = static_cast<SI16>(ID_VALUE_FIRST + row - 1);
    const SI32 next = ReadValue(m_controls.Get(box), 8) + step;
    if (next > kMaxValue || next < 0) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", next);
    m_controls.SetText(box, text);
    m_siValues[index] = static_cast<SI16>(next);
    SI16& pool = m_siMode == MODE_ARMOUR ? m_siArmourPool : m_siWeaponPool;
    pool = static_cast<SI16>(pool - step);
    std::snprintf(text, sizeof text, "%d", pool);
    m_controls.SetText(ID_POOL, text);
}

// A stored rate of 250 counts as 100 before the step, so a minus gives 95; 98 with a plus gives
// 103 and is cut to 100.
void CNGongzoDlg::ChangeRate(SI32 step) {
    if (!m_bEditable) return;
    // clamped before the step: the answer's rate may lie anywhere
    const SI64 rate = m_siRate < 0 ? 0 : m_siRate > kMaxRate ? kMaxRate : m_siRate;
    m_siRate = rate + step;
    if (m_siRate < 0) m_siRate = 0;
    if (m_siRate > kMaxRate) m_siRate = kMaxRate;
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(m_siRate));
    m_controls.SetText(ID_RATE, text);
}

void CNGongzoDlg::Apply() {
    EnableValueButtons(m_bEditable);
    // Both pools are tested, since the mode that is not on screen may hold the overdrawn one.
    if (m_siWeaponPool < 0 || m_siArmourPool < 0) {
        Notice(2053, 2054);
        return;
    }
    ShowPoolText();
    // the confirmation sends the greeting as it was typed now
    if (!ReadGreeting(ID_GREETING, m_szGreeting)) return;
    char title[128];
    std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(2056));
    sMsgBox box{};
    // The box number comes back as msgNumber in RetMsgBox, which does the sending.
    box.Set(this, title, GetTxtFromMgr(2055), 1, kConfirmBox);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNGongzoDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber != kConfirmBox) return;
    cltCommonLogic* c = ClientLogic();
    if (!ok) {
        // The answer to this request replaces the steps made on the working copy.
        DialogHost().SendBytes(GAMEMSG_REQUEST_GETGONGZOINFO, nullptr, 0);
        return;
    }
    sGongzoSetInfo set{};
    std::memcpy(set.szGreeting, m_szGreeting, kGreetingSize - 1);
    set.siWeaponPool = m_siWeaponPool;
    set.siArmourPool = m_siArmourPool;
    for (SI32 i = 1; i < GONGZO_RATE_CLASSES; ++i) set.siRate[i] = m_siValues[i];
    set.siValue = m_siRate;
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_SETGONGZOINFO>(set);
    m_bSetSent = true;
}

void CNGongzoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Tested before the event type, so whatever event these two buttons raise switches the mode.
    // Unsent steps of both modes survive, because Refresh only redraws from the copy.
    if (controlId == ID_WEAPON_MODE || controlId == ID_ARMOUR_MODE) {
        m_siMode = controlId == ID_ARMOUR_MODE ? MODE_ARMOUR : MODE_WEAPON;
        Refresh();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // Id 2139 gives (2139 - 2134) / 2 + 1 = row 3; Plus(3) is 2138, so this is the minus button
    // and the step is -5.
    if (controlId >= ID_ROW_FIRST && controlId < ID_RATE_UP) {
        const SI32 row = (controlId - ID_ROW_FIRST) / 2 + 1;
        StepValue(row, controlId == Plus(row) ? kStep : -kStep);
        return;
    }
    switch (controlId) {
        case ID_CLOSE: DeleteDialog(); break;
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_HELP:
            DialogHost().ShowHelp("NULL");
            break;
        case ID_RATE_UP: ChangeRate(kStep); break;
        case ID_RATE_DOWN: ChangeRate(-kStep); break;
        case ID_APPLY:
            if (m_bMinister) Apply();
            break;
        default: break;
    }
}
