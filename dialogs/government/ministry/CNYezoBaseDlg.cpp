/*
 * Builds the office window, its three switchable pages and one hidden window, then asks the server
 * for the ministry's values. The answer reaches SetYezoInfo, which fills the heading, the greeting
 * and the war page. The rank checked in Create splits the window into an editing mode and a
 * viewing mode. In editing mode Set gathers the war page and the greeting into one request and
 * raises m_bSetSent, so the next answer is taken as the acknowledgement and not as new data. The
 * angel pages keep no values and turn button clicks straight into requests.
 */
#include "dialogs/government/ministry/CNYezoBaseDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NYezoDlg/";

cltCommonLogic* Client() { return ClientLogic(); }

cltVillageManager* Villages() {
    cltCommonLogic* c = Client();
    return c ? MainManager<cltVillageManager>(c) : nullptr;
}

std::string Layout(const char* file) { return std::string(kFolder) + file; }

}  // namespace

// ---- the office ----

CNYezoBaseDlg::CNYezoBaseDlg() = default;

CNYezoBaseDlg::~CNYezoBaseDlg() {
    // The pages go before the office's own controls and while the office still exists, since three
    // of them were created with it as their parent.
    m_pAppointment.reset();
    m_pApply.reset();
    m_pAngel.reset();
    m_pWar.reset();
    m_controls.Clear();
}

void CNYezoBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNYezoBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNYezoBaseDlg::Create() {
    // Create on an open office works as a toggle: it closes the window and builds nothing.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    BuildTop(this, factory, Layout("DLG_Yezo_Base.ddf").c_str(), "dialog_Yezo_Base", kIndex, &Callback);
    m_controls.Make<CStaticText>(factory, this, ID_HEADING, "statictext_NONAME1");
    // Layout names count from 1 and ids from ID_PAGE, so button_NONAME1 is 2183 and button_NONAME7
    // is 2189, the last tab. The enum must stay consecutive for this loop.
    for (SI16 i = 0; i < 7; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "button_NONAME%d", i + 1);
        m_controls.Make<CButton>(factory, this, static_cast<SI16>(ID_PAGE + i), name);
    }
    m_controls.Make<CEditBox>(factory, this, ID_GREETING, "editbox_NONAME1");
    SelectTab(4);
    m_pWar = std::make_unique<CNYezoJapanWarDlg>();
    m_pWar->Create(this);
    m_pAngel = std::make_unique<CNYezoAngelDlg>();
    m_pAngel->Create(this);
    m_pApply = std::make_unique<CNYezoAngelApplyerDlg>();
    m_pApply->Create(this);
    m_pAppointment = std::make_unique<CNYezoAppointmentDlg>();
    m_pAppointment->Create();
    m_pWar->Show(true);
    m_pAngel->Show(false);
    m_pApply->Show(false);

    // Needs the greeting box made above, because it also switches that box between editable and
    // read-only. The branches below rely on the m_bMinister it sets.
    DecideMinister(kRank, ID_GREETING);
    m_pWar->SetEditable(m_bMinister);
    // The minister loses the two buttons that address the minister by name, a viewer loses the set
    // button and the village list. Values are left-aligned for typing and right-aligned for
    // viewing.
    if (m_bMinister) {
        m_controls.Grey(ID_PAGE);
        m_controls.Grey(ID_WHISPER);
        m_pWar->SetEditFormat(kLeftFormat);
    } else {
        m_controls.Grey(ID_SET);
        m_pWar->SetEditFormat(kRightFormat);
        if (CControllerObj* combo = m_pWar->GetControl(CNYezoJapanWarDlg::ID_COMBO)) combo->Enable(false);
    }
    // Sent last, when the controls and pages that the answer fills exist.
    DialogHost().SendBytes(GAMEMSG_REQUEST_GETYEZOINFO, nullptr, 0);
    if (!SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_PAGE, false);
}

// Only recolours the tab buttons, page 5 being button 2187 + 5 - 4 = 2188. Page visibility is
// switched separately by the lambda in OnEvent, which is why Create can call this before any page
// exists.
void CNYezoBaseDlg::SelectTab(SI32 page) {
    for (SI32 n = 4; n <= 6; ++n)
        if (CControllerObj* b = m_controls.Get(static_cast<SI16>(ID_TAB_WAR + n - 4))) {
            b->m_uiTextColor = n == page ? kTabSelected : kTabOther;
            b->Refresh();
        }
}

void CNYezoBaseDlg::Action() {
    // Keeps the derived box in step with what is being typed. The heading below likewise follows
    // the greeting's current length.
    if (m_pWar) m_pWar->UpdateSum();
    TickHeading(2092, ID_HEADING, ID_GREETING);
}

void CNYezoBaseDlg::SetYezoInfo(const UI8* body, UI32 size) {
    if (!body || size < kYezoInfoBody) return;
    // Comes before any copying: the answer to a set only produces the notice, its body is dropped
    // and the boxes stay as typed. A short body was already refused above, so it does not use up
    // the pending flag.
    if (TakeDoneNotice()) return;
    // The sound belongs to the first data shown, so later answers to the same office object stay
    // silent.
    if (!m_bSoundPlayed) {
        m_bSoundPlayed = true;
        if (cltCommonLogic* c = Client()) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_YEZO"), 0, 0);
    }
    sYezoInfo info{};
    std::memcpy(&info, body, sizeof info);
    // Must precede ShowHead, which draws the name and greeting stored here.
    CopyHead(body);
    ShowHead(2106, ID_HEADING, ID_GREETING, kLeftFormat);
    if (m_pWar) m_pWar->SetInfo(info.siWarValue, info.siVillage);
}

void CNYezoBaseDlg::OnEvent(SI32 event, SI32 controlId) {
    // Id 0 closes the office whatever the event is, so this test has to stand ahead of the click
    // filter.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    auto show = [this](SI32 tab) {
        SelectTab(tab);
        if (m_pWar) m_pWar->Show(tab == 4);
        if (m_pAngel) m_pAngel->Show(tab == 5);
        if (m_pApply) m_pApply->Show(tab == 6);
    };
    switch (controlId) {
        case ID_CLOSE: DeleteDialog(); break;
        case ID_PAGE: SendPersonalPage(); break;
        case ID_WHISPER: Whisper(); break;
        case ID_SET:
            if (m_bMinister) Set();
            break;
        case ID_TAB_WAR: show(4); break;
        case ID_TAB_ANGEL: show(5); break;
        case ID_TAB_APPLY: show(6); break;
        default: break;
    }
}

void CNYezoBaseDlg::Set() {
    sYezoSetInfo set{};
    // The war page is checked first, then the greeting. Either check shows its own notice and
    // stops the set, so nothing is sent half valid.
    if (!m_pWar || !m_pWar->ReadValues(set.siWarValue, set.siVillage)) return;
    if (!ReadGreeting(ID_GREETING, set.szGreeting)) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETYEZOINFO>(set);
    // Makes SetYezoInfo treat the next full-sized answer as the confirmation of this request.
    m_bSetSent = true;
}

// ---- the war settings page ----

CNYezoJapanWarDlg::~CNYezoJapanWarDlg() {
    for (auto& s : m_pStatics) s.reset();
    m_controls.Clear();
}

void CNYezoJapanWarDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNYezoJapanWarDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNYezoJapanWarDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    const std::string layout = Layout("DLG_Yezo_JapanWar.ddf");
    // f has to stay loaded because the controls below are made from it. BuildPage works with a
    // factory of its own and ends in a plain frame if the layout cannot be used.
    if (!(f.LoadFile(layout.c_str()) && f.CreateChildDialog(this, 82, "dialog_Yezo_JapanWar", &Callback, parent)))
        BuildPage(this, layout.c_str(), "dialog_Yezo_JapanWar", 82, &Callback, parent);
    char name[32];
    for (SI32 i = 0; i < 12; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        // The twelve statics share ID_STATIC, and the control map holds one control per id, so
        // each would replace the one before it. They are owned by the array instead.
        auto s = std::make_unique<CStaticText>(this);
        f.CreateController(s.get(), ID_STATIC, name, 0);
        s->m_uiTextFormat = 0;
        m_pStatics[i] = std::move(s);
    }
    for (SI32 i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "editbox_NONAME%d", i + 1);
        m_controls.Make<CEditBox>(f, this, static_cast<SI16>(ID_EDIT_FIRST + i), name);
    }
    m_controls.Make<CComboBox>(f, this, ID_COMBO, "combobox_NONAME1");
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
}

void CNYezoJapanWarDlg::SetEditable(bool editable) {
    // Stops at four: the fifth box, ID_SUM (2192 + 4 = 2196), holds a derived value and is not for
    // typing. SetEditFormat does cover all five.
    for (SI16 i = 0; i < 4; ++i)
        if (auto* box = m_controls.Get<CEditBox>(static_cast<SI16>(ID_EDIT_FIRST + i))) box->SetReadOnly(!editable);
}

void CNYezoJapanWarDlg::SetEditFormat(UI32 format) {
    for (SI16 i = 0; i < 5; ++i)
        if (CControllerObj* box = m_controls.Get(static_cast<SI16>(ID_EDIT_FIRST + i))) {
            box->m_uiTextFormat = format;
            box->Refresh();
        }
}

void CNYezoJapanWarDlg::UpdateSum() {
    SI32 v[4];
    // Reading at most seven characters keeps each value below 10,000,000, so the sum of three fits
    // in 32 bits.
    for (SI16 i = 0; i < 4; ++i) v[i] = ReadValue(m_controls.Get(static_cast<SI16>(ID_EDIT_FIRST + i)), 7);
    char text[16];
    // Integer division drops the remainder: 100, 200 and 55 give 355 / 10 = 35. SetInfo uses the
    // same formula, and the two must stay alike.
    std::snprintf(text, sizeof text, "%d", (v[0] + v[1] + v[2]) / 10);
    m_controls.SetText(ID_SUM, text);
}

void CNYezoJapanWarDlg::SetInfo(const SI32* values, SI32 village) {
    char text[16];
    for (SI16 i = 0; i < 4; ++i) {
        m_siValues[i] = values[i];
        std::snprintf(text, sizeof text, "%d", values[i]);
        m_controls.SetText(static_cast<SI16>(ID_EDIT_FIRST + i), text);
    }
    // the server's values are within their ranges, so the sum cannot overflow
    std::snprintf(text, sizeof text, "%d", (values[0] + values[1] + values[2]) / 10);
    m_controls.SetText(ID_SUM, text);
    // A number outside 1..88 becomes 0, which stands for no village here and skips the name lookup
    // below.
    m_siVillage = village >= 1 && village <= kLastVillage ? village : 0;
    FillVillageCombo();
    auto* combo = m_controls.Get<CComboBox>(ID_COMBO);
    cltVillageManager* villages = Villages();
    const char* name = villages && m_siVillage ? villages->GetName(m_siVillage) : nullptr;
    // The list position is found by name because FillVillageCombo skips nameless villages, so
    // position and village number can differ.
    const SI16 item = combo && name && name[0] ? combo->FindItem(name) : -1;
    if (combo && item >= 0) combo->SetCurSel(item, true);
    // Becomes -1 when the village is not in the list. ReadValues then leaves m_siVillage as it was
    // set above.
    m_siSelected = item;
}

void CNYezoJapanWarDlg::FillVillageCombo() {
    auto* combo = m_controls.Get<CComboBox>(ID_COMBO);
    cltVillageManager* villages = Villages();
    if (!combo) return;
    // Emptied first, so a repeated answer does not list the villages twice.
    combo->Clear();
    for (SI32 v = 0; villages && v <= kLastVillage; ++v) {
        const char* name = villages->GetName(v);
        if (!name || !name[0]) continue;
        sComboBoxItem item;
        item.Set(v, name);
        combo->AddItem(&item);
    }
}

bool CNYezoJapanWarDlg::ReadValues(SI32* values, SI32& village) {
    struct sLimit {
        SI32 low, high, text;
    };
    // Each row holds the lowest and highest accepted value and the notice text for a refusal. Both
    // limits are inclusive: 10 passes in the first row, 9 does not.
    static constexpr sLimit kLimits[4] = {{10, 15000, 2093}, {10, 15000, 2094}, {0, 1000, 2095}, {0, 3000, 2096}};
    for (SI16 i = 0; i < 4; ++i) {
        values[i] = ReadValue(m_controls.Get(static_cast<SI16>(ID_EDIT_FIRST + i)), 7);
        if (values[i] < kLimits[i].low || values[i] > kLimits[i].high) {
            Notice(2019, kLimits[i].text);
            return false;
        }
    }
    auto* combo = m_controls.Get<CComboBox>(ID_COMBO);
    const char* text = combo && m_siSelected >= 0 ? combo->GetItemText(static_cast<SI16>(m_siSelected)) : nullptr;
    // Turns the chosen list entry back into a village number through its name. Without a village
    // manager the number becomes -1 and is refused below.
    if (text && text[0]) {
        cltVillageManager* villages = Villages();
        m_siVillage = villages ? villages->FindVillageUnique(text) : -1;
    }
    // 0 passes, so a set with no village chosen is still sent.
    if (m_siVillage < 0 || m_siVillage > kLastVillage) {
        Notice(1898, 2097);
        return false;
    }
    village = m_siVillage;
    return true;
}

void CNYezoJapanWarDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId != ID_COMBO || event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
    auto* combo = m_controls.Get<CComboBox>(ID_COMBO);
    // A change that leaves nothing selected is ignored and the earlier choice is kept.
    if (combo && combo->m_siSelected >= 0) m_siSelected = combo->m_siSelected;
}

// ---- the angel pages ----

CNYezoPageDlg::~CNYezoPageDlg() { m_controls.Clear(); }

void CNYezoPageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNYezoPageDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Ids run on from firstId: 2199 gives buttons 2200 and 2201, 2203 gives buttons 2204 and 2205. The
// OnEvent methods of the two pages test for these numbers literally, so changing a first id means
// changing them too.
void CNYezoPageDlg::Build(CDialogController* parent, const char* file, const char* entry, SI16 index, SI16 firstId) {
    CInterfaceFactory f;
    const std::string layout = Layout(file);
    if (!(f.LoadFile(layout.c_str()) && f.CreateChildDialog(this, index, entry, &Callback, parent)))
        BuildPage(this, layout.c_str(), entry, index, &Callback, parent);
    m_controls.Make<CStaticText>(f, this, firstId, "statictext_NONAME1");
    m_controls.Make<CButton>(f, this, static_cast<SI16>(firstId + 1), "button_NONAME1");
    m_controls.Make<CButton>(f, this, static_cast<SI16>(firstId + 2), "button_NONAME2");
    m_controls.Make<COutLine>(f, this, static_cast<SI16>(firstId + 3), "outline_NONAME1");
}

void CNYezoAngelDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == 2200) {
        // the server takes the applicant list only from the household minister
        if (GovernmentRank() == CNYezoBaseDlg::kRank)
            DialogHost().SendBytes(GAMEMSG_REQUEST_HOZO_LIST1, nullptr, 0);
        else
            Notice(2100, 2101);
    } else if (controlId == 2201) {
        DialogHost().SendBytes(GAMEMSG_REQUEST_HOZO_LIST2, nullptr, 0);
    }
}

void CNYezoAngelApplyerDlg::OnEvent(SI32 event, SI32 controlId) {
    // 2204 applies and 2205 withdraws; -1 means the player's own entry.
    if (event == EVENT_BUTTON_CLICKED && (controlId == 2204 || controlId == 2205)) SendAngelApply(controlId == 2204, -1);
}

void CNYezoAppointmentDlg::Create() {
    CInterfaceFactory f;
    // No callback is passed, so this window handles no control events of its own.
    BuildTop(this, f, Layout("DLG_Yezo_Appointment.ddf").c_str(), "dialog_Yezo_Appointment", 81, nullptr);
    Show(false);
}
