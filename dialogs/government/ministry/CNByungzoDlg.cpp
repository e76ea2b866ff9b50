/*
 * Shows the ministry's greeting, a choice of three rates, a war value and a war time, and lets the
 * minister change them. Create builds the controls with the time combos off and asks for the
 * current state; SetByungzoInfo takes the answer, and SetWarTime decides whether the combos are
 * locked, emptied or opened. Refill draws their entries from the window m_stStart to m_stEnd that
 * Create fixed, and picking a year, month or day narrows the finer combos. Set sends after
 * CheckSetInfo has passed, and that check also stores the values to be sent.
 */
#include "dialogs/government/ministry/CNByungzoDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kLayout = "NInterface/Data/NByungzoDlg/DLG_Byungzo.ddf";
constexpr SI32 kOpenCondition = 109;  // OPENBYUNGZODLG
// Indexed by radio button; SetByungzoInfo maps 50 and 60 back to buttons 1 and 2 by hand, so the
// two must change together.
constexpr SI32 kChoices[3] = {40, 50, 60};
// The war time lies 720 to 14,400 minutes ahead; a war value changes only 720 minutes after the last.
constexpr SI64 kNearestWar = 720;
constexpr SI64 kFarthestWar = 14400;
constexpr UI32 kValueLock = 720;

platform::SYSTEMTIME Now() {
    platform::SYSTEMTIME now{};
    if (ClientLogic())
        DialogHost().GetServerTime(&now);
    else
        platform::GetLocalTime(&now);
    return now;
}

}  // namespace

CNByungzoDlg::CNByungzoDlg() = default;

CNByungzoDlg::~CNByungzoDlg() {
    for (auto& s : m_pLabels) s.reset();
    m_controls.Clear();
}

void CNByungzoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNByungzoDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNByungzoDlg::Create() {
    if (CloseIfOpen()) return;
    CInterfaceFactory f;
    BuildTop(this, f, kLayout, "dialog_Byungzo", kIndex, &Callback);
    m_controls.Make<CStaticText>(f, this, ID_HEADING, "statictext_NONAME1");
    m_controls.Make<CStaticText>(f, this, 2041, "statictext_NONAME2");
    m_controls.Make<CStaticText>(f, this, 2042, "statictext_NONAME3");
    m_controls.Make<CEditBox>(f, this, ID_GREETING, "editbox_NONAME1");
    char name[32];
    for (SI16 i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "button_NONAME%d", i + 1);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_PAGE + i), name);
    }
    for (SI16 i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "radiobutton_NONAME%d", i + 1);
        m_controls.Make<CRadioButton>(f, this, static_cast<SI16>(ID_RADIO_FIRST + i), name);
    }
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
    // Eleven labels, statictext_NONAME4 to 14, share the id ID_LABELS, so they cannot be told
    // apart by id and are held in m_pLabels instead of m_controls.
    for (SI32 i = 0; i < 11; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 4);
        auto s = std::make_unique<CStaticText>(this);
        f.CreateController(s.get(), ID_LABELS, name, 0);
        m_pLabels[i] = std::move(s);
    }
    m_controls.Make<CEditBox>(f, this, ID_SETS_LEFT, "editbox_NONAME2");
    m_controls.Make<CEditBox>(f, this, ID_WAR_VALUE, "editbox_NONAME3");
    for (SI16 i = 0; i < COMBOS; ++i) {
        std::snprintf(name, sizeof name, "combobox_NONAME%d", i + 1);
        m_controls.Make<CComboBox>(f, this, static_cast<SI16>(ID_YEAR + i), name);
    }
    m_controls.Make<COutLine>(f, this, ID_WAR_OUTLINE, "outline_WAR");

    const platform::SYSTEMTIME now = Now();
    // The combos hold whole hours, so the window opens an hour later than the 12-hour limit. At
    // 10:40 it begins at 23:40; the entry 23 means 23:00, still 740 minutes ahead. With 12 hours
    // the entry 22 would be 680 minutes ahead and refused.
    AddHoursToTime(&now, 13, &m_stStart);
    AddDaysToTime(&now, 10, &m_stEnd);
    FillRange(YEAR, m_stStart.wYear, m_stEnd.wYear);
    FillRange(MONTH, 1, 12);
    FillRange(DAY, 1, 31);
    FillRange(HOUR, 0, 23);

    DecideMinister(kRank, ID_GREETING);
    if (auto* value = m_controls.Get<CEditBox>(ID_WAR_VALUE)) value->SetReadOnly(!m_bMinister);
    if (auto* left = m_controls.Get<CEditBox>(ID_SETS_LEFT)) left->SetReadOnly(true);
    for (SI16 id : {ID_SETS_LEFT, ID_WAR_VALUE})
        if (CControllerObj* box = m_controls.Get(id)) {
            box->m_uiTextFormat = m_bMinister ? kLeftFormat : kRightFormat;
            box->Refresh();
        }
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
    } else {
        m_controls.Grey(ID_SET);
        m_controls.Grey(ID_SET_GREETING);
    }
    for (SI16 i = 0; i < 3; ++i)
        if (CControllerObj* radio = m_controls.Get(static_cast<SI16>(ID_RADIO_FIRST + i))) radio->Enable(m_bMinister);
    // The combos stay off until the answer to the request below reaches SetWarTime.
    EnableCombos(false);
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETBYUNGZOINFO, nullptr, 0);
    ReportOpen(kOpenCondition);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
}

void CNByungzoDlg::EnableCombos(bool on) {
    for (SI16 i = 0; i < COMBOS; ++i)
        if (CControllerObj* combo = m_controls.Get(static_cast<SI16>(ID_YEAR + i))) combo->Enable(on);
}

void CNByungzoDlg::FillRange(eCombo combo, SI32 low, SI32 high) {
    auto* box = m_controls.Get<CComboBox>(static_cast<SI16>(ID_YEAR + static_cast<SI16>(combo)));
    if (!box) return;
    box->Clear();
    char text[16];
    for (SI32 v = low; v <= high; ++v) {
        std::snprintf(text, sizeof text, "%d", v);
        sComboBoxItem item;
        item.Set(v, text);
        box->AddItem(&item);
    }
    box->SetCurSel(0, false);
}

// On false, value is left as it was, so callers set a default before.
bool CNByungzoDlg::Selected(eCombo combo, SI32& value) const {
    auto* box = m_controls.Get<CComboBox>(static_cast<SI16>(ID_YEAR + static_cast<SI16>(combo)));
    const char* text = box && box->m_siSelected >= 0 ? box->GetItemText(box->m_siSelected) : nullptr;
    if (!text) return false;
    value = std::atoi(text);
    return true;
}

// Walks the window hour by hour, some 227 steps, and keeps the lowest and highest year, month, day
// and hour among the hours that match; a part of 0 matches anything. Each combo in mask then gets
// the whole run between its two ends. For a window from 28 January to 7 February, month 2 gives
// days 1 to 7, while month 0 gives days 1 to 31.
bool CNByungzoDlg::Refill(SI32 year, SI32 month, SI32 day, UI32 mask) {
    SI32 low[COMBOS] = {3000, 13, 32, 25};
    SI32 high[COMBOS] = {0, 0, 0, 0};
    platform::SYSTEMTIME t{};
    if (!AddMinutesToTime(&m_stStart, 1, &t)) return false;
    while (IsTimeBetween(&t, &m_stStart, &m_stEnd)) {
        const SI32 fields[COMBOS] = {t.wYear, t.wMonth, t.wDay, t.wHour};
        if ((year < 1 || fields[YEAR] == year) && (month < 1 || fields[MONTH] == month) &&
            (day < 1 || fields[DAY] == day))
            for (SI32 c = 0; c < COMBOS; ++c) {
                if (fields[c] < low[c]) low[c] = fields[c];
                if (fields[c] > high[c]) high[c] = fields[c];
            }
        platform::SYSTEMTIME next{};
        if (!AddHoursToTime(&t, 1, &next)) break;
        t = next;
    }
    // All four lows move together at the first match, so one still at its start value means no
    // hour matched. The return comes before any FillRange, and the combos keep their entries.
    if (low[YEAR] > 2999 || low[MONTH] > 12 || low[DAY] > 31) return false;
    // Combos left out of mask keep the user's pick, which FillRange would reset.
    for (SI32 c = 0; c < COMBOS; ++c)
        if (mask & (1u << c)) FillRange(static_cast<eCombo>(c), low[c], high[c]);
    return true;
}

// Refills the hour and the parts not given; with none given it does nothing. With a window from
// the 5th at 23:40, day 5 offers just hour 23 and day 6 offers 0 to 23.
void CNByungzoDlg::FillTimeCombos(SI32 year, SI32 month, SI32 day) {
    if (year < 1 && month < 1 && day < 1) return;
    UI32 mask = 1u << HOUR;
    if (year < 1) mask |= 1u << YEAR;
    if (month < 1) mask |= 1u << MONTH;
    if (day < 1) mask |= 1u << DAY;
    Refill(year, month, day, mask);
}

// Parts not selected stay 0 and are brought into range: month and day become 1, the hour stays 0.
// Minutes are 0, so the result is a full hour.
SI32 CNByungzoDlg::CombosTime() const {
    SI32 v[COMBOS] = {};
    for (SI32 c = 0; c < COMBOS; ++c) Selected(static_cast<eCombo>(c), v[c]);
    platform::SYSTEMTIME t{};
    t.wYear = static_cast<uint16_t>(v[YEAR] >= 0 && v[YEAR] <= 9999 ? v[YEAR] : 0);
    t.wMonth = static_cast<uint16_t>(v[MONTH] >= 1 && v[MONTH] <= 12 ? v[MONTH] : 1);
    t.wDay = static_cast<uint16_t>(v[DAY] >= 1 && v[DAY] <= 31 ? v[DAY] : 1);
    t.wHour = static_cast<uint16_t>(v[HOUR] >= 0 && v[HOUR] <= 23 ? v[HOUR] : 0);
    return static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(t));
}

void CNByungzoDlg::ReadControls() {
    m_siWarValue = ReadValue(m_controls.Get(ID_WAR_VALUE), 8);
    m_siWarTime = CombosTime();
}

void CNByungzoDlg::Action() {
    TickHeading(2108, ID_HEADING, ID_GREETING);
    ReadControls();
}

void CNByungzoDlg::SetByungzoInfo(const UI8* body, UI32 size) {
    if (!body || size < kByungzoInfoBody) return;
    sByungzoInfo info{};
    std::memcpy(&info, body, sizeof info);
    // When TakeDoneNotice returns true, this block leaves the greeting and the rate alone; the war
    // part below is refreshed either way.
    if (!TakeDoneNotice()) {
        if (!m_bSoundPlayed) {
            m_bSoundPlayed = true;
            if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_BYUNGZO"), 0, 0);
        }
        CopyHead(body);
        const SI32 marked = info.siRate == 50 ? 1 : info.siRate == 60 ? 2 : 0;
        for (SI32 n = 0; n < 3; ++n)
            if (auto* radio = m_controls.Get<CRadioButton>(static_cast<SI16>(ID_RADIO_FIRST + n))) {
                radio->SetChecked(false);
                if (n == marked) radio->SetCheck(true, true);
            }
        // Assigned after the radios, so the answer's rate stands as sent: 45 would mark the first
        // button and still be kept as 45 until a button changes.
        m_siChoice = info.siRate;
        ShowHead(2109, ID_HEADING, ID_GREETING, 0);
    }
    SetWarTime(info.siValue, info.siWarDate, info.uiSetCount, info.siWarStrength);
}

void CNByungzoDlg::SetWarTime(SI32 value, SI32 warTime, UI16 setCount, SI32 warValue) {
    m_siValue = value;
    m_siWarTime = m_siAnswerWarTime = warTime;
    m_uiSetCount = setCount;
    m_siWarValue = m_siAnswerWarValue = warValue;
    if (warTime > 0) {
        platform::SYSTEMTIME t{};
        MinutesToSystemTime(&t, static_cast<UI32>(warTime));
        // The combos may hold a narrowed range, so they are filled again before FindItem looks for
        // the answer's fields.
        FillRange(YEAR, m_stStart.wYear, m_stEnd.wYear);
        FillRange(MONTH, 1, 12);
        FillRange(DAY, 1, 31);
        FillRange(HOUR, 0, 23);
        const SI32 fields[COMBOS] = {t.wYear, t.wMonth, t.wDay, t.wHour};
        char text[16];
        for (SI32 c = 0; c < COMBOS; ++c) {
            auto* box = m_controls.Get<CComboBox>(static_cast<SI16>(ID_YEAR + c));
            std::snprintf(text, sizeof text, "%d", fields[c]);
            if (box) box->SetCurSel(box->FindItem(text), false);
        }
        EnableCombos(false);
    } else if (!m_bMinister) {
        for (SI16 i = 0; i < COMBOS; ++i)
            if (auto* box = m_controls.Get<CComboBox>(static_cast<SI16>(ID_YEAR + i))) box->Clear();
        EnableCombos(false);
    } else {
        EnableCombos(true);
        const platform::SYSTEMTIME now = Now();
        platform::SYSTEMTIME t{};
        // From coarse to fine: months of the year, days of the month, hours of the day. Each
        // refill selects first entries again, so the order matters; a step that finds no hour
        // leaves what the step before filled.
        if (AddHoursToTime(&now, 10, &t)) {
            Refill(t.wYear, 0, 0, 1u << MONTH | 1u << DAY | 1u << HOUR);
            Refill(t.wYear, t.wMonth, 0, 1u << DAY | 1u << HOUR);
            FillTimeCombos(t.wYear, t.wMonth, t.wDay);
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", kMaxSets - static_cast<SI32>(setCount));
    m_controls.SetText(ID_SETS_LEFT, text);
    std::snprintf(text, sizeof text, "%d", warValue);
    m_controls.SetText(ID_WAR_VALUE, text);
}

bool CNByungzoDlg::CheckSetInfo() {
    const UI32 now = cltCommonLogic::SystemTimeToMinutes(Now());
    const SI32 v = ReadValue(m_controls.Get(ID_WAR_VALUE), 8);
    // Unsigned, so a war still ahead wraps to a huge number and does not lock the value: with now
    // 1000 and war 1300 it is 4,294,966,996. With war 1000 and now 1300 it is 300, and a changed
    // value is refused up to and including minute 1720.
    const UI32 sinceWar = now - static_cast<UI32>(m_siAnswerWarTime);
    if (v != m_siAnswerWarValue && sinceWar >= 1 && sinceWar <= kValueLock) {
        Notice(2019, 6373);
        return false;
    }
    if (m_uiSetCount >= kMaxSets) {
        Notice(2019, 6374);
        return false;
    }
    m_siWarValue = v;
    if (v < 100 || v > 600) {
        Notice(2019, 6368);
        return false;
    }
    // Read afresh, since the combos may have changed after the last tick. The distance is taken
    // from the present time, so an hour offered when the dialog opened can have come too near by
    // now.
    m_siWarTime = CombosTime();
    const SI64 ahead = static_cast<SI64>(m_siWarTime) - static_cast<SI64>(now);
    if (ahead < kNearestWar || ahead > kFarthestWar) {
        Notice(2019, 6369);
        return false;
    }
    return true;
}

void CNByungzoDlg::Set() {
    // Also stores the war value and war time sent below.
    if (!CheckSetInfo()) return;
    sByungzoSetInfo set{};
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    set.siRate = m_siChoice;
    set.siValue = m_siValue;
    set.siWarDate = m_siWarTime;
    set.siSetCount = m_uiSetCount;
    set.siWarStrength = m_siWarValue;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETBYUNGZOINFO>(set);
    m_bSetSent = true;
}

void CNByungzoDlg::SetGreetingAndChoice() {
    cltCommonLogic* c = ClientLogic();
    // This path carries no war data, so none of CheckSetInfo's limits apply; a non-zero first
    // world setting blocks it with a notice.
    if (c && c->uiWorldSetting[0]) {
        Notice(2019, 6493);
        return;
    }
    sByungzoSetInfo2 set{};
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    set.siRate = m_siChoice;
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_SETBYUNGZOINFO2>(set);
}

void CNByungzoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        SI32 y = 0, m = 0, d = 0;
        switch (controlId) {
            case ID_YEAR:
                if (Selected(YEAR, y) && y != 0) Refill(y, 0, 0, 1u << MONTH | 1u << DAY | 1u << HOUR);
                break;
            case ID_MONTH:
                if (!Selected(YEAR, y) || !Selected(MONTH, m) || (y == 0 && m == 0)) break;
                Refill(y, m, 0, (y < 1 ? 1u << YEAR : 0u) | (m < 1 ? 1u << MONTH : 0u) | 1u << DAY | 1u << HOUR);
                break;
            case ID_DAY:
                if (Selected(YEAR, y) && Selected(MONTH, m) && Selected(DAY, d)) FillTimeCombos(y, m, d);
                break;
            default: break;
        }
        return;
    }
    if (event == EVENT_RADIOBUTTON_CHANGED) {
        const SI32 k = controlId - ID_RADIO_FIRST;
        auto* radio = k >= 0 && k < 3 ? m_controls.Get<CRadioButton>(static_cast<SI16>(controlId)) : nullptr;
        // A button that is not checked changes nothing, so the choice follows the newly marked
        // one.
        if (radio && radio->IsChecked()) m_siChoice = kChoices[k];
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_SET:
            if (m_bMinister) Set();
            break;
        case ID_SET_GREETING:
            if (m_bMinister) SetGreetingAndChoice();
            break;
        case ID_CLOSE: DeleteDialog(); break;
        default: break;
    }
}
