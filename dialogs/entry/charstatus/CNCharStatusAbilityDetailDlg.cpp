/*
 * Fills a window with two blocks of three combat rates each, one block per kind. Create builds the
 * controls from a small table and calls Refresh, which for each kind reads the rates with
 * ReadRates, turns them into text with FormatRates and writes that to the kind's static text.
 * Refresh can be called again to bring the numbers up to date. The strength calculation at the top
 * is a free function that the dialog itself does not use.
 */
#include "dialogs/entry/charstatus/CNCharStatusAbilityDetailDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/NTextMgr.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharParam.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusdlg/DLG_NCharStatus_ability_detail.ddf";
constexpr const char* kDialogEntry = "DLG_NCharStatus_ability_detail";
constexpr SI32 kExplainText = 8188;
// First index is the kind, second the rate; the columns must keep the order in which ReadRates
// fills its array.
constexpr SI32 kRateTexts[2][3] = {{8406, 8408, 8410}, {8407, 8409, 8411}};

}  // namespace

// Adds in 64 bits so that the sum and its double cannot overflow. Doubling comes before the
// division to lose less to rounding: a sum of 28 gives 5 plain and 56 / 5 = 11 doubled, not 10.
SI32 GetStrengthValue(const cltCharParam& param, SI32 a, bool doubled) {
    const SI64 sum = static_cast<SI64>(param.clTotalBA.siStr) + a;
    return static_cast<SI32>(doubled ? sum * 2 / 5 : sum / 5);
}

CNCharStatusAbilityDetailDlg::CNCharStatusAbilityDetailDlg() = default;

CNCharStatusAbilityDetailDlg::~CNCharStatusAbilityDetailDlg() { m_clControls.clear(); }

void CNCharStatusAbilityDetailDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId,
                                            CControllerObj* control) {
    if (auto* self = dynamic_cast<CNCharStatusAbilityDetailDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Yields null for an unknown id and also for ID_OK, whose control is a button and fails the cast.
CStaticText* CNCharStatusAbilityDetailDlg::GetText(SI16 id) const {
    auto it = m_clControls.find(id);
    return it == m_clControls.end() ? nullptr : dynamic_cast<CStaticText*>(it->second.get());
}

void CNCharStatusAbilityDetailDlg::Create() {
    // Does not toggle, unlike the greeting, horse and name dialogs: an open window stays open.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 260);
    struct sEntry {
        SI16 id;
        const char* name;
        bool button;
    };
    for (const sEntry& e : {sEntry{ID_EXPLAIN, "statictext_expalin", false}, sEntry{ID_INFO1, "statictext_info1", false},
                            sEntry{ID_INFO2, "statictext_info2", false}, sEntry{ID_OK, "button_ok", true}}) {
        std::unique_ptr<CControllerObj> control;
        if (e.button) control = std::make_unique<CButton>(this);
        else control = std::make_unique<CStaticText>(this);
        factory.CreateController(control.get(), e.id, e.name, 0);
        // The map becomes the owner; moving the pointer leaves the control at the address that the
        // factory was given.
        m_clControls[e.id] = std::move(control);
    }
    if (CStaticText* explain = GetText(ID_EXPLAIN)) explain->SetText(GetTxtFromMgr(kExplainText), 0);
    Refresh();
}

void CNCharStatusAbilityDetailDlg::FormatRates(char* out, size_t size, SI32 kind, SI32 rateOne, SI32 rateTwo,
                                               SI32 rateThree) {
    if (!out || size == 0) return;
    out[0] = '\0';
    if (kind < 0 || kind > 1) return;
    // The rates are narrowed to 16 bits before printing; 1234 then appears as 12.34%.
    const SI16 rates[3] = {static_cast<SI16>(rateOne), static_cast<SI16>(rateTwo), static_cast<SI16>(rateThree)};
    const char* before[3] = {"\r ", "", ""};
    const char* after[3] = {"\r\r ", "\r\r ", "\r "};
    size_t used = 0;
    // snprintf returns the length the full text would have had, so used can pass size after a cut.
    // The loop condition then stops before size - used could wrap around, and the shortened text
    // stays terminated.
    for (SI32 i = 0; i < 3 && used < size; ++i) {
        const int n = std::snprintf(out + used, size - used, "%s%s %d.%d%%%s", before[i],
                                    GetTxtFromMgr(kRateTexts[kind][i]), rates[i] / 100, rates[i] % 100, after[i]);
        if (n < 0) break;
        used += static_cast<size_t>(n);
    }
}

void CNCharStatusAbilityDetailDlg::ReadRates(cltCharParam& param, SI32 kind, SI32 rates[3]) {
    // the lines' order: the defence rate, the hit rate, the dodge rate
    const bool magic = kind == 1;
    rates[0] = param.GetDefenceRateShown(magic);
    rates[1] = param.GetHitRateShown(magic);
    rates[2] = param.GetDodgeRateShown(magic);
}

void CNCharStatusAbilityDetailDlg::Refresh() {
    cltCharClient* me = charstatus::OwnChar();
    // Without an own character the texts keep what they last showed.
    if (!me) return;
    for (SI32 kind = 0; kind < 2; ++kind) {
        SI32 rates[3] = {};
        ReadRates(me->clParam, kind, rates);
        char text[256] = {};
        FormatRates(text, sizeof text, kind, rates[0], rates[1], rates[2]);
        if (CStaticText* info = GetText(kind == 0 ? ID_INFO1 : ID_INFO2)) info->SetText(text, 0);
    }
}

// The event is not looked at: any event from the OK button or from id 0 closes the window.
void CNCharStatusAbilityDetailDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0 || controlId == ID_OK) DeleteDialog();
}
