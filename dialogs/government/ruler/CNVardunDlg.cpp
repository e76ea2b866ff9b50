/*
 * Runs the ruler's office and its policy dialog as views that ask the server for data, wait for
 * the answer and send changes back. Create builds the controls, locks what the viewer may not edit
 * and sends the request; SetVardunInfo and SetPolicy later fill in the answer. Events reach
 * OnEvent through the static Callback. Appointments, dismissals and hour changes first go through
 * a confirmation box, and RetMsgBox sends the request once the player accepts. Between those two
 * steps m_siMinistry, m_siFirst and m_siSecond carry the choice.
 */
#include "dialogs/government/ruler/CNVardunDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NVardunDlg/";
constexpr SI32 kOpenOffice = 112;
constexpr SI32 kOpenPolicy = 138;
// Upper limit for the bytes of a minister's name, applied to the edit box text and again to the
// data the confirmation box returns; a longer name is cut.
constexpr size_t kNameChars = 19;

std::string Layout(const char* file) { return std::string(kFolder) + file; }

}  // namespace

// ---- the office ----

CNVardunDlg::CNVardunDlg() = default;
CNVardunDlg::~CNVardunDlg() { m_controls.Clear(); }

// Static so that it can be handed over as a plain callback; the cast finds the object again and
// drops the event when the dialog is null or of another type.
void CNVardunDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVardunDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNVardunDlg::Create() {
    if (CloseIfOpen()) return;
    CInterfaceFactory f;
    BuildTop(this, f, Layout("DLG_Vardun.ddf").c_str(), "dialog_Vardun", kIndex, &Callback);
    char name[32];
    // Ids follow the layout names by offset: text 1 gets 2161 and text 3 gets 2163, ID_TEXT3.
    // Buttons 1 to 6 below get 2167 to 2172 in the same way, so the enum order must match the
    // numbering in the layout.
    for (SI16 n = 1; n <= 4; ++n) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", n);
        m_controls.Make<CStaticText>(f, this, static_cast<SI16>(ID_HEADING + n - 1), name);
    }
    m_controls.Make<CEditBox>(f, this, ID_GREETING, "editbox_NONAME1");
    m_controls.Make<CEditBox>(f, this, ID_FUND, "editbox_NONAME2");
    for (SI16 n = 1; n <= 6; ++n) {
        std::snprintf(name, sizeof name, "button_NONAME%d", n);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_PAGE + n - 1), name);
    }
    // The array order fixes the ministry numbers: index 0 is ministry 1 with id 2173, index 4 is
    // ministry 5 with id 2177, ID_YEZO. Reordering the names would make a tick select a different
    // ministry.
    static constexpr const char* kBoxes[kMinistries] = {"checkbox_IZO",     "checkbox_BYUNGZO", "checkbox_HOZO",
                                                        "checkbox_HYUNGZO", "checkbox_YEZO",    "checkbox_GONGZO"};
    for (SI16 n = 0; n < kMinistries; ++n)
        m_controls.Make<CCheckBox>(f, this, static_cast<SI16>(ID_CHECK_FIRST + n), kBoxes[n]);
    m_controls.Make<CEditBox>(f, this, ID_NAME, "editbox_SETMINISTER");
    m_controls.Make<CButton>(f, this, ID_APPOINT, "button_SETMINISTER");
    m_controls.Make<CButton>(f, this, ID_DISMISS, "button_LEAVEMINISTER");
    if (InServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe))
        if (CControllerObj* text = m_controls.Get(ID_TEXT3)) {
            text->m_uiTextFormat = kLeftFormat;
            text->Refresh();
        }

    // Runs once the greeting box exists, whose id it is given, and before the branch that reads
    // m_bMinister.
    DecideMinister(kRank, ID_GREETING);
    // The two roles get opposite halves of the dialog: the ruler loses page and whisper, other
    // viewers lose the greeting's set button, the ministry boxes and both minister buttons.
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
        if (auto* box = m_controls.Get<CEditBox>(ID_NAME)) box->SetReadOnly(false);
    } else {
        m_controls.Grey(ID_SET);
        for (SI16 n = 0; n < kMinistries; ++n)
            if (CControllerObj* box = m_controls.Get(static_cast<SI16>(ID_CHECK_FIRST + n))) box->Enable(false);
        m_controls.Grey(ID_APPOINT);
        m_controls.Grey(ID_DISMISS);
    }
    if (auto* box = m_controls.Get<CEditBox>(ID_NAME); box && !m_bMinister) box->SetReadOnly(true);
    if (auto* fund = m_controls.Get<CEditBox>(ID_FUND)) fund->SetReadOnly(true);
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETVARDUNINFO, nullptr, 0);
    ReportOpen(kOpenOffice);
    // The box is hidden rather than left out, so the numbering around it does not shift: the next
    // one stays ministry 6 with id 2178.
    m_controls.Show(ID_YEZO, false);
    m_siMinistry = 0;
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
}

void CNVardunDlg::Action() { TickHeading(2111, ID_HEADING, ID_GREETING); }

// Takes the answer to the request sent at the end of Create. When TakeDoneNotice returns true the
// body is not read and m_siFund keeps its value.
void CNVardunDlg::SetVardunInfo(const UI8* body, UI32 size) {
    if (!body || size < kVardunInfoBody) return;
    if (TakeDoneNotice()) return;
    // Limits the sound to the first body that gets this far; later answers to the same dialog
    // object stay silent.
    if (!m_bSoundPlayed) {
        m_bSoundPlayed = true;
        if (cltCommonLogic* c = ClientLogic())
            c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_MINISTER_VARDUN"), 0, 0);
    }
    // Copied out with memcpy because a raw byte buffer gives no promise of alignment for the
    // fields.
    sVardunInfo info{};
    std::memcpy(&info, body, sizeof info);
    CopyHead(body);
    m_siFund = info.siFund;
    ShowHead(2112, ID_HEADING, ID_GREETING, static_cast<UI32>(TEXTFORMAT_KEEP));
    char fund[64];
    FormatNumberWithCommas(m_siFund, fund, sizeof fund);
    m_controls.SetText(ID_FUND, fund);
}

// Makes separate check boxes act as one radio group. With n = 3 the box with id 2175 is ticked and
// the others are cleared. An n outside 1 to 6 clears them all but is still stored, so the users of
// m_siMinistry test its range.
void CNVardunDlg::SelectMinistry(SI32 n) {
    for (SI32 k = 1; k <= kMinistries; ++k)
        if (auto* box = m_controls.Get<CCheckBox>(static_cast<SI16>(ID_CHECK_FIRST + k - 1)))
            box->SetChecked(k == n);
    m_siMinistry = n;
}

void CNVardunDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId >= ID_CHECK_FIRST && controlId < ID_CHECK_FIRST + kMinistries) {
        if (event != EVENT_CHECKBOX_CHANGED || !m_bMinister) return;
        auto* box = m_controls.Get<CCheckBox>(static_cast<SI16>(controlId));
        // Turns the control id into the ministry number, for example 2175 - 2173 + 1 = 3.
        const SI32 n = controlId - ID_CHECK_FIRST + 1;
        // an unticked box leaves no ministry selected, so nothing acts on a box no one sees ticked
        if (box && box->IsChecked())
            SelectMinistry(n);
        else if (n == m_siMinistry)
            m_siMinistry = 0;
        return;
    }
    if (controlId == ID_APPOINT || controlId == ID_DISMISS) {
        if (m_bMinister) AskMinister(controlId == ID_APPOINT ? kAppointBox : kDismissBox);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* client = ClientLogic();
    switch (controlId) {
        case ID_CLOSE: DeleteDialog(); break;
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_SET: {
            if (!m_bMinister) break;
            sVardunSetInfo set{};
            // A greeting that ReadGreeting turns down sends nothing and leaves m_bSetSent as it
            // was.
            if (!ReadGreeting(ID_GREETING, set.szGreeting)) break;
            if (client) DialogHost().SendRequest<GAMEMSG_REQUEST_SETVARDUNINFO>(set);
            m_bSetSent = true;
            break;
        }
        case ID_POLICY:
            // built when closed, closed when built
            if (client) DialogHost().CreateInterface(DLG_VARDUNPOLICY, false);
            break;
        case ID_SIEGE:
            // Create on a built siege dialog would delete it, so this lookup keeps a second click
            // from closing the open dialog.
            if (client && !DialogHost().GetDialog(DLG_VARDUNSIEGE))
                DialogHost().CreateInterface(DLG_VARDUNSIEGE, false);
            break;
        default: break;
    }
}

// Asks for confirmation before a minister is appointed or dismissed. The name travels with the box
// as its data, while the ministry stays behind in m_siMinistry. Without a ministry from 1 to 6 or
// with an empty name no box appears.
void CNVardunDlg::AskMinister(SI16 box) {
    CControllerObj* edit = m_controls.Get(ID_NAME);
    const char* typed = edit ? edit->GetText() : nullptr;
    // The copy below brings no terminator along, so the zero fill has to supply it.
    char name[kNameSize] = {};
    if (typed) std::memcpy(name, typed, strnlen(typed, kNameChars));
    if (m_siMinistry < 1 || m_siMinistry > kMinistries || !name[0]) return;
    const bool appoint = box == kAppointBox;
    sMsgBox request{};
    request.Set(this, GetTxtFromMgr(appoint ? 5516 : 5514), GetTxtFromMgr(appoint ? 5517 : 5515), MSGBOX_KIND_OKCANCEL,
                box);
    if (ClientLogic()) DialogHost().PushMsgBox(&request, reinterpret_cast<const UI8*>(name), sizeof name);
}

void CNVardunDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The length test also protects the cast below: a negative length turned into size_t would be
    // huge, and the limit would become kNameChars whatever the real size of data.
    if (!ok || (msgNumber != kAppointBox && msgNumber != kDismissBox) || !data || dataLength <= 0) return;
    // The ministry is read when the answer comes, not when the question was asked, so its range is
    // tested again.
    if (m_siMinistry < 1 || m_siMinistry > kMinistries) return;
    sSetMinister set{};
    set.siMinistry = m_siMinistry;
    std::memcpy(set.szName, data, strnlen(reinterpret_cast<const char*>(data),
                                          std::min<size_t>(static_cast<size_t>(dataLength), kNameChars)));
    // One request serves both actions; this flag alone tells a dismissal from an appointment.
    set.uiDismiss = msgNumber == kDismissBox ? 1 : 0;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SETMINISTER>(set);
}

// ---- the policy dialog ----

CNVardunPolicyDlg::CNVardunPolicyDlg() = default;
CNVardunPolicyDlg::~CNVardunPolicyDlg() { m_controls.Clear(); }

void CNVardunPolicyDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNVardunPolicyDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNVardunPolicyDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory f;
    BuildTop(this, f, Layout("DLG_VardunPolicy.ddf").c_str(), "dialog_VardunPolicy", kIndex, &Callback);
    char name[32];
    // Texts 4 to 11 get the ids 293 to 300, below the button ids that start at 303.
    for (SI16 n = 4; n <= 11; ++n) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", n);
        m_controls.Make<CStaticText>(f, this, static_cast<SI16>(289 + n), name);
    }
    m_controls.Make<CButton>(f, this, ID_NOACTION, "button_NONAME2");
    m_controls.Make<CButton>(f, this, ID_SET, "button_NONAME4");
    m_controls.Make<CButton>(f, this, ID_CLOSE, "button_NONAME3");
    m_controls.Make<CComboBox>(f, this, ID_UNUSED, "combobox_NONAME2");
    m_controls.Make<CComboBox>(f, this, ID_FIRST, "combobox_NONAME3");
    m_controls.Make<CComboBox>(f, this, ID_SECOND, "combobox_NONAME4");
    m_controls.Make<COutLine>(f, this, 311, "outline_NONAME2");
    m_controls.Make<COutLine>(f, this, 312, "outline_NONAME3");
    for (SI16 id : {ID_FIRST, ID_SECOND})
        if (auto* combo = m_controls.Get<CComboBox>(id)) {
            // Index and text hold the same number, so index 7 shows "7". SetPolicy relies on this
            // to select an hour by index, and OnEvent to read it back from the text.
            for (SI32 hour = 0; hour < 24; ++hour) {
                char text[8];
                std::snprintf(text, sizeof text, "%d", hour);
                sComboBoxItem item;
                item.Set(hour, text);
                combo->AddItem(&item);
            }
            combo->SetCurSel(0, false);
        }
    // Keeps the combos and the set button disabled until SetPolicy brings the real hours;
    // otherwise the preselected hour 0 could be sent as if it had been chosen.
    Lock(true);
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETVARDUNPOLICY, nullptr, 0);
    ReportOpen(kOpenPolicy);
}

void CNVardunPolicyDlg::Lock(bool locked) {
    for (SI16 id : {ID_FIRST, ID_SECOND, ID_SET})
        if (CControllerObj* c = m_controls.Get(id)) c->Enable(!locked);
}

void CNVardunPolicyDlg::SetPolicy(SI16 first, SI16 second, bool editable) {
    // an hour outside the combo's items selects none
    if (auto* combo = m_controls.Get<CComboBox>(ID_FIRST)) combo->SetCurSel(first >= 0 && first < 24 ? first : -1, false);
    if (auto* combo = m_controls.Get<CComboBox>(ID_SECOND))
        combo->SetCurSel(second >= 0 && second < 24 ? second : -1, false);
    Lock(!editable);
}

void CNVardunPolicyDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
        return;
    }
    if (controlId != ID_SET || event != EVENT_BUTTON_CLICKED) return;
    auto* first = m_controls.Get<CComboBox>(ID_FIRST);
    auto* second = m_controls.Get<CComboBox>(ID_SECOND);
    // SetPolicy leaves a combo at -1 for an hour outside 0 to 23; there is then no item text to
    // read and the click does nothing.
    if (!first || !second || first->m_siSelected < 0 || second->m_siSelected < 0) return;
    // Kept in members because the box is pushed without data; RetMsgBox takes the hours from here.
    m_siFirst = static_cast<SI16>(std::atoi(first->GetItemText(first->m_siSelected)));
    m_siSecond = static_cast<SI16>(std::atoi(second->GetItemText(second->m_siSelected)));
    char text[512];
    FormatText(text, sizeof text, 6918, {static_cast<SI32>(m_siFirst), static_cast<SI32>(m_siSecond)});
    sMsgBox request{};
    request.Set(this, GetTxtFromMgr(6917), text, MSGBOX_KIND_OKCANCEL, kSetBox);
    if (ClientLogic()) DialogHost().PushMsgBox(&request, nullptr, 0);
}

void CNVardunPolicyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kSetBox) return;
    const sVardunPolicy policy{m_siFirst, m_siSecond};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SETVARDUNPOLICY>(policy);
    // Stops a second change from this dialog until SetPolicy unlocks it. A cancelled box returns
    // earlier and leaves the controls usable.
    Lock(true);
}
