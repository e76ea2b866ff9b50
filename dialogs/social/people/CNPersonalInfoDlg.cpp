/*
 * Shows a player's personal details and lets the user report that player after a confirmation.
 * Create makes the controls from the kControls table, leaving out those the edition doesn't use.
 * SetInfo unpacks the received view into an sInfo, and ShowInfo formats each field into its box by
 * control id and then shows the dialog. ShowInfo also keeps the plain name in m_szName, which
 * Report attaches to its question and RetMsgBox gets back and sends to the server.
 */
#include "dialogs/social/people/CNPersonalInfoDlg.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltManagerSet.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/social/people/PeopleCommon.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "interface/InterfaceDraw.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NPersonalInfoDlg/DLG_NPersonalInfo.ddf";
constexpr const char* kEntry = "dialog_personal";
constexpr const char* kFlagFile = "GImg/National_flag.spr";
constexpr const char* kCityFlagFile = "GImg/JapanCity_flag.spr";
constexpr const char* kFoolEvent = "AprilFoolEvent";
constexpr SI32 kFoolFlag = 76;
constexpr SI32 kFoolCityFlag = 47;
// The lowest level that may report: 19 gets the notice, 20 passes.
constexpr SI32 kReportLevel = 20;
// Marks the confirmation box in Report, so that RetMsgBox can recognise the answer to it.
constexpr SI16 kReportQuestion = 0;
constexpr SI16 kTopY = 100;

// Text manager ids. The values 3396 to 3398 also occur as control ids in kControls; the two sets
// are unrelated.
enum : SI32 {
    TEXT_TITLE = 3396,
    TEXT_NAME = 3397,
    TEXT_TEACHER = 3398,
    TEXT_RANK = 5733,
    TEXT_WEALTH_SUFFIX = 4837,
    TEXT_LOW_LEVEL_TITLE = 2037,
    TEXT_LOW_LEVEL = 2038,
    TEXT_NO_NAME_TITLE = 567,
    TEXT_NO_NAME = 2039,
    TEXT_REPORT_TITLE = 2040,
    TEXT_REPORT = 2041,
};

enum class Kind { Static, Edit, Image, Button };
// One control to build: its id, its entry name in the layout and the class to create.
struct sControlRow {
    SI16 id;
    const char* name;
    Kind kind;
};
// In the layout's order; the country pair is left out in the Korean edition, the report button
// without switch 46.
constexpr sControlRow kControls[] = {
    {3378, "statictext_name", Kind::Static},         {3380, "editbox_name", Kind::Edit},
    {3381, "statictext_teacher", Kind::Static},      {3382, "editbox_teacher", Kind::Edit},
    {3383, "statictext_famelevel", Kind::Static},    {3384, "editbox_famelevel", Kind::Edit},
    {3385, "statictext_country", Kind::Static},      {3386, "editbox_country", Kind::Edit},
    {3387, "imagestatic_country", Kind::Image},      {3388, "statictext_rank", Kind::Static},
    {3389, "editbox_rank", Kind::Edit},              {3390, "statictext_greeting", Kind::Static},
    {3391, "editbox_greeting", Kind::Edit},          {3396, "statictext_NONAME1", Kind::Static},
    {3397, "statictext_NONAME2", Kind::Static},      {3398, "statictext_NONAME3", Kind::Static},
    {3399, "editbox_NONAME1", Kind::Edit},           {3400, "editbox_NONAME2", Kind::Edit},
    {3401, "editbox_NONAME3", Kind::Edit},           {3402, "button_report", Kind::Button},
    {3403, "statictext_NameLevel", Kind::Static},    {3404, "editbox_NameLevel", Kind::Edit},
    {3392, "statictext_guildname", Kind::Static},    {3393, "editbox_guildname", Kind::Edit},
    {3405, "statictext_VillageName", Kind::Static},  {3406, "editbox_VillageName", Kind::Edit},
};

// The y value is used only inside the creation lambdas with their fixed coordinates; the row's
// name is what refers to the layout.
std::unique_ptr<CControllerObj> MakeControl(CDialogController* dialog, CInterfaceFactory& factory, const sControlRow& row,
                                            SI16 y) {
    const SI16 id = row.id;
    switch (row.kind) {
        case Kind::Static:
            return people::Control<CStaticText>(dialog, factory, id, row.name, [id, y](CStaticText& c) {
                c.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 80, 16, 80, 16);
            });
        case Kind::Edit:
            return people::Control<CEditBox>(dialog, factory, id, row.name, [id, y](CEditBox& c) {
                c.Create(id, nullptr, nullptr, 0, false, 0, 95, y, 180, 16, 180, 16, false, true, 14, 256);
            });
        case Kind::Image:
            return people::Control<CImageStatic>(dialog, factory, id, row.name, [id, y](CImageStatic& c) {
                c.Create(id, nullptr, 0, false, 1, 280, y, 24, 16, 24, 16);
            });
        case Kind::Button:
            return people::Control<CButton>(dialog, factory, id, row.name, [id, y](CButton& c) {
                c.Create(id, nullptr, nullptr, 0, false, 1, 200, y, 60, 20, 60, 20);
            });
    }
    // Reached only by a kind without a case. Create would store the null, and GetControl skips
    // null slots.
    return nullptr;
}

// Uses the server's time rather than the local clock. Without a client or an event manager the
// event counts as not running.
bool EventRuns(cltCommonLogic* client, const char* name) {
    auto* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

}  // namespace

CNPersonalInfoDlg::CNPersonalInfoDlg() = default;

// Releases the controls while the dialog they were created for still exists.
CNPersonalInfoDlg::~CNPersonalInfoDlg() {
    for (auto& c : m_pControls) c.reset();
}

void CNPersonalInfoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPersonalInfoDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNPersonalInfoDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    const bool korea = c && c->uiServiceArea == ConstServiceArea_Korea;
    const bool report = c && c->IsCountrySwitch(Switch_AutoHuntingReport);
    CInterfaceFactory factory;
    const bool layout = people::BuildFromLayout(this, factory, kLayout, kEntry, kIndex, &Callback);
    if (!layout)
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, kTopY, 320, 380, true, true,
                     true, 0);
    SI16 y = 25;
    // Rows left out are skipped before y advances, so they leave no gap in the fallback positions:
    // the controls made get 25, 38, 51 and so on.
    for (const sControlRow& row : kControls) {
        if (korea && (row.id == ID_COUNTRY_HEAD || row.id == ID_COUNTRY)) continue;
        if (!report && row.id == ID_REPORT) continue;
        // The size check keeps a table longer than m_pControls from writing past the array;
        // m_siControls counts the slots filled so far.
        if (m_siControls < static_cast<SI32>(std::size(m_pControls))) m_pControls[m_siControls++] = MakeControl(this, factory, row, y);
        y = static_cast<SI16>(y + 13);
    }
    sideplace::Place(this, sideplace::EntryWidth(factory, kEntry), kTopY);
}

// Returns null for a control this edition left out, such as the country box in Korea, so callers
// must test the result.
CControllerObj* CNPersonalInfoDlg::GetControl(SI16 id) const {
    for (SI32 i = 0; i < m_siControls; ++i)
        if (m_pControls[i] && m_pControls[i]->m_siId == id) return m_pControls[i].get();
    return nullptr;
}

const char* CNPersonalInfoDlg::GetBoxText(SI16 id) const {
    auto* box = dynamic_cast<CEditBox*>(GetControl(id));
    return box ? box->GetText() : nullptr;
}

// Does nothing when the box is missing and writes an empty text for null. This lets ShowInfo fill
// every field without asking which controls were made.
void CNPersonalInfoDlg::SetBox(SI16 id, const char* text) {
    if (auto* box = dynamic_cast<CEditBox*>(GetControl(id))) box->SetText(text ? text : "");
}

// The flag and the visibility change together here and in Hide; showing the dialog through the
// base class alone would leave m_bOpen out of date.
void CNPersonalInfoDlg::Show() {
    m_bOpen = true;
    CDialogController::Show(true);
}

void CNPersonalInfoDlg::Hide() {
    m_bOpen = false;
    CDialogController::Show(false);
}

void CNPersonalInfoDlg::SetInfo(const sPersonalInfoView& v) {
    // the view keeps the wealth's two halves apart
    const SI64 wealth = static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(v.siValue92)) << 32) |
                                          static_cast<UI32>(v.siValue88));
    // The values are matched to the members of sInfo by position, so this order must follow that
    // struct. The country is shown only when siValue80 is exactly 1.
    ShowInfo({v.szName, v.siValue72, v.szGuild, v.siLevel, v.siValue74, v.siValue76, v.siValue80 == 1, v.siValue84,
              wealth, v.szText96, v.siValue224, v.siValue228, v.szText232, v.siValue252, v.szText256, v.siValue272});
}

// Fills the country box and picks the flag frame. The service area decides which name table,
// sprite file and event frame are used.
void CNPersonalInfoDlg::ShowCountry(SI32 code, bool show) {
    cltCommonLogic* c = ClientLogic();
    // Create makes no country box in the Korean edition, so there is nothing to fill.
    if (!c || c->uiServiceArea == ConstServiceArea_Korea) return;
    auto* flag = dynamic_cast<CImageStatic*>(GetControl(ID_FLAG));
    // Clears the name as well as the flag, since the dialog can be filled again and would
    // otherwise keep the previous player's country.
    if (!show) {
        SetBox(ID_COUNTRY, "");
        if (flag) flag->Show(false);
        return;
    }
    const cltCountryInfo* table = nullptr;
    const char* file = nullptr;
    SI32 fool = 0;
    if (c->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe)) {
        table = MainManager<cltCountryInfo>(c);
        file = kFlagFile;
        fool = kFoolFlag;
    } else if (c->uiServiceArea == ConstServiceArea_Japan) {
        table = c->Managers().pclJapanCountryInfo;
        file = kCityFlagFile;
        fool = kFoolCityFlag;
    }
    if (!flag) return;
    // Areas outside the two branches have no sprite file chosen: the flag control is shown with
    // the image it already has, and the country box is left as it is.
    if (!file) {
        flag->Show(true);
        return;
    }
    char name[256] = {};
    if (table) CopyStringN(name, table->GetCountryName(code), sizeof name);
    SetBox(ID_COUNTRY, name);
    // While the event runs, every player gets the same substitute frame, 76 or 47 depending on the
    // sprite file. The name written above still comes from the real code.
    const SI32 frame = EventRuns(c, kFoolEvent) ? fool : code;
    // the frame is the server's number: one the flag sprite does not hold shows no flag
    const CSprFile* spr = GetInterfaceSpr(this, file);
    // With a sprite of 80 frames, 0 to 79 are accepted and 80 is not. A sprite that could not be
    // obtained counts as not held too.
    const bool held = spr && frame >= 0 && frame < spr->GetFrameNum();
    SetControlFileName(flag, file);
    // Frame 0 stands in for a number that is not held, so the control never keeps an index outside
    // the sprite, even while hidden.
    flag->m_siImageFrame = static_cast<SI16>(held ? frame : 0);
    flag->Show(held);
}

// Fills every box from one record and opens the dialog.
void CNPersonalInfoDlg::ShowInfo(const sInfo& info) {
    char name[kNameSize] = {};
    CopyStringN(name, info.pszName, sizeof name);
    // One buffer serves several fields in turn. Emptying it when formatting fails keeps one
    // field's text from turning up in the next box.
    char text[512];
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_TITLE), {name})) text[0] = 0;
    SetTitle(text, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);

    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_NAME), {name, info.siLevel})) text[0] = 0;
    SetBox(ID_NAME, text);
    // The name box holds a formatted text with the level in it, so the plain name is kept
    // separately for the report. The copy takes its length from m_szName, which therefore must not
    // be larger than the local buffer.
    std::memcpy(m_szName, name, sizeof m_szName);

    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_TEACHER), {info.pszTeacher ? info.pszTeacher : "",
                                                                         info.siTeacherNumber}))
        text[0] = 0;
    SetBox(ID_TEACHER, text);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(info.siFameLevel));
    SetBox(ID_FAMELEVEL, text);

    ShowCountry(info.siCountry, info.bShowCountry);
    SetBox(ID_GREETING, info.pszGreeting);

    char wealth[64];
    // Negative wealth is shown as 0, and so is a negative rank below.
    FormatNumberWithCommas(info.siWealth < 0 ? 0 : info.siWealth, wealth, sizeof wealth, GetTxtFromMgr(TEXT_WEALTH_SUFFIX));
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_RANK), {info.siRank < 0 ? 0 : info.siRank, wealth}))
        text[0] = 0;
    SetBox(ID_RANK, text);

    std::snprintf(text, sizeof text, "%d", static_cast<int>(info.siValue1));
    SetBox(ID_VALUE1, text);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(info.siValue2));
    SetBox(ID_VALUE2, text);
    SetBox(ID_VALUE3, info.pszValue3);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(info.siNameLevel));
    SetBox(ID_NAMELEVEL, text);
    SetBox(ID_GUILD, info.pszGuild);
    cltCommonLogic* c = ClientLogic();
    const auto* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    // Without a village manager the null goes to SetBox, which empties the box.
    SetBox(ID_VILLAGE, villages ? villages->GetName(info.siVillage) : nullptr);
    // Comes last, so the dialog opens with its fields already filled.
    Show();
}

// Checks the country switch, the player's own level and the name box, then asks for confirmation.
// Nothing is sent to the server here; that waits for RetMsgBox.
void CNPersonalInfoDlg::Report() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsCountrySwitch(Switch_AutoHuntingReport)) return;
    const cltCharClient* me = people::Me(c);
    // A missing own character is handled like one whose level is too low.
    if (!me || me->GetLevel() < kReportLevel) {
        DialogHost().ShowNotifyText(TEXT_LOW_LEVEL_TITLE, GetTxtFromMgr(TEXT_LOW_LEVEL));
        return;
    }
    char name[kNameSize] = {};
    CopyStringN(name, GetBoxText(ID_NAME), sizeof name);
    if (!name[0]) {
        DialogHost().ShowNotifyText(TEXT_NO_NAME_TITLE, GetTxtFromMgr(TEXT_NO_NAME));
        return;
    }
    char title[128];
    if (!FormatDataText(title, sizeof title, GetTxtFromMgr(TEXT_REPORT_TITLE), {m_szName})) title[0] = 0;
    char text[512];
    // Replaces the placeholders "user" and "min" in the text with the player's name and the number
    // 5.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(TEXT_REPORT), "user", m_szName, "min", "5");
    sMsgBox box{};
    box.Set(this, title, text, 1, kReportQuestion);
    // The whole name buffer is attached, not just the used characters, because RetMsgBox rejects
    // data shorter than kNameSize.
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(m_szName), sizeof m_szName);
}

// Sends the report once the question is confirmed. It takes the name from the returned data, not
// from m_szName, which another ShowInfo may have overwritten in the meantime.
void CNPersonalInfoDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the name travels in 20 bytes: a shorter answer is not one this dialog asked
    if (!ok || msgNumber != kReportQuestion || !data || dataLength < static_cast<SI16>(kNameSize)) return;
    // The whole array becomes the request body; zeroing it first keeps stray memory out of the
    // bytes behind a short name.
    char name[kNameSize] = {};
    CopyStringN(name, reinterpret_cast<const char*>(data), sizeof name);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_REPORTUSER>(name);
}

void CNPersonalInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Only event 0 from the report button starts a report; its other events are ignored.
    if (controlId == ID_REPORT && event == 0) Report();
}
