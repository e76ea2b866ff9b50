/*
 * Runs the Hozo office window: a frame with seven tab buttons, seven child pages of which one
 * shows at a time, and a separate appointment window. The frame owns them all, asks for the
 * settings once they are built and writes the answer into the pages' controls, which it finds by
 * id. Its set button reads the same controls back, checks them in order and sends one request. The
 * bankruptcy page sends a request of its own after a message box, whose result reaches it through
 * the frame. The appointment window works on a copy of the last list received and names people by
 * their place in that list.
 */
#include "dialogs/government/ministry/CNHozoBaseDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/DateMoney.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kBaseLayout = "NInterface/Data/NHozoDlg/DLG_Hozo_Base.ddf";
constexpr SI32 kOpenCondition = 108;       // OPENHOZODLG
constexpr SI32 kAngelListCondition = 154;  // ANGELLISTCLICK
constexpr SI32 kMoneyUnitText = 611;
constexpr SI16 kBankruptcyBox = 0;

cltCommonLogic* Client() { return ClientLogic(); }

// The index is a place in the entry list last received, not a row on screen. An angel giving up
// its own post sends -1 with appoint false.
void SendSetAngel(SI32 index, bool appoint) {
    sHozoSetAngel body{};
    body.siIndex = index;
    body.uiAppoint = appoint ? 1 : 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HOZO_SET2>(body);
}

// The size is narrowed to 16 bits for the formatter, so a buffer must stay below 65536 bytes.
void MoneyText(SI64 value, char* out, size_t size) {
    FormatNumberWithCommas(value, out, static_cast<UI16>(size), GetTxtFromMgr(kMoneyUnitText));
}

// A control id paired with its name in the layout, the input of MakeAll.
struct sNamed {
    SI16 id;
    const char* name;
};

}  // namespace

// ---- the office ----

CNHozoBaseDlg::CNHozoBaseDlg() = default;

// The appointment window and the pages go before the frame's own controls, and all of them while
// the office that the pages point back to still exists.
CNHozoBaseDlg::~CNHozoBaseDlg() {
    m_pAppointment.reset();
    for (auto& page : m_pPages) page.reset();
    m_controls.Clear();
}

void CNHozoBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHozoBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Looks in the frame, then the pages in array order, then the appointment window; the first match
// wins, so ids must be unique across all of them. Pages not yet made are skipped, and an unknown
// id gives null, which callers have to expect.
CControllerObj* CNHozoBaseDlg::Find(SI16 id) const {
    if (CControllerObj* c = m_controls.Get(id)) return c;
    for (const auto& page : m_pPages)
        if (CControllerObj* c = page ? page->GetControl(id) : nullptr) return c;
    return m_pAppointment ? m_pAppointment->GetControl(id) : nullptr;
}

// Null until Create has made the page; callers test for it.
CNHozoBankruptcyDlg* CNHozoBaseDlg::GetBankruptcy() const {
    return dynamic_cast<CNHozoBankruptcyDlg*>(m_pPages[PAGE_BANKRUPTCY].get());
}

void CNHozoBaseDlg::Create() {
    // A second Create on an open window closes it, so the same command opens and closes the
    // office.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    BuildTop(this, factory, kBaseLayout, "dialog_Hozo_Base", kIndex, &Callback);
    m_controls.Make<CStaticText>(factory, this, ID_HEADING, "statictext_NONAME1");
    m_controls.Make<CEditBox>(factory, this, ID_GREETING, "editbox_NONAME1");
    // Ids count up from ID_PAGE while layout names count from 1, so the enum must keep the
    // layout's button order.
    for (SI16 i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "button_NONAME%d", i + 1);
        m_controls.Make<CButton>(factory, this, static_cast<SI16>(ID_PAGE + i), name);
    }
    cltCommonLogic* client = Client();
    if (client && client->IsWhereServiceArea(ConstServiceArea_Korea)) {
        m_controls.Show(ID_HELP, false);
        m_controls.Show(ID_CLOSE, false);
    }
    if (!SwitchOn(Switch_Button6HozoDlg)) m_controls.Show(ID_TAB_BANKRUPTCY, false);

    // Each page gets the office as its parent, so the frame has to be built first. SelectTab
    // compares the array index with the tab's place, so the PAGE_ values must follow the order of
    // the tab buttons.
    m_pPages[PAGE_RESIDENT] = std::make_unique<CNHozoResidentDlg>(this);
    m_pPages[PAGE_PRIZE2] = std::make_unique<CNHozoPrize2Dlg>(this);
    m_pPages[PAGE_PRIZE] = std::make_unique<CNHozoPrizeDlg>(this);
    m_pPages[PAGE_NEWCHAR] = std::make_unique<CNHozoNewCharRateDlg>(this);
    m_pPages[PAGE_ANGEL] = std::make_unique<CNHozoAngelDlg>(this);
    m_pPages[PAGE_APPLYER] = std::make_unique<CNHozoAngelApplyerDlg>(this);
    for (SI32 p : {PAGE_RESIDENT, PAGE_PRIZE2, PAGE_PRIZE, PAGE_NEWCHAR, PAGE_ANGEL, PAGE_APPLYER}) m_pPages[p]->Build();
    // Made without a link to the office: it is a top window of its own, stays hidden until
    // ShowAppointment, and is not touched by SelectTab.
    m_pAppointment = std::make_unique<CNHozoAppointmentDlg>();
    m_pAppointment->Create();
    m_pPages[PAGE_BANKRUPTCY] = std::make_unique<CNHozoBankruptcyDlg>(this);
    m_pPages[PAGE_BANKRUPTCY]->Build();
    // Comes after the last page is built, because Build leaves every page hidden and this shows
    // the first one.
    SelectTab(3);

    DecideMinister(kRank, ID_GREETING);
    const bool dividend = SwitchOn(Switch_TutorialVillage);
    // The boxes belong to the pages, so this works only after they are built. The dividend box
    // exists only with Switch_TutorialVillage on; otherwise Find gives null and the loop moves on.
    for (SI16 id : {ID_RESIDENT_A, ID_RESIDENT_B, ID_PRIZE2, ID_PRIZE, ID_DIVIDEND}) {
        auto* box = dynamic_cast<CEditBox*>(Find(id));
        if (!box) continue;
        const bool editable = m_bMinister && (id != ID_DIVIDEND || dividend);
        box->SetReadOnly(!editable);
        box->m_uiTextFormat = editable ? kLeftFormat : kRightFormat;
    }
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
    } else {
        if (CControllerObj* set = m_controls.Get(ID_SET)) set->Enable(false);
    }
    // Sent after all controls exist, because the answer is written straight into them.
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETHOZOINFO, nullptr, 0);
    ReportOpen(kOpenCondition);
    Show(true);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
}

// Takes the tabs' own numbers, 3 to 9; other numbers change nothing. Page 5 is the third button,
// so m_siShownPage becomes 2, the bankruptcy page, and the other pages are hidden.
void CNHozoBaseDlg::SelectTab(SI32 page) {
    if (page < 3 || page > 9) return;
    for (SI32 n = 3; n <= 9; ++n) {
        if (CControllerObj* b = m_controls.Get(static_cast<SI16>(ID_TAB_FIRST + n - 3))) {
            b->m_uiTextColor = n == page ? kTabSelected : kTabOther;
            b->Refresh();
        }
    }
    // button order: resident, prize 2, bankruptcy, prize, new-character rate, angel, applicant
    m_siShownPage = page - 3;
    for (SI32 p = 0; p < PAGE_COUNT; ++p)
        if (m_pPages[p]) m_pPages[p]->Show(p == m_siShownPage);
}

void CNHozoBaseDlg::Action() { TickHeading(2074, ID_HEADING, ID_GREETING); }

void CNHozoBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    // Turns a button id into SelectTab's numbering: the second tab button, ID_TAB_FIRST + 1, gives
    // 4.
    if (controlId >= ID_TAB_FIRST && controlId < ID_TAB_FIRST + 7) {
        SelectTab(controlId - ID_TAB_FIRST + 3);
        return;
    }
    switch (controlId) {
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_HELP:
            DialogHost().ShowHelp("hozo");
            break;
        case ID_SET:
            // The rank is tested here as well as by the disabled button, so a click event alone
            // cannot start a set.
            if (m_bMinister) Set();
            break;
        case ID_CLOSE: DeleteDialog(); break;
        default: break;
    }
}

// The bankruptcy page opens its message box in the office's name, so the result arrives here and
// is handed on.
void CNHozoBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == kBankruptcyBox)
        if (CNHozoBankruptcyDlg* page = GetBankruptcy()) page->RetMsgBox(ok, msgNumber, data, dataLength);
}

// Prizes and dividend are held in units of kUnit and shown as full amounts. A product that
// overflows 64 bits leaves the box as it was.
void CNHozoBaseDlg::ShowUnits(SI16 box, SI64 units) {
    SI64 amount = 0;
    char text[32];
    if (__builtin_mul_overflow(units, kUnit, &amount)) return;
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(amount));
    SetControlText(Find(box), text);
}

// A missing or short body changes nothing, and neither does an answer that TakeDoneNotice takes
// up. Only kHozoInfoRead bytes are copied; fields beyond them keep the zeros of the initialiser.
void CNHozoBaseDlg::SetHozoInfo(const UI8* body, UI32 size) {
    if (!body || size < kHozoInfoRead) return;
    if (TakeDoneNotice()) return;
    sHozoInfo info{};
    std::memcpy(&info, body, kHozoInfoRead);
    CopyHead(body);
    char text[256];
    std::snprintf(text, sizeof text, "%d", info.siResidentLimit);
    SetControlText(Find(ID_RESIDENT_A), text);
    std::snprintf(text, sizeof text, "%d", info.siShopLimit);
    SetControlText(Find(ID_RESIDENT_B), text);
    if (auto* s = dynamic_cast<CStaticText*>(Find(ID_AMOUNT))) {
        FormatNumberWithCommas(info.siAmount, text, sizeof text, GetTxtFromMgr(2085));
        s->SetText(text, 2 | 32 | 4);
    }
    // Writes a dated line into a static. It does nothing when the control is missing or is no
    // static, or when DayText fails, so the old text stays.
    auto dated = [this](SI16 id, SI32 textNumber, SI32 days, SI32 format) {
        char date[128], line[256];
        auto* s = dynamic_cast<CStaticText*>(Find(id));
        if (!s || !DayText(days, date, sizeof date)) return;
        FormatText(line, sizeof line, textNumber, {static_cast<const char*>(date)});
        s->SetText(line, format);
    };
    dated(ID_DAY, 612, info.siDay, 1 | 32 | 4);
    dated(ID_LAST_CHANGE, 2086, info.siLastChangeDay, 0);
    // Kept as the base for the next set: CheckUnits measures the step from these amounts, and Set
    // counts the waiting time from this day.
    m_siPrize2 = info.siPrize2;
    m_siPrize = info.siPrize;
    m_siLastChangeDay = info.siLastChangeDay;
    ShowUnits(ID_PRIZE2, m_siPrize2);
    ShowUnits(ID_PRIZE, m_siPrize);
    std::snprintf(text, sizeof text, "%d", info.siNewCharRate);
    SetControlText(Find(ID_NEWCHAR_RATE), text);
    if (CNHozoBankruptcyDlg* page = GetBankruptcy())
        page->SetInfo(static_cast<SI16>(info.uiBankruptcy), info.siBankruptcyDay);
    // The same switch decides whether the prize page has a dividend box at all.
    if (SwitchOn(Switch_TutorialVillage)) {
        m_siDividend = info.siTutorialDividend;
        ShowUnits(ID_DIVIDEND, m_siDividend);
    }
    ShowHead(2087, ID_HEADING, ID_GREETING, 0);
}

// Reads a box as whole units, dropping any remainder of kUnit, and allows a move of one unit at
// most from the last answer: from 10 units, 9, 10 and 11 pass and 12 is refused. Fewer than one
// unit is refused too, so from 1 unit the step down to 0 passes the first test and fails the
// second. The units are written to the caller even when the result is false.
bool CNHozoBaseDlg::CheckUnits(SI16 box, SI64 last, SI32 stepTitle, SI32 stepText, SI32 lowTitle, SI32 lowText,
                               SI64 top, SI64& units) const {
    units = ReadAmount(Find(box)) / kUnit;
    char unit[64], topText[64];
    MoneyText(kUnit, unit, sizeof unit);
    MoneyText(top, topText, sizeof topText);
    const SI64 step = units > last ? units - last : last - units;
    if (step > 1) {
        Notice(stepTitle, stepText, {static_cast<const char*>(unit)});
        return false;
    }
    if (units < 1) {
        Notice(lowTitle, lowText, {static_cast<const char*>(unit), static_cast<const char*>(topText)});
        return false;
    }
    return true;
}

// Checks run in a fixed order and the first failure shows its notice and ends the call, so one
// problem is reported at a time and nothing is sent before all have passed.
void CNHozoBaseDlg::Set() {
    sHozoSetInfo set{};
    set.siResidentLimit = ReadValue(Find(ID_RESIDENT_A), 8);
    set.siShopLimit = ReadValue(Find(ID_RESIDENT_B), 8);
    // Both ranges include their ends: 100 to 150 residents and 0 to 40 shops.
    if (set.siResidentLimit < 100 || set.siResidentLimit > 150 || set.siShopLimit < 0 || set.siShopLimit > 40) {
        Notice(2019, 2075);
        return;
    }
    if (!CheckUnits(ID_PRIZE2, m_siPrize2, 2078, 2077, 2019, 2079, 5000000, set.siPrize2)) return;
    if (!CheckUnits(ID_PRIZE, m_siPrize, 2078, 2080, 2063, 2081, 1000000, set.siPrize)) return;
    // With the switch off the dividend is neither read nor checked and goes out as the
    // initialiser's zero.
    if (SwitchOn(Switch_TutorialVillage) &&
        !CheckUnits(ID_DIVIDEND, m_siDividend, 2078, 2080, 2063, 2081, 1000000, set.siTutorialDividend))
        return;
    // After a change on day 100, day 130 is still refused and day 131 is the first that passes.
    if (Today() <= m_siLastChangeDay + 30) {
        Notice(2063, 2062);
        return;
    }
    // Read last, straight into the request; a refused greeting stops the sending.
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETHOZOINFO>(set);
    m_bSetSent = true;
}

bool CNHozoBaseDlg::ShowAppointment(SI32 mode) { return m_pAppointment && m_pAppointment->Show(mode); }

// A list that arrives while there is no appointment window is dropped.
void CNHozoBaseDlg::SetAppointmentList(const sHozoAngelEntry* entries) {
    if (m_pAppointment) m_pAppointment->SetList(entries);
}

// ---- the pages ----

CNHozoPageDlg::~CNHozoPageDlg() { m_controls.Clear(); }

// The pages all pass this one callback in Build; the three pages with buttons do their work in
// their own OnEvent.
void CNHozoPageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHozoPageDlg*>(dialog)) self->OnEvent(event, controlId);
}

namespace {

// Shared by both prize pages, which give the controls their own ids and replace the captions.
constexpr const char* kPrizeLayout = "NInterface/Data/NHozoDlg/DLG_Hozo_Prize.ddf";

// Makes several controls of one type from the layout the factory has already loaded, so PageFrame
// has to run first.
template <class Control>
void MakeAll(ministry::cControls& controls, CInterfaceFactory& factory, CDialogController* page,
             std::initializer_list<sNamed> named) {
    for (const sNamed& n : named) controls.Make<Control>(factory, page, n.id, n.name);
}

// The page from its layout, its statics numbered from the first id, and hidden.
void PageFrame(CDialogBase* page, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
               DialogCallback callback, CDialogController* parent) {
    // If the file does not load or the entry cannot be created, BuildPage makes the frame instead.
    // The factory belongs to the caller, which goes on to make the page's controls with it.
    if (!(factory.LoadFile(layout) && factory.CreateChildDialog(page, index, entry, callback, parent)))
        BuildPage(page, layout, entry, index, callback, parent);
}

void Statics(ministry::cControls& controls, CInterfaceFactory& factory, CDialogController* page, SI16 first,
             SI32 count) {
    for (SI32 i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        controls.Make<CStaticText>(factory, page, static_cast<SI16>(first + i), name);
    }
}

}  // namespace

// The ten statics take ids 1353 to 1362 and the two boxes follow at 1363 and 1364, so raising the
// count would collide with them.
void CNHozoResidentDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_Resident.ddf", "dialog_Hozo_Resident", 65, &Callback,
              m_pBase);
    Statics(m_controls, f, this, 1353, 10);
    MakeAll<CEditBox>(m_controls, f, this, {{1363, "editbox_NONAME1"}, {1364, "editbox_NONAME2"}});
    m_controls.Make<COutLine>(f, this, 1352, "outline_NONAME1");
    Show(false);
}

// Uses ids 2000 to 2005 where the other prize page starts at 2011. The ranges must stay apart,
// because Find stops at the first page that knows an id.
void CNHozoPrize2Dlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, kPrizeLayout, "dialog_Hozo_Prize", 66, &Callback, m_pBase);
    Statics(m_controls, f, this, 2001, 4);
    m_controls.Make<CEditBox>(f, this, 2005, "editbox_NONAME1");
    m_controls.Make<COutLine>(f, this, 2000, "outline_NONAME1");
    m_controls.SetText(2002, GetTxtFromMgr(3235));
    Show(false);
}

void CNHozoPrizeDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, kPrizeLayout, "dialog_Hozo_Prize", 68, &Callback, m_pBase);
    Statics(m_controls, f, this, 2012, 4);
    m_controls.Make<CEditBox>(f, this, 2016, "editbox_NONAME1");
    m_controls.Make<COutLine>(f, this, 2011, "outline_NONAME1");
    if (auto* s = m_controls.Get<CStaticText>(2012)) s->SetText(GetTxtFromMgr(3237), 0);
    m_controls.SetText(2013, GetTxtFromMgr(3236));
    // These four controls exist only with the switch on, so code that looks for them must accept
    // null.
    if (SwitchOn(Switch_TutorialVillage)) {
        MakeAll<CStaticText>(m_controls, f, this,
                             {{2017, "statictext_ankarandividend"},
                              {2019, "statictext_NONAME12"},
                              {2020, "statictext_NONAME13"}});
        m_controls.Make<CEditBox>(f, this, 2018, "editbox_ankarandividend");
        cltCommonLogic* c = Client();
        cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
        // The buffer starts as zeros and at most 63 bytes are copied, so it stays terminated.
        // Without a client, a manager or a name it is empty and the tag is replaced by nothing.
        char village[64] = {};
        if (const char* name = villages ? villages->GetName(1) : nullptr) {
            std::memcpy(village, name, strnlen(name, sizeof village - 1));
        }
        std::string text = GetTxtFromMgr(8243);
        const std::string tag = "#villagename#";
        // Replaces the first tag only; a text without the tag is shown unchanged.
        if (const size_t at = text.find(tag); at != std::string::npos) text.replace(at, tag.size(), village);
        m_controls.SetText(2017, text.c_str());
    }
    Show(false);
}

// Has statics only, 2022 to 2027, so nothing on this page can be edited.
void CNHozoNewCharRateDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_NewCharRate.ddf", "dialog_Hozo_NewCharRate", 69, &Callback,
              m_pBase);
    m_controls.Make<COutLine>(f, this, 2021, "outline_NONAME1");
    Statics(m_controls, f, this, 2022, 6);
    Show(false);
}

void CNHozoAngelDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_Angel.ddf", "dialog_Hozo_Angel", 70, &Callback, m_pBase);
    m_controls.Make<CStaticText>(f, this, 2028, "statictext_NONAME1");
    MakeAll<CButton>(m_controls, f, this, {{2029, "button_NONAME1"}, {2030, "button_NONAME2"}});
    m_controls.Make<COutLine>(f, this, 2031, "outline_NONAME1");
    Show(false);
}

// Asks for one of two lists. The first is for the minister, with the rank read at the moment of
// the click; the second is open to anyone who sees the page.
void CNHozoAngelDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 2029) {
        if (GovernmentRank() == CNHozoBaseDlg::kRank)
            DialogHost().SendBytes(GAMEMSG_REQUEST_HOZO_LIST1, nullptr, 0);
        else
            Notice(2100, 2101);
    } else if (controlId == 2030) {
        ReportOpen(kAngelListCondition);
        DialogHost().SendBytes(GAMEMSG_REQUEST_HOZO_LIST2, nullptr, 0);
    }
}

void CNHozoAngelApplyerDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_AngelApplyer.ddf", "dialog_Hozo_AngelApplyer", 71,
              &Callback, m_pBase);
    m_controls.Make<CStaticText>(f, this, 2032, "statictext_NONAME1");
    MakeAll<CButton>(m_controls, f, this, {{2033, "button_NONAME1"}, {2034, "button_NONAME2"}});
    m_controls.Make<COutLine>(f, this, 2035, "outline_NONAME1");
    Show(false);
}

// Both calls pass -1 because they concern the player's own application; the appointment window
// passes an entry index instead.
void CNHozoAngelApplyerDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 2033) SendAngelApply(true, -1);
    if (controlId == 2034) SendAngelApply(false, -1);
}

// The combo items are texts that OnEvent turns back into numbers, so each has to stay a plain
// number. The first is selected at once, which gives the set button a value from the start.
void CNHozoBankruptcyDlg::Build() {
    CInterfaceFactory f;
    PageFrame(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_Bankruptcy.ddf", "dialog_Bankruptcy", 218, &Callback,
              m_pBase);
    MakeAll<CStaticText>(m_controls, f, this, {{824, "statictext_NONAME1"}, {825, "statictext_NONAME2"}});
    m_controls.Make<CEditBox>(f, this, ID_CURRENT, "editbox_NONAME1");
    m_controls.Make<CButton>(f, this, ID_SET, "button_NONAME1");
    auto* combo = m_controls.Make<CComboBox>(f, this, ID_COMBO, "combobox_NONAME1");
    m_controls.Make<COutLine>(f, this, 829, "outline_NONAME1");
    for (const char* value : {"2", "3", "4", "5"}) {
        sComboBoxItem item;
        item.Set(0, value);
        combo->AddItem(&item);
    }
    combo->SetCurSel(0, false);
    Show(false);
}

// Serves both the server's answer and a setting just confirmed; the day number is split into year,
// month and day for the text.
void CNHozoBankruptcyDlg::ShowSetting(SI32 value, SI32 day) {
    cltDate date;
    date.SetFromDays(day);
    char text[256];
    FormatText(text, sizeof text, 6057,
               {value, static_cast<SI32>(date.uiYear), static_cast<SI32>(date.uiMonth), static_cast<SI32>(date.uiDay)});
    m_controls.SetText(ID_CURRENT, text);
}

// The button opens again twelve calendar months after the given day, that day included, and not
// after a fixed count of days.
void CNHozoBankruptcyDlg::SetInfo(SI16 value, SI32 day) {
    ShowSetting(value, day);
    cltDate due;
    due.SetFromDays(day);
    due.AddMonth(12);
    if (CControllerObj* set = m_controls.Get(ID_SET)) set->Enable(Today() >= due.GetDateVary());
}

void CNHozoBankruptcyDlg::OnEvent(SI32 event, SI32 controlId) {
    // control 0 would delete a page the office still shows: the office's close deletes both
    if (event != EVENT_BUTTON_CLICKED || controlId != ID_SET) return;
    auto* combo = m_controls.Get<CComboBox>(ID_COMBO);
    // A missing combo counts as no selection, so the index test also guards the use of combo
    // below.
    const SI16 selected = combo ? combo->m_siSelected : -1;
    if (selected < 0) return;
    // Kept in a member because the message box reports only yes or no; RetMsgBox needs the value
    // after this call has ended.
    m_siChosen = std::atoi(combo->GetItemText(selected));
    char title[128], text[512];
    std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(6055));
    FormatText(text, sizeof text, 6056, {m_siChosen});
    sMsgBox box{};
    // The office is named as receiver and passes the result back to this page.
    box.Set(m_pBase, title, text, 1, kBankruptcyBox);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// Sends the value chosen when the box was opened, even if the combo has moved since, and shows it
// with today's date without waiting for an answer.
void CNHozoBankruptcyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kBankruptcyBox) return;
    const SI32 value = m_siChosen;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HOZO_SETBANKRUPTCY>(value);
    ShowSetting(value, Today());
}

// ---- the appointment window ----

CNHozoAppointmentDlg::CNHozoAppointmentDlg() {
    // -1 marks a row without an entry; 0 would point at the first person.
    for (SI32& slot : m_siRowEntry) slot = -1;
}

CNHozoAppointmentDlg::~CNHozoAppointmentDlg() { m_controls.Clear(); }

void CNHozoAppointmentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNHozoAppointmentDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Built once along with the office and then only shown and hidden. The list's first three columns
// are filled by SetList; the fourth has neither heading nor text.
void CNHozoAppointmentDlg::Create() {
    CInterfaceFactory f;
    BuildTop(this, f, "NInterface/Data/NHozoDlg/DLG_Hozo_Appointment.ddf", "dialog_Hozo_Appointment",
             72, &Callback);  // its own id; no factory row builds it
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_NONAME1");
    list->SetColumn(0, 168, GetTxtFromMgr(3299));
    list->SetColumn(1, 40, GetTxtFromMgr(3300));
    list->SetColumn(2, 60, GetTxtFromMgr(2102));
    list->SetColumn(3, 40, "");
    list->Refresh();
    MakeAll<CButton>(m_controls, f, this,
                     {{ID_APPOINT, "button_NONAME1"}, {ID_REMOVE, "button_NONAME2"}, {ID_PAGE, "button_NONAME3"}});
    // Show changes this caption for an angel, so the layout's own text is saved here to be put
    // back later.
    if (const char* text = m_controls.Get(ID_REMOVE)->GetText())
        std::memcpy(m_szRemoveText, text, strnlen(text, sizeof m_szRemoveText - 1));
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
    // The base's Show takes a visibility flag, while this class's Show takes a mode; the qualified
    // name picks the former.
    CDialogBase::Show(false);
}

// Mode 1 lists people the minister may appoint or turn down; mode 2 lists people who can be
// removed. The result is false for any other mode, and for mode 1 when the player is not the
// minister.
bool CNHozoAppointmentDlg::Show(SI32 mode) {
    CDialogBase::Show(true);
    m_siMode = mode;
    // a selection of the previous list or mode would point at another person
    m_siSelected = -1;
    if (auto* list = m_controls.Get<CListBox>(ID_LIST)) list->ClearSelection();
    CControllerObj* appoint = m_controls.Get(ID_APPOINT);
    CControllerObj* remove = m_controls.Get(ID_REMOVE);
    const bool minister = GovernmentRank() == CNHozoBaseDlg::kRank;
    // Enables a button again, and gives the remove button its saved caption back, since an earlier
    // mode 2 may have changed it.
    auto normal = [this](CControllerObj* c) {
        if (!c) return;
        c->Enable(true);
        if (c == m_controls.Get(ID_REMOVE)) SetControlText(c, m_szRemoveText);
    };
    if (mode == 1) {
        if (!minister) return false;
        normal(appoint);
        normal(remove);
        SetTitle(GetTxtFromMgr(2103), kDialogTitleColor, 13, 0, 0);
        return true;
    }
    if (mode != 2) return false;
    // Nobody is appointed from this list; OnEvent ignores the button in mode 2 as well.
    m_controls.Grey(ID_APPOINT);
    if (minister) {
        normal(remove);
    } else if (IsAngel()) {
        normal(remove);
        SetControlText(remove, GetTxtFromMgr(2104));
    } else {
        m_controls.Grey(ID_REMOVE);
    }
    SetTitle(GetTxtFromMgr(2105), kDialogTitleColor, 13, 0, 0);
    return true;
}

// Copies the whole array, so the caller must pass HOZO_ANGEL_ENTRIES entries; null leaves the old
// list. The entries are kept because later clicks refer to them by index.
void CNHozoAppointmentDlg::SetList(const sHozoAngelEntry* entries) {
    if (!entries) return;
    std::memcpy(static_cast<void*>(m_clEntries), entries, sizeof m_clEntries);
    m_siSelected = -1;
    // Old rows must not lead to new entries, so the map is emptied before the list is filled.
    for (SI32& slot : m_siRowEntry) slot = -1;
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    if (!list) return;
    list->Clear();
    SI32 row = 0;
    for (SI32 i = 0; i < HOZO_ANGEL_ENTRIES; ++i) {
        const sHozoAngelEntry& e = m_clEntries[i];
        // An entry needs both texts, a positive siValue1 and a positive person id to get a row.
        if (e.szText[0] == 0 || e.szName[0] == 0 || e.siValue1 <= 0 || e.siPersonID <= 0) continue;
        sListBoxItem item;
        item.Init();
        // The name may fill its field without a terminator; the extra zeroed byte ends the copy in
        // that case.
        char name[sizeof e.szName + 1] = {};
        std::memcpy(name, e.szName, strnlen(e.szName, sizeof e.szName));
        item.SetText(0, name);
        char value[16];
        std::snprintf(value, sizeof value, "%d", e.siValue1);
        item.SetText(1, value);
        std::snprintf(value, sizeof value, "%d", e.siValue2);
        item.SetText(2, value);
        list->AddItem(&item);
        // Skipped entries make rows and entries drift apart: if entry 1 is empty, row 1 shows
        // entry 2, and requests must carry the 2.
        m_siRowEntry[row++] = i;
    }
    list->Refresh();
}

void CNHozoAppointmentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        // Only hidden, because the office owns this window and shows it again later.
        CDialogBase::Show(false);
        return;
    }
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        if (auto* list = m_controls.Get<CListBox>(ID_LIST)) list->GetSelectedIndex(&row, &column);
        // Stores the entry behind the row, not the row itself. When no row is reported, the
        // earlier selection stays.
        if (row >= 0 && row < HOZO_ANGEL_ENTRIES) m_siSelected = m_siRowEntry[row];
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    const bool selected = m_siSelected >= 0 && m_siSelected < HOZO_ANGEL_ENTRIES;
    // The remove button has three meanings: in mode 1 it turns down the selected applicant, in
    // mode 2 it removes the selected person for the minister, and for an angel it gives up the
    // angel's own post without a selection. The minister's case is tested first, so a minister
    // never reaches the angel's.
    switch (controlId) {
        case ID_APPOINT:
            if (m_siMode == 1 && selected) SendSetAngel(m_siSelected, true);
            break;
        case ID_REMOVE:
            if (m_siMode == 1 && selected)
                SendAngelApply(false, m_siSelected);
            else if (m_siMode == 2 && GovernmentRank() == CNHozoBaseDlg::kRank) {
                if (selected) SendSetAngel(m_siSelected, false);
            } else if (m_siMode == 2 && IsAngel())
                SendSetAngel(-1, false);
            break;
        // Works in either mode, since it needs only a selected entry, whose name identifies the
        // page asked for.
        case ID_PAGE:
            if (selected) {
                sCommunityPageRequest request{};
                std::memcpy(request.szText, m_clEntries[m_siSelected].szName, sizeof request.szText);
                DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(request);
            }
            break;
        default: break;
    }
}
