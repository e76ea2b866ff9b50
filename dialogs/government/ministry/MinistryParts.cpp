/*
 * Gives the ministry offices their common ground: lookups of the client, the player's character
 * and record that tolerate their absence, text and number helpers, window construction with a
 * fallback frame, and the office base class. The base keeps the minister's name and greeting that
 * CopyHead takes from an answer. The title, the heading, Whisper and SendPersonalPage all use that
 * stored name, so they depend on CopyHead having run. DecideMinister sets the mode and starts the
 * periodic action, and TakeDoneNotice consumes the flag an office raises after sending a set.
 */
#include "dialogs/government/ministry/MinistryParts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/GovernmentHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"

namespace ministry {

namespace {

// At most size - 1 bytes of a field that may lack its zero, always ended.
void CopyField(char* out, size_t size, const UI8* field, size_t width) {
    // One byte is reserved for the ending zero: a 20-byte name without a zero, copied into a
    // 20-byte buffer, keeps 19 characters.
    const size_t n = strnlen(reinterpret_cast<const char*>(field), std::min(width, size - 1));
    std::memcpy(out, field, n);
    out[n] = 0;
}

}  // namespace

cltCharCommon* OwnChar() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    // The player's own character is the one with id 1; the validity check comes before the fetch.
    return chars && chars->IsValidCharId(1) ? chars->GetChar(1) : nullptr;
}

const cltPersonInfo* OwnPerson() {
    cltCharCommon* me = OwnChar();
    return me ? me->GetPersonInfo() : nullptr;
}

bool InServiceArea(UI32 mask) {
    cltCommonLogic* client = ClientLogic();
    return client && client->IsWhereServiceArea(mask);
}

SI32 GovernmentRank() {
    const cltPersonInfo* person = OwnPerson();
    // A missing record reads as rank 0, the same as holding no office, so DecideMinister then
    // leaves the office in viewing mode.
    return person ? person->clBI.uiGRank : 0;
}

bool IsAngel() {
    const cltPersonInfo* person = OwnPerson();
    return person && person->clBI.uiAngel != 0;
}

bool SwitchOn(SI32 countrySwitch) {
    cltCommonLogic* client = ClientLogic();
    return client && client->IsCountrySwitch(countrySwitch);
}

SI32 Today() {
    cltCommonLogic* client = ClientLogic();
    cltDate date;
    if (client) date.MakeFromWord(client->uiGameDate);
    return date.GetDateVary();
}

void FormatText(char* out, size_t size, SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    // A failed fill leaves an empty string, not a partial one. The buffer must have room for at
    // least one byte.
    if (!FormatDataText(out, size, GetTxtFromMgr(textNumber), args)) out[0] = 0;
}

void Notice(SI32 title, SI32 text, std::initializer_list<cltDataTextArg> args) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    char body[512];
    // Without values the text goes through "%s", so a percent sign in it is printed as it stands.
    // With values it is treated as a format.
    if (args.size() == 0)
        std::snprintf(body, sizeof body, "%s", GetTxtFromMgr(text));
    else
        FormatText(body, sizeof body, text, args);
    DialogHost().ShowNotifyText(title, body);
}

bool DayText(SI32 days, char* out, size_t size) {
    cltDate date;
    date.SetFromDays(days);
    // Built in a local buffer first, so a date that cannot be made leaves the caller's buffer
    // untouched.
    char text[128];
    if (!date.GetYearMonthDayText(text) || size == 0) return false;
    std::snprintf(out, size, "%s", text);
    return true;
}

SI32 ReadValue(CControllerObj* box, size_t count) {
    const char* text = box ? box->GetText() : nullptr;
    if (!text) return 0;
    char head[16] = {};
    // The copy is cut to count, at most 15 characters, and the zeroed array ends it. With a count
    // of 7, "123456789" reads as 1234567, "12a" as 12 and "abc" as 0. Counts up to 9 keep any
    // number within 32 bits for atoi.
    std::memcpy(head, text, strnlen(text, std::min(count, sizeof head - 1)));
    return std::atoi(head);
}

SI64 ReadAmount(CControllerObj* box) { return ReadWholeNumber(box ? box->GetText() : nullptr); }

void cControls::Grey(SI16 id, UI32 colour) { Enable(id, false, colour); }

void cControls::Enable(SI16 id, bool on, UI32 offColour) {
    // An id that was never made is ignored, so callers need not check which controls exist.
    if (CControllerObj* c = Get(id)) {
        c->Enable(on);
        c->m_uiTextColor = on ? InterfaceRGB(0, 0, 0) : offColour;
        c->Refresh();
    }
}

void cControls::Show(SI16 id, bool show) {
    if (CControllerObj* c = Get(id)) c->Show(show);
}

void SendAngelApply(bool apply, SI32 index) {
    sHozoAngelApply body{};
    body.uiApply = apply ? 1 : 0;
    body.siIndex = index;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HOZO_SET1>(body);
}

void ReportOpen(SI32 condition) {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    if (cltCharClient* me = chars ? chars->GetCharClient(1) : nullptr) me->ReportQuestCondition(condition);
}

void SetControlText(CControllerObj* control, const char* text) {
    // A static is set through the overload that takes a format, so its own is kept. A null control
    // fails both tests and nothing happens.
    if (auto* s = dynamic_cast<CStaticText*>(control))
        s->SetText(text, TEXTFORMAT_KEEP);
    else if (control)
        control->SetText(text);
}

void cControls::SetText(SI16 id, const char* text) { SetControlText(Get(id), text); }

void BuildTop(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entryName, SI16 index,
              DialogCallback callback) {
    bool built = false;
    if (factory.LoadFile(layout)) {
        if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(entryName))) {
            // Set on the loaded entry before CreateDialog, since the dialog is built from that
            // entry.
            entry->bClosable = true;
            built = factory.CreateDialog(dialog, index, entryName, callback, false);
        }
    }
    // Reached when the file, the entry or the creation fails. The office then still has a window,
    // and its controls can be attached as usual.
    if (!built)
        dialog->CDialogBase::CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, 0, 0, 400, 420,
                                          true, true, true, 0);
}

void BuildPage(CDialogBase* page, const char* layout, const char* entry, SI16 index, DialogCallback callback,
               CDialogController* parent) {
    // This factory ends with the function, so a caller that needs the layout for its controls must
    // load its own.
    CInterfaceFactory factory;
    if (!(factory.LoadFile(layout) && factory.CreateChildDialog(page, index, entry, callback, parent)))
        page->CreateDialog(index, DIALOG_KIND_CHILD, parent, callback, "", "", 0, true, 9, 10, 60, 380, 300, false,
                           true, false, 0);
}

CNMinistryBaseDlg::~CNMinistryBaseDlg() { m_controls.Clear(); }

bool CNMinistryBaseDlg::CloseIfOpen() {
    if (!m_bCreated) return false;
    DeleteDialog();
    return true;
}

bool CNMinistryBaseDlg::TakeDoneNotice() {
    if (!m_bSetSent) return false;
    // Cleared before the notice, so one set accounts for one answer and the following answer is
    // shown as data.
    m_bSetSent = false;
    Notice(2045, 2046);
    return true;
}

// Takes no size, so the caller must check the body's length first. Each field is cut to its buffer
// and always ended with a zero.
void CNMinistryBaseDlg::CopyHead(const UI8* body) {
    CopyField(m_szText, sizeof m_szText, body + 4, kNameSize);
    CopyField(m_szName, sizeof m_szName, body + kMinisterCharName, kNameSize);
    CopyField(m_szGreeting, sizeof m_szGreeting, body + kMinisterGreeting, kGreetingSize);
}

void CNMinistryBaseDlg::ShowHead(SI32 titleText, SI16 headingId, SI16 greetingId, UI32 headingFormat) {
    char title[256];
    FormatText(title, sizeof title, titleText, {static_cast<const char*>(m_szName)});
    SetTitle(title, kDialogTitleColor, 13, 0, 0);
    // Replaces whatever the greeting box held with the stored greeting.
    m_controls.SetText(greetingId, m_szGreeting);
    char heading[512];
    std::snprintf(heading, sizeof heading, "%s%s", title, GetTxtFromMgr(2048));
    if (auto* s = m_controls.Get<CStaticText>(headingId)) s->SetText(heading, static_cast<SI32>(headingFormat));
}

void CNMinistryBaseDlg::TickHeading(SI32 headingText, SI16 headingId, SI16 greetingId) {
    CControllerObj* box = m_controls.Get(greetingId);
    const char* greeting = box ? box->GetText() : nullptr;
    // Counts the text in the box, not the stored greeting, so the number follows typing. Counting
    // stops at 256, one more than ReadGreeting accepts.
    const SI32 length = greeting ? static_cast<SI32>(strnlen(greeting, kGreetingSize)) : 0;
    char heading[512];
    FormatText(heading, sizeof heading, headingText, {static_cast<const char*>(m_szName), length});
    m_controls.SetText(headingId, heading);
}

bool CNMinistryBaseDlg::ReadGreeting(SI16 greetingId, char* out) {
    CControllerObj* box = m_controls.Get(greetingId);
    const char* text = box ? box->GetText() : nullptr;
    // Zeroing the full 256 bytes ends the copy and leaves no old bytes in the request. out must be
    // that large, and it is written even when the result is false.
    std::memset(out, 0, kGreetingSize);
    if (text) std::memcpy(out, text, strnlen(text, kGreetingSize - 1));
    // Measured up to 256, one past the copy limit, to tell a full greeting from an overlong one:
    // 255 bytes pass, while 256 or more measure as 256 and are refused instead of being silently
    // cut.
    const size_t length = text ? strnlen(text, kGreetingSize) : 0;
    if (length < 1 || length > kGreetingSize - 1) {
        Notice(2019, 2024);
        return false;
    }
    return true;
}

void CNMinistryBaseDlg::Whisper() const {
    // Does nothing until an answer has supplied the minister's name.
    if (cltCommonLogic* client = ClientLogic(); client && m_szName[0]) GovernmentHost().SendWhisperToName(m_szName, nullptr);
}

void CNMinistryBaseDlg::SendPersonalPage() const {
    sCommunityPageRequest request{};
    std::memcpy(request.szText, m_szName, sizeof request.szText);
    DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(request);
}

void CNMinistryBaseDlg::DecideMinister(SI32 rank, SI16 greetingId) {
    m_bMinister = GovernmentRank() == rank;
    if (auto* greeting = m_controls.Get<CEditBox>(greetingId)) greeting->SetReadOnly(!m_bMinister);
    // Viewers leave here, so the 500 ms action that refreshes the heading is switched on by this
    // method for the minister only.
    if (!m_bMinister) return;
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
}

}  // namespace ministry
