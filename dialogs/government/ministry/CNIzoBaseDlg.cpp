/*
 * Runs the Izo office dialog, whose three tabs switch between child pages for a price rate, a
 * world trade tax and a market drop rate. Create builds the window and the pages, then asks for
 * the current figures; SetIzoInfo takes the answer, stores its numbers in the pages' fields and
 * fills the boxes from them. The step buttons work on those fields through Step, which holds each
 * value within its limits. Set checks the price figures, the waiting time and the greeting, then
 * sends the values of the three pages in one request. The pages must exist before an answer is
 * taken or a change is sent.
 */
#include "dialogs/government/ministry/CNIzoBaseDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/DateMoney.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NIzoDlg/";
constexpr SI32 kOpenCondition = 111;  // OPENIZODLG
constexpr UI32 kCentredFormat = 37;   // single line, centred both ways
// The Izo office greys in its tab colour.
constexpr UI32 kIzoGrey = kTabOther;

// Returns the path by value. A caller that needs only the pointer may take c_str() within the same
// call, since the temporary lives until that call ends; Frame uses the path twice and so keeps the
// string in a local.
std::string Layout(const char* file) { return std::string(kFolder) + file; }

// The number written between its prefix and suffix.
void Write(CControllerObj* box, const char* prefix, SI32 value, const char* suffix = "") {
    // An SI32 takes at most 11 characters, which leaves room for a short prefix and suffix;
    // snprintf cuts anything longer. The suffix goes through %s, so " %" is printed as it stands:
    // 5 becomes "5 %".
    char text[32];
    std::snprintf(text, sizeof text, "%s%d%s", prefix, value, suffix);
    SetControlText(box, text);
}

// How far apart two values are, without overflow.
SI64 Apart(SI32 a, SI32 b) { return a > b ? static_cast<SI64>(a) - b : static_cast<SI64>(b) - a; }

}  // namespace

// ---- the office ----

CNIzoBaseDlg::CNIzoBaseDlg() = default;

// The pages were built with this dialog as their parent, so they go first, in the reverse of the
// order Create built them, and the dialog's own controls follow.
CNIzoBaseDlg::~CNIzoBaseDlg() {
    m_pMarket.reset();
    m_pTax.reset();
    m_pPrice.reset();
    m_controls.Clear();
}

// The cast gives null for a dialog of another type, and the event is then dropped.
void CNIzoBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNIzoBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Nothing is built or requested when CloseIfOpen returns true. Otherwise the order matters:
// controls and pages first, then the greying that works on them, then the request whose answer
// fills them.
void CNIzoBaseDlg::Create() {
    if (CloseIfOpen()) return;
    CInterfaceFactory f;
    BuildTop(this, f, Layout("DLG_Izo_Base.ddf").c_str(), "dialog_Izo_Base", kIndex, &Callback);
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
    m_controls.Make<CStaticText>(f, this, ID_HEADING, "statictext_NONAME1");
    m_controls.Make<CStaticText>(f, this, ID_LABEL, "statictext_NONAME2");
    m_controls.Make<CStaticText>(f, this, ID_LAST_CHANGE, "statictext_NONAME3");
    char name[32];
    // Control ids count from 0 and layout names from 1, so ID_PAGE + 2 belongs to
    // "button_NONAME3". The ids from ID_PAGE, like those from ID_TAB_FIRST below, have to stay
    // consecutive.
    for (SI16 i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "button_NONAME%d", i + 1);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_PAGE + i), name);
    }
    m_controls.Make<CButton>(f, this, ID_HELP, "button_NONAME20");
    m_controls.Make<CEditBox>(f, this, ID_GREETING, "editbox_NONAME1");
    for (SI16 i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "button_tab%d", i + 1);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_TAB_FIRST + i), name);
    }
    SelectTab(0);
    m_pPrice = std::make_unique<CNIzoPriceValueDlg>();
    m_pPrice->Build(this);
    m_pTax = std::make_unique<CNIzoWorldTradeTaxDlg>();
    m_pTax->Build(this);
    m_pMarket = std::make_unique<CNIzoMarketPriceDlg>();
    m_pMarket->Build(this);
    // The visible page has to match the SelectTab(0) above, because SelectTab does not show or
    // hide pages.
    m_pPrice->Show(true);
    m_pTax->Show(false);
    m_pMarket->Show(false);

    // A minister gets the page and whisper buttons greyed, while anyone else gets the set button
    // greyed and the price steps disabled.
    DecideMinister(kRank, ID_GREETING);
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE, kIzoGrey);
        m_controls.Grey(ID_WHISPER, kIzoGrey);
    } else {
        m_controls.Grey(ID_SET, kIzoGrey);
        m_pPrice->EnableButton(CNIzoPriceValueDlg::ID_UP, false);
        m_pPrice->EnableButton(CNIzoPriceValueDlg::ID_DOWN, false);
    }
    // Sent after the pages are built, since SetIzoInfo drops an answer that finds no price page.
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETIZOINFO, nullptr, 0);
    ReportOpen(kOpenCondition);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
}

// Changes only the text colours of the tab buttons; the caller shows and hides the pages. Refresh
// follows each colour change, and a missing button is skipped.
void CNIzoBaseDlg::SelectTab(SI32 page) {
    for (SI32 n = 0; n < 3; ++n)
        if (CControllerObj* b = m_controls.Get(static_cast<SI16>(ID_TAB_FIRST + n))) {
            b->m_uiTextColor = n == page ? kTabSelected : kTabOther;
            b->Refresh();
        }
}

void CNIzoBaseDlg::Action() { TickHeading(2059, ID_HEADING, ID_GREETING); }

// Uses the three pages without checking them, so it may run only after Create has made them.
void CNIzoBaseDlg::EnableSteps(bool on) {
    using P = CNIzoPriceValueDlg;
    using T = CNIzoWorldTradeTaxDlg;
    using M = CNIzoMarketPriceDlg;
    for (SI16 id : {P::ID_UP, P::ID_DOWN}) m_pPrice->EnableButton(id, on);
    for (SI16 id : {T::ID_RANGE_UP, T::ID_RANGE_DOWN, T::ID_RATE_UP, T::ID_RATE_DOWN}) m_pTax->EnableButton(id, on);
    for (SI16 id : {M::ID_UP, M::ID_DOWN}) m_pMarket->EnableButton(id, on);
}

// Ignores an answer that is absent, shorter than kIzoInfoRead or early. Create makes the three
// pages in one go, so the test on m_pPrice stands for the other two as well.
void CNIzoBaseDlg::SetIzoInfo(const UI8* body, UI32 size) {
    if (!body || size < kIzoInfoRead || !m_pPrice) return;
    // Copying into a zeroed struct leaves any field past kIzoInfoRead at zero and avoids reading
    // the raw bytes through a struct pointer.
    sIzoInfo info{};
    std::memcpy(&info, body, kIzoInfoRead);
    // The fields are stored ahead of TakeDoneNotice, so the pages hold the new numbers even when
    // that call ends the method before the boxes are filled.
    CNIzoPriceValueDlg& price = *m_pPrice;
    price.siPriceRate = info.siPriceRate;
    price.siLastChangeDay = info.siLastChangeDay;
    price.siAmount = info.siAmount2;
    price.siDay = info.siDay;
    m_pTax->uiTaxSwitch = info.uiTaxSwitch;
    m_pTax->siTaxRange = info.siTaxRange;
    m_pTax->siTaxRate = info.siTaxRate;
    m_pMarket->siDropRate = info.siPriceDropRate;

    char date[128], text[256];
    if (auto* s = m_controls.Get<CStaticText>(ID_LAST_CHANGE); s && DayText(info.siLastChangeDay, date, sizeof date)) {
        cltCommonLogic* c = ClientLogic();
        // The service areas are joined as flags, so a match with one of them gives the left
        // format. Without client logic the text is centred.
        const bool left = c && c->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina |
                                                     ConstServiceArea_Europe);
        s->SetText(date, static_cast<SI32>(left ? kLeftFormat : kCentredFormat));
    }
    if (TakeDoneNotice()) return;
    // The flag keeps later answers to the same dialog from playing the sound again.
    if (!m_bSoundPlayed) {
        m_bSoundPlayed = true;
        if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_IZO"), 0, 0);
    }
    CopyHead(body);
    cltDate day;
    day.SetFromDays(info.siDay);
    if (day.GetDateText(date, sizeof date)) {
        FormatText(text, sizeof text, 612, {static_cast<const char*>(date)});
        SetControlText(price.GetControl(CNIzoPriceValueDlg::ID_DATE), text);
    }
    ShowHead(2067, ID_HEADING, ID_GREETING, 0);

    FormatNumberWithCommas(info.siAmount, text, sizeof text);
    if (CControllerObj* amount = price.GetControl(CNIzoPriceValueDlg::ID_AMOUNT)) {
        amount->m_uiTextFormat = kRightFormat;
        SetControlText(amount, text);
    }
    Write(price.GetControl(CNIzoPriceValueDlg::ID_RATE), "", info.siPriceRate);
    FormatNumberWithCommas(info.siAmount2, text, sizeof text, GetTxtFromMgr(611));
    SetControlText(price.GetControl(CNIzoPriceValueDlg::ID_AMOUNT2), text);
    // The page shows either a second rate from the answer or a percentage worked out from the
    // price rate: 75 gives 13, 60 gives 5.5 and shows 5, and 50 gives 0.5 and shows 0. ID_SECOND
    // is built only under this same switch.
    if (SwitchOn(Switch_Izo_TinTinPercent)) {
        price.siSecondRate = info.siSecondRate;
        Write(price.GetControl(CNIzoPriceValueDlg::ID_SECOND), "", info.siSecondRate);
    } else {
        // in floating point and cut toward zero; a rate far out of range stays within the text
        double percent = 13.0 - (75.0 - static_cast<double>(info.siPriceRate)) * 0.5;
        percent = percent < -1e9 ? -1e9 : percent > 1e9 ? 1e9 : percent;
        Write(price.GetControl(CNIzoPriceValueDlg::ID_PERCENT), "", static_cast<SI32>(percent), " %");
    }
    m_pTax->ShowValues();
    m_pMarket->ShowValue();
    // The same 30-day rule as in Set, with the limit itself excluded: after a change on day 100
    // the steps are still off on day 130 and come on from day 131.
    EnableSteps(Today() > info.siLastChangeDay + 30);
}

void CNIzoBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control id 0 closes the dialog whatever the event, so it is tested before the filter on
    // clicks. No member is used after DeleteDialog.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // The offset from ID_TAB_FIRST is the page number: ID_TAB_FIRST + 1 shows the tax page and
    // hides the other two.
    if (controlId >= ID_TAB_FIRST && controlId < ID_TAB_FIRST + 3) {
        const SI32 tab = controlId - ID_TAB_FIRST;
        if (m_pPrice) m_pPrice->Show(tab == 0);
        if (m_pTax) m_pTax->Show(tab == 1);
        if (m_pMarket) m_pMarket->Show(tab == 2);
        SelectTab(tab);
        return;
    }
    switch (controlId) {
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_SET:
            // The minister test is repeated here, so sending a change does not rest on the button
            // being greyed.
            if (m_bMinister) Set();
            break;
        case ID_CLOSE: DeleteDialog(); break;
        case ID_HELP:
            DialogHost().ShowHelp("NULL");
            break;
        default: break;
    }
}

// Each check that fails returns before SendRequest, so a request goes out only when the rates, the
// waiting time and the greeting have all passed.
void CNIzoBaseDlg::Set() {
    if (!m_pPrice) return;
    CNIzoPriceValueDlg& price = *m_pPrice;
    // The rate comes from the box because typing does not update siPriceRate. Its limits, 50 to
    // 75, are those the step buttons use, so the two places must change together.
    const SI32 rate = ReadValue(price.GetControl(CNIzoPriceValueDlg::ID_RATE), 8);
    if (rate < 50 || rate > 75) {
        Notice(2019, 2060);
        return;
    }
    // one step from the page's rate, which the +/- buttons move as well
    if (Apart(rate, price.siPriceRate) > 1) {
        Notice(2019, 2061);
        return;
    }
    price.siPriceRate = rate;
    const bool second = SwitchOn(Switch_Izo_TinTinPercent);
    // With the switch off there is no second box to read, and the request carries 0 for this rate.
    if (second) {
        const SI32 s = ReadValue(price.GetControl(CNIzoPriceValueDlg::ID_SECOND), 8);
        if (s < 1 || s > 10) {
            Notice(2019, 8664);
            return;
        }
        if (Apart(s, price.siSecondRate) > 1) {
            Notice(2019, 8665);
            return;
        }
        price.siSecondRate = s;
    }
    if (!(price.siLastChangeDay + 30 < Today())) {
        Notice(2063, 2062);
        return;
    }
    // Starts zeroed, so no leftover memory is sent in unused bytes of the greeting. The tax switch
    // is reduced to 0 or 1, whatever nonzero value the answer held.
    sIzoSetInfo set{};
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    set.siPriceRate = price.siPriceRate;
    set.siTaxSwitch = m_pTax->uiTaxSwitch ? 1 : 0;
    set.siTaxRange = m_pTax->siTaxRange;
    set.siTaxRate = m_pTax->siTaxRate;
    set.siPriceDropRate = m_pMarket->siDropRate;
    set.siSecondRate = second ? price.siSecondRate : 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETIZOINFO>(set);
    m_bSetSent = true;
}

// ---- the pages ----

CNIzoPageDlg::~CNIzoPageDlg() { m_controls.Clear(); }

void CNIzoPageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNIzoPageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNIzoPageDlg::Frame(CInterfaceFactory& f, CDialogController* parent, const char* file, const char* entry,
                         SI16 index) {
    // The layout file is tried first, and BuildPage makes the page if loading it or creating the
    // dialog from it fails. The factory belongs to the caller, which goes on to make the page's
    // controls with it.
    const std::string layout = Layout(file);
    if (!(f.LoadFile(layout.c_str()) && f.CreateChildDialog(this, index, entry, &Callback, parent)))
        BuildPage(this, layout.c_str(), entry, index, &Callback, parent);
}

// An id without a control is passed over.
void CNIzoPageDlg::EnableButton(SI16 id, bool on) const {
    if (CControllerObj* b = m_controls.Get(id)) b->Enable(on);
}

// Moves value by step and holds it within low and high. A price rate of 75 stepped up stays 75,
// and one of 200 from an answer stepped down becomes 75, not 199. At a limit the box is written
// again only if rewriteAtLimit is set, which replaces whatever was typed there.
void CNIzoPageDlg::Step(SI32& value, SI32 step, SI32 low, SI32 high, CControllerObj* box, const char* prefix,
                        bool rewriteAtLimit) {
    // The sum is taken in 64 bits because an SI32 near its end would overflow before the limits
    // could be tested.
    const SI64 next = static_cast<SI64>(value) + step;  // an answer's value may lie anywhere
    if (next > high || next < low) {
        value = next > high ? high : low;
        if (!rewriteAtLimit) return;
    } else {
        value = static_cast<SI32>(next);
    }
    Write(box, prefix, value);
}

void CNIzoPriceValueDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    Frame(f, parent, "DLG_Izo_PriceValue.ddf", "dialog_Izo_PriceValue", 75);
    char name[32];
    for (SI16 i = 0; i < 11; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        auto* s = m_controls.Make<CStaticText>(f, this, static_cast<SI16>(2079 + i), name);
        // Picks the texts with ids 2085 to 2088, named statictext_NONAME7 to statictext_NONAME10.
        if (i >= 6 && i <= 9) s->m_uiTextFormat = 20;
    }
    m_controls.Make<CEditBox>(f, this, ID_AMOUNT, "editbox_NONAME1");
    m_controls.Make<CEditBox>(f, this, ID_RATE, "editbox_NONAME2");
    m_controls.Make<CButton>(f, this, ID_UP, "button_NONAME1");
    m_controls.Make<CButton>(f, this, ID_DOWN, "button_NONAME2");
    m_controls.Make<COutLine>(f, this, 2094, "outline_NONAME1");
    // SetIzoInfo and Set test the same switch before they use ID_SECOND, so the three places must
    // agree.
    if (SwitchOn(Switch_Izo_TinTinPercent)) {
        m_controls.Make<CButton>(f, this, ID_SECOND_UP, "button_NONAME3");
        m_controls.Make<CButton>(f, this, ID_SECOND_DOWN, "button_NONAME4");
        m_controls.Make<CEditBox>(f, this, ID_SECOND, "editbox_TinTin");
    }
}

// Steps start from the stored field, not from the typed text: with 60 stored and 70 typed, one
// step up writes 61.
void CNIzoPriceValueDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_UP: Step(siPriceRate, 1, 50, 75, GetControl(ID_RATE), "", true); break;
        case ID_DOWN: Step(siPriceRate, -1, 50, 75, GetControl(ID_RATE), "", true); break;
        case ID_SECOND_UP: Step(siSecondRate, 1, 1, 10, GetControl(ID_SECOND), "", true); break;
        case ID_SECOND_DOWN: Step(siSecondRate, -1, 1, 10, GetControl(ID_SECOND), "", true); break;
        default: break;
    }
}

void CNIzoWorldTradeTaxDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    Frame(f, parent, "DLG_Izo_WorldTradeTax.ddf", "dialog_izo_worldtradetax", 245);
    char name[32];
    // The texts take ids 528 to 534 and the outlines follow at 535 to 537, so one more text would
    // run into the first outline.
    for (SI16 i = 0; i < 7; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        m_controls.Make<CStaticText>(f, this, static_cast<SI16>(528 + i), name);
    }
    for (SI16 i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "outline_NONAME%d", i + 1);
        m_controls.Make<COutLine>(f, this, static_cast<SI16>(535 + i), name);
    }
    m_controls.Make<CCheckBox>(f, this, ID_SWITCH, "checkbox_settax");
    m_controls.Make<CEditBox>(f, this, ID_RANGE, "editbox_taxrange");
    m_controls.Make<CEditBox>(f, this, ID_RATE, "editbox_taxrate");
    m_controls.Make<CButton>(f, this, ID_RANGE_UP, "button_taxrangeup");
    m_controls.Make<CButton>(f, this, ID_RANGE_DOWN, "button_taxrangedown");
    m_controls.Make<CButton>(f, this, ID_RATE_UP, "button_taxrateup");
    m_controls.Make<CButton>(f, this, ID_RATE_DOWN, "button_taxratedown");
}

// Copies the fields to the controls, so SetIzoInfo stores the answer's values before calling it.
void CNIzoWorldTradeTaxDlg::ShowValues() {
    if (auto* box = m_controls.Get<CCheckBox>(ID_SWITCH)) box->SetCheck(uiTaxSwitch != 0, box->m_siKind, true);
    Write(GetControl(ID_RANGE), "", siTaxRange);
    Write(GetControl(ID_RATE), "", siTaxRate);
}

void CNIzoWorldTradeTaxDlg::OnEvent(SI32 event, SI32 controlId) {
    // The checkbox reports with its own event, so it is handled before the filter that drops
    // everything but clicks.
    if (controlId == ID_SWITCH && event == EVENT_CHECKBOX_CHANGED) {
        auto* box = m_controls.Get<CCheckBox>(ID_SWITCH);
        uiTaxSwitch = box && box->IsChecked() ? 1 : 0;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // Set sends these fields and does not read the boxes, so a number typed into a box does not
    // reach the request. The range moves by 5 between 100 and 150, the rate by 1 between 5 and 50.
    switch (controlId) {
        case ID_RANGE_UP: Step(siTaxRange, 5, 100, 150, GetControl(ID_RANGE), "", false); break;
        case ID_RANGE_DOWN: Step(siTaxRange, -5, 100, 150, GetControl(ID_RANGE), "", false); break;
        case ID_RATE_UP: Step(siTaxRate, 1, 5, 50, GetControl(ID_RATE), "", false); break;
        case ID_RATE_DOWN: Step(siTaxRate, -1, 5, 50, GetControl(ID_RATE), "", false); break;
        default: break;
    }
}

void CNIzoMarketPriceDlg::Build(CDialogController* parent) {
    CInterfaceFactory f;
    Frame(f, parent, "DLG_Izo_MarketPrice.ddf", "dialog_izo_marketprice", 246);
    char name[32];
    for (SI16 i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        m_controls.Make<CStaticText>(f, this, static_cast<SI16>(545 + i), name);
    }
    auto* rate = m_controls.Make<CEditBox>(f, this, ID_RATE, "editbox_downrate");
    rate->m_uiTextFormat = kRightFormat;
    m_controls.Make<CButton>(f, this, ID_UP, "button_downrateup");
    m_controls.Make<CButton>(f, this, ID_DOWN, "button_downratedown");
}

// The leading space is the prefix the step buttons pass too, so 7 appears as " 7" whether it came
// from an answer or a click.
void CNIzoMarketPriceDlg::ShowValue() { Write(GetControl(ID_RATE), " ", siDropRate); }

// The drop rate moves by 1 between 1 and 15, and Set takes it from siDropRate.
void CNIzoMarketPriceDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_UP) Step(siDropRate, 1, 1, 15, GetControl(ID_RATE), " ", false);
    if (controlId == ID_DOWN) Step(siDropRate, -1, 1, 15, GetControl(ID_RATE), " ", false);
}
