/*
 * Keeps five slots, each holding the number of a bound dialog or -1, and runs them from key
 * commands or from the mini bar's buttons. Ticking a box goes through the limit check to the
 * slots, then to the file, and the file is read back to fill the edit boxes and the ticks. The key
 * dialog and the mini bar each hold their own copy of the slots and share them only through that
 * file, so a change must be saved before the other side reads it. The mini bar runs nothing
 * itself: it turns a button into a command number and passes it to the key dialog, which it builds
 * first if needed.
 */
#include "dialogs/quest/quest/CNMyKeyDlg.h"

#include <cstring>
#include <deque>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/QuestHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "dialogs/base/side/SidePlacement.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "Ninterface/Data/NMyKey/NMyKey.ddf";
constexpr char kEntry[] = "dialog_mykey";
constexpr char kMiniLayout[] = "Ninterface/Data/NMyKey/NMyKeyMini.ddf";
constexpr char kMiniEntry[] = "dialog_mykeymini";
// RunAction refuses a slot whose dialog number is this or higher, so a new table entry must stay
// below it.
constexpr SI32 kLastIndex = 389;
constexpr SI16 kCheckBoxKind = 12;
constexpr SI32 kEventCheck = 6;
constexpr UI32 kExplainFormat = 37;
constexpr SI32 kShopQuestCondition = 152;
constexpr SI32 kTeacherLevelJapan = 20;
constexpr size_t kChannelSize = 20;
constexpr SI32 kQuestInfoEntry = 7;
constexpr SI32 kLastEntry = CNMyKeyDlg::kEntries - 1;

struct sPlace {
    SI16 x, y;
};
// Upper left corners for the full screen and the windowed client, for the key dialog and then the
// mini bar.
constexpr sPlace kKeysFull{459, 478}, kKeysWindowed{424, 458};
constexpr sPlace kMiniFull{459, 705}, kMiniWindowed{424, 685};

// The position in this table ties three things together: entry i belongs to check box 953 + i and
// to m_clTable[i]. Entry 16, for example, is {25, 8317} and sits behind box 969. Inserting or
// reordering entries moves the boxes' meaning, and kQuestInfoEntry and the last box's country
// switch depend on positions 7 and 24. Saved files hold dialog numbers, not positions, so they
// survive a reordering.
constexpr std::array<sMyKeyEntry, CNMyKeyDlg::kEntries> kTable{{
    {92, 8331},  {198, 8332}, {197, 8333}, {227, 8334}, {123, 8807}, {131, 8313}, {27, 8314},
    {346, 8315}, {135, 8319}, {28, 8320},  {263, 8321}, {267, 8322}, {109, 8323}, {110, 8806},
    {236, 2265}, {43, 3340},  {25, 8317},  {138, 8326}, {32, 8327},  {124, 8329}, {22, 8330},
    {295, 7782}, {304, 7921}, {207, 8335}, {376, 9581},
}};

// The names the control rows point at live as long as the program.
const std::vector<sControlRow>& KeyRows() {
    static std::deque<std::string> names;  // keeps each name in place as it grows
    static std::vector<sControlRow> rows;
    // The rows are filled on the first call only; later calls would otherwise append every control
    // a second time.
    if (!rows.empty()) return rows;
    rows.push_back({"statictext", "statictext_explain", CNMyKeyDlg::ID_EXPLAIN});
    rows.push_back({"outline", "outline_NONAME0", CNMyKeyDlg::ID_OUTLINE});
    // Adds count rows with numbered names and consecutive ids. The check boxes become
    // checkbox_NONAME0 to checkbox_NONAME24 with ids 953 to 977, the labels take 978 to 982 and
    // the edit boxes 983 to 987.
    auto add = [&](const char* kind, const char* prefix, SI32 count, SI16 first) {
        for (SI32 i = 0; i < count; ++i) {
            names.push_back(prefix + std::to_string(i));
            // The row stores a bare pointer into the string. A short string may keep its
            // characters inside the object itself, so a container that moved its strings on growth
            // would leave the earlier rows pointing at dead memory.
            rows.push_back({kind, names.back().c_str(), static_cast<SI16>(first + i)});
        }
    };
    add("checkbox", "checkbox_NONAME", CNMyKeyDlg::kEntries, CNMyKeyDlg::ID_FIRST_BOX);
    add("statictext", "statictext_NONAME", kMyKeySlots, CNMyKeyDlg::ID_FIRST_LABEL);
    add("editbox", "editbox_NONAME", kMyKeySlots, CNMyKeyDlg::ID_FIRST_EDIT);
    return rows;
}

const std::vector<sControlRow>& MiniRows() {
    static const std::vector<sControlRow> rows{
        {"button", "button_alt0", CNMyKeyMiniDlg::ID_FIRST_ALT},
        {"button", "button_alt1", CNMyKeyMiniDlg::ID_FIRST_ALT + 1},
        {"button", "button_alt2", CNMyKeyMiniDlg::ID_FIRST_ALT + 2},
        {"button", "button_alt3", CNMyKeyMiniDlg::ID_FIRST_ALT + 3},
        {"button", "button_alt4", CNMyKeyMiniDlg::ID_FIRST_ALT + 4},
        {"button", "button_big_window", CNMyKeyMiniDlg::ID_BIG_WINDOW},
    };
    return rows;
}

void Place(CDialogBase* dialog, const sPlace& full, const sPlace& windowed) {
    cltCommonLogic* c = ClientLogic();
    // Without a client the windowed place is used, since the screen mode is asked only when there
    // is one.
    const sPlace& p = c && DialogHost().IsFullScreen() ? full : windowed;
    dialog->SetRect(p.x, p.y, dialog->m_siWidth, dialog->m_siHeight);
    sideplace::KeepInView(dialog);  // placed for the large screen, whose bottom lies lower
}

bool ReadSlotsFile(cltMyKeySlots& slots) {
    std::vector<uint8_t> bytes;
    // The limit is one byte above the valid size, 21 for 20, so a longer file is not cut down to a
    // length that ParseSlots would accept.
    return platform::ReadWholeFile(mykey::kFile, bytes, mykey::kFileSize + 1) &&
           mykey::ParseSlots(bytes.data(), bytes.size(), slots);
}

cltCharClient* Player() { return questdialogs::Me(ClientLogic()); }

bool KeyBindingOptionOn() {
    // With no options dialog to ask, the option counts as off, and the mini bar then stays hidden.
    const auto* options = DialogHost().GetDialogFace<cltSoundOnOffFace>(DLG_SOUNDONOFF);
    return options && options->IsKeyBindingOptionOn();
}

// The level picks the teacher's or the pupil's dialog, and a missing player counts as level 0. In
// Japan level 20 opens DLG_FATHER and level 19 opens DLG_CHILD, both together with DLG_LOWLEVEL.
// Elsewhere the host's pupil limit decides, and DLG_LOWLEVEL comes only with DLG_FATHER.
void OpenTeacherOrPupil(cltCommonLogic& c) {
    const cltCharClient* me = Player();
    const SI32 level = me ? me->GetLevel() : 0;
    const bool teacher = c.IsWhereServiceArea(ConstServiceArea_Japan) ? level >= kTeacherLevelJapan
                                                                       : level >= QuestHost().GetPupilLevelLimit();
    DialogHost().CreateInterface(teacher ? DLG_FATHER : DLG_CHILD, false);
    if (teacher || c.IsWhereServiceArea(ConstServiceArea_Japan)) DialogHost().CreateInterface(DLG_LOWLEVEL, false);
}

}  // namespace

// ---- the file and the home pages ----

namespace mykey {

bool ParseSlots(const UI8* data, size_t size, cltMyKeySlots& slots) {
    // The length is tested before any slot is written, which is what leaves the caller's slots
    // unchanged on failure.
    if (!data || size != kFileSize) return false;
    for (SI32 i = 0; i < kMyKeySlots; ++i) {
        const UI8* p = data + 4 * i;
        // Building the value from single bytes gives the same result on any byte order: 5C 00 00
        // 00 becomes 92, and FF FF FF FF becomes the empty slot, -1. The bytes are widened to
        // unsigned first so that the shift by 24 cannot overflow a signed int.
        slots[i] = static_cast<SI32>(static_cast<UI32>(p[0]) | static_cast<UI32>(p[1]) << 8 |
                                     static_cast<UI32>(p[2]) << 16 | static_cast<UI32>(p[3]) << 24);
    }
    return true;
}

void WriteSlots(const cltMyKeySlots& slots, UI8 (&out)[kFileSize]) {
    for (SI32 i = 0; i < kMyKeySlots; ++i) {
        // The unsigned copy makes the shifts plain bit moves, so an empty slot of -1 is written as
        // four FF bytes and ParseSlots reads it back as -1.
        const UI32 v = static_cast<UI32>(slots[i]);
        for (SI32 b = 0; b < 4; ++b) out[4 * i + b] = static_cast<UI8>(v >> (8 * b));
    }
}

sHomePages& HomePages() {
    // Created on the first call and shared by all callers through the reference, so settings
    // written into it are what HomePageFor sees afterwards.
    static sHomePages pages;
    return pages;
}

const std::string* HomePageFor(UI32 serviceArea, const char* accountId, size_t accountSize) {
    const sHomePages& p = HomePages();
    const std::string* page = nullptr;
    switch (serviceArea) {
        case ConstServiceArea_Korea: page = &p.strKorea; break;
        case ConstServiceArea_China: page = &p.strChina; break;
        case ConstServiceArea_Taiwan: page = &p.strTaiwan; break;
        case ConstServiceArea_USA: page = &p.strUSA; break;
        case ConstServiceArea_QZTChina: page = &p.strQZTChina; break;
        case ConstServiceArea_English:
        case ConstServiceArea_Europe: page = &p.strEnglish; break;
        case ConstServiceArea_Japan: {
            // The length is bounded by accountSize because the account id may fill its array
            // without a terminating zero; the search for the at sign then stays inside that
            // length.
            const size_t length = accountId ? strnlen(accountId, accountSize) : 0;
            const char* at = accountId ? static_cast<const char*>(std::memchr(accountId, '@', length)) : nullptr;
            if (!at) return nullptr;
            // Counts the characters after the at sign. For "user@RB" the length is 7 and the sign
            // is at 4, so the rest is 7 - 5 = 2 and the channel is "RB".
            const size_t rest = length - static_cast<size_t>(at + 1 - accountId);
            const std::string channel(at + 1, rest < kChannelSize ? rest : kChannelSize);
            // The whole channel must match, in capitals; any other one leaves page null and so
            // opens nothing.
            if (channel == "RB") page = &p.strJapanRB;
            else if (channel == "LD") page = &p.strJapanLD;
            else if (channel == "FV") page = &p.strJapanFV;
            else if (channel == "TK") page = &p.strJapanTK;
            break;
        }
        default: break;
    }
    // An area whose setting is empty gives null, just like an area without a setting, so callers
    // test for one case only.
    return page && !page->empty() ? page : nullptr;
}

}  // namespace mykey

// ---- the key dialog ----

std::array<sMyKeyEntry, CNMyKeyDlg::kEntries> CNMyKeyDlg::Table() {
    std::array<sMyKeyEntry, kEntries> table = kTable;
    cltCommonLogic* c = ClientLogic();
    // Only the dialog number of entry 7 changes; its text number 8315 stays. Without the switch,
    // or without a client, DLG_CHARSTATUSQUEST takes the place of 346. LoadMyKey checks saved
    // slots against this same table, so a number that the current edition does not list counts as
    // unknown there.
    if (!(c && c->IsCountrySwitch(Switch_QuestInfoDlg_Renewal))) table[kQuestInfoEntry].siIndex = DLG_CHARSTATUSQUEST;
    return table;
}

// The slots must start at -1: the member's own initialiser gives zeros, and UpdateSlots takes only
// a negative slot as free.
CNMyKeyDlg::CNMyKeyDlg() : m_clTable(Table()) { m_siSlots.fill(-1); }

CNMyKeyDlg::~CNMyKeyDlg() { m_clControls.Clear(); }

// Static, so that the mini bar can name its buttons without a key dialog. An empty slot gives -1
// because no entry holds that number.
SI32 CNMyKeyDlg::GetTextNumber(SI32 index) {
    for (const sMyKeyEntry& e : Table())
        if (e.siIndex == index) return e.siText;
    return -1;
}

// Numbers that RunAction opens by building a dialog, sending a request or calling a host function.
// A number not listed here is only shown or hidden, and only when its dialog is already built, so
// a new table entry whose dialog is built on demand must be added here too.
bool CNMyKeyDlg::IsFactoryAction(SI32 index) {
    switch (index) {
        case 22: case 25: case 28: case 43: case 92: case 109: case 110: case 123: case 124:
        case 131: case 207: case 236: case 263: case 295: case 304: case DLG_QUESTINFOPARENT: case 376: return true;
        default: return false;
    }
}

void CNMyKeyDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNMyKeyDlg>,
                                   kKeysWindowed.x, kKeysWindowed.y, 420, 560);
    Place(this, kKeysFull, kKeysWindowed);
    m_clControls.Build(this, factory, KeyRows());
    if (auto* explain = Control<CStaticText>(ID_EXPLAIN)) explain->m_uiTextFormat = kExplainFormat;
    for (SI32 i = 0; i < kEntries; ++i)
        if (auto* box = Control<CCheckBox>(static_cast<SI16>(ID_FIRST_BOX + i)); box && m_clTable[i].siText > 0)
            // with its format: the one-argument form only writes into edit boxes
            box->SetText(GetTxtFromMgr(m_clTable[i].siText), TEXTFORMAT_KEEP);
    cltCommonLogic* c = ClientLogic();
    // The last box is entry 24, dialog 376, and is visible only where the league switch is on.
    m_clControls.Show(ID_LAST_BOX, c && c->IsCountrySwitch(Switch_PVP_League));
    // The order matters: loading writes into the edit boxes, so the controls must be built first,
    // and the ticks are set from the slots that loading has just filled.
    LoadMyKey();
    CheckBoundBoxes();
    Show(false);
}

void CNMyKeyDlg::SaveMyKey() const {
    UI8 bytes[mykey::kFileSize];
    mykey::WriteSlots(m_siSlots, bytes);
    // On a first run the folder may not exist yet, and the file cannot be written without it.
    platform::MakeDirectories(mykey::kFolder);
    platform::WriteFileAtomic(mykey::kFile, bytes, sizeof bytes);
}

// Brings the slots, the file and the edit boxes into line. With no file yet the current slots are
// written out, which in a new dialog means five empty ones.
void CNMyKeyDlg::LoadMyKey() {
    if (!platform::FileExists(mykey::kFile)) {
        SaveMyKey();
    } else if (!ReadSlotsFile(m_siSlots)) {
        // a file of another length is no binding file: five empty slots, written again
        m_siSlots.fill(-1);
        SaveMyKey();
    }
    // One number without a table entry discards all five bindings: {92, -1, 999, -1, -1} becomes
    // five times -1, since 999 has no name. The file is rewritten at once so that the mini bar
    // reads the same result.
    for (SI32 slot : m_siSlots)
        if (slot > 0 && GetTextNumber(slot) < 0) {
            m_siSlots.fill(-1);
            SaveMyKey();
            break;
        }
    for (SI32 i = 0; i < kMyKeySlots; ++i) {
        // Empty slots give -1 here and so clear their edit box.
        const SI32 text = GetTextNumber(m_siSlots[i]);
        if (auto* edit = Control<CEditBox>(static_cast<SI16>(ID_FIRST_EDIT + i)))
            edit->SetText(text > 0 ? GetTxtFromMgr(text) : "");
    }
}

// Counts the ticked boxes other than the given one, so it can be asked after that box has already
// changed. Ticking a fifth box finds four others and passes; ticking a sixth finds five and is
// refused.
bool CNMyKeyDlg::IsTooManyChecked(SI16 boxId) const {
    SI32 others = 0;
    for (SI16 id = ID_FIRST_BOX; id <= ID_LAST_BOX; ++id)
        if (const auto* box = Control<CCheckBox>(id); id != boxId && box && box->IsChecked()) ++others;
    return others > 4;
}

// A ticked box takes the first empty slot, and an unticked one empties its own slot without moving
// the rest, so the other keys keep their bindings. From {92, 198, 197, -1, -1}, unticking 198
// gives {92, -1, 197, -1, -1}, and ticking 27 then fills the second slot.
void CNMyKeyDlg::UpdateSlots(SI16 boxId) {
    const auto* box = Control<CCheckBox>(boxId);
    const SI32 entry = boxId - ID_FIRST_BOX;
    if (!box || entry < 0 || entry > kLastEntry) return;
    const SI32 index = m_clTable[entry].siIndex;
    for (SI32& slot : m_siSlots) {
        if (box->IsChecked() ? slot < 0 : slot == index) {
            slot = box->IsChecked() ? index : -1;
            return;
        }
    }
}

// Sets each tick from the slots alone. An empty slot matches no entry, so it ticks nothing.
void CNMyKeyDlg::CheckBoundBoxes() {
    for (SI32 i = 0; i < kEntries; ++i) {
        auto* box = Control<CCheckBox>(static_cast<SI16>(ID_FIRST_BOX + i));
        if (!box) continue;
        bool bound = false;
        for (SI32 slot : m_siSlots) bound = bound || slot == m_clTable[i].siIndex;
        box->SetCheck(bound, kCheckBoxKind, false);
    }
}

void CNMyKeyDlg::OnBoxChanged(SI16 boxId) {
    auto* box = Control<CCheckBox>(boxId);
    if (!box) return;
    // The box already shows its new state when the event arrives, so a refused tick has to be
    // taken back here, before the slots or the file are touched.
    if (box->IsChecked() && IsTooManyChecked(boxId)) {
        if (ClientLogic()) DialogHost().ShowNotifyText(5614, GetTxtFromMgr(8826));
        box->SetCheck(false, kCheckBoxKind, false);
        return;
    }
    UpdateSlots(boxId);
    // Saving must come before loading: LoadMyKey reads the slots from the file, and the old
    // contents would undo the change just made.
    SaveMyKey();
    LoadMyKey();
    CheckBoundBoxes();
}

void CNMyKeyDlg::Close() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // A mini bar that exists must read the file again to pick up new bindings. One built here
    // reads it in its own Create, which ends hidden, and its Action shows it later.
    if (auto* mini = DialogHost().GetDialogAs<CNMyKeyMiniDlg>(DLG_MYKEYMINI)) {
        mini->Show(true);
        mini->LoadMyKey();
    } else {
        DialogHost().CreateInterface(DLG_MYKEYMINI, false);
    }
    Show(false);
}

void CNMyKeyDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 && event == EVENT_BUTTON_CLICKED) Close();
    else if (event == kEventCheck && controlId >= ID_FIRST_BOX && controlId <= ID_LAST_BOX)
        OnBoxChanged(static_cast<SI16>(controlId));
}

void CNMyKeyDlg::OpenHomePage() const {
    cltCommonLogic* c = ClientLogic();
    // The account size is passed along because the host's account buffer is read with a bound, not
    // up to a zero.
    const std::string* page = c ? mykey::HomePageFor(c->uiServiceArea, QuestHost().GetAccount(), kClientAccountSize) : nullptr;
    if (page && platform::IsWebUrl(page->c_str())) platform::GetUrlOpener().Open(page->c_str());
}

// Turns a command into a slot and the slot into a dialog: 40052 is slot 0 and 40055 is slot 3.
// Commands outside the five slots are dropped before the array is indexed.
void CNMyKeyDlg::RunAction(UI16 commandId) {
    const SI32 slot = static_cast<SI32>(commandId) - mykey::kFirstCommand;
    cltCommonLogic* c = ClientLogic();
    if (!c || slot < 0 || slot >= kMyKeySlots) return;
    const SI32 index = m_siSlots[slot];
    // An empty slot ends here, as does a number outside the dialog range.
    if (index < 0 || index >= kLastIndex) return;
    CDialogBase* built = DialogHost().GetDialog(index);
    if (IsFactoryAction(index)) {
        switch (index) {
            case 25: OpenHomePage(); return;
            case 28: OpenTeacherOrPupil(*c); return;
            case 92: QuestHost().ToggleCharStatusDialog(); return;
            case 109:
            case 236: {
                // These two do not build their dialog: an open one is closed, otherwise a request
                // goes to the server with mode 0 for 109 and mode 1 for 236. Only 109 also reports
                // the quest condition.
                if (built) {
                    DialogHost().DestroyInterface(built);
                    return;
                }
                cltCharClient* me = Player();
                if (!me) return;
                sShopVisitRequest body{};
                body.siCharUnique = static_cast<SI16>(me->GetCharUnique());
                body.siMode = index == 109 ? 0 : 1;
                DialogHost().SendBody(kMsgCommand107, body);
                if (index == 109) me->ReportQuestCondition(kShopQuestCondition);
                return;
            }
            default:
                // The plain toggle of this group: a second press destroys the dialog instead of
                // hiding it.
                if (built) DialogHost().DestroyInterface(built);
                else DialogHost().CreateInterface(static_cast<SI16>(index), false);
                return;
        }
    }
    // The remaining dialogs are never built from a key, so pressing it does nothing until the
    // dialog exists.
    if (!built) return;
    // These three have their own way to open and close, reached through their faces; the rest only
    // flip their visibility.
    if (index == DLG_NEWINVENTORY0) {
        if (auto* inventory = DialogHost().GetDialogFace<cltNewInventoryFace>(index))
            built->IsShown() ? inventory->HideAllWindows() : inventory->Open();
    } else if (index == DLG_INFOPARENT0) {
        if (auto* book = DialogHost().GetDialogFace<cltInfoParentFace>(index)) built->IsShown() ? book->Hide() : book->ShowPage();
    } else if (index == DLG_RESIDENTS) {
        if (auto* residents = DialogHost().GetDialogFace<cltResidentsFace>(index)) residents->Toggle();
    } else {
        built->Show(!built->IsShown());
    }
}

// ---- the mini bar ----

CNMyKeyMiniDlg::CNMyKeyMiniDlg() { m_siSlots.fill(-1); }

CNMyKeyMiniDlg::~CNMyKeyMiniDlg() {
    // The timer is switched off before the controls go, so that no further Action is asked for on
    // a bar being taken down.
    m_bActionTimer = false;
    m_clControls.Clear();
}

void CNMyKeyMiniDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, kMiniLayout, kIndex, kMiniEntry,
                                       &questdialogs::ForwardEvent<CNMyKeyMiniDlg>, kMiniWindowed.x, kMiniWindowed.y,
                                       180, 40);
    Place(this, kMiniFull, kMiniWindowed);
    m_clControls.Build(this, factory, MiniRows());
    // The buttons must exist before loading, which enables them and sets their tooltips. The bar
    // stays hidden until its Action finds that it may be shown.
    LoadMyKey();
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    Show(false);
}

void CNMyKeyMiniDlg::LoadMyKey() {
    // When the file is missing or has the wrong length, the slots and buttons keep their present
    // state; repairing the file is left to the key dialog.
    if (!ReadSlotsFile(m_siSlots)) return;
    for (SI32 i = 0; i < kMyKeySlots; ++i) {
        auto* button = Control<CButton>(static_cast<SI16>(ID_FIRST_ALT + i));
        if (!button) continue;
        const SI32 text = CNMyKeyDlg::GetTextNumber(m_siSlots[i]);
        button->Enable(text != -1);
        button->SetToolTip(text != -1 ? GetTxtFromMgr(text) : "");
    }
}

void CNMyKeyMiniDlg::RunAction(UI16 commandId) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // The key dialog reads the same file when it is built and stays hidden, so the command finds
    // its slots without the window appearing.
    if (!DialogHost().GetDialog(DLG_MYKEY)) DialogHost().CreateInterface(DLG_MYKEY, false);
    if (auto* keys = DialogHost().GetDialogAs<CNMyKeyDlg>(DLG_MYKEY)) keys->RunAction(commandId);
}

// Called at the kActionMs interval, it makes the bar follow the option and the key dialog: it
// hides with the option off and appears once the key dialog is not shown. Outside the game, or
// without the country switch, it leaves the visibility alone.
void CNMyKeyMiniDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsCountrySwitch(Switch_Mykey) || QuestHost().GetGameState() != GAMESTATE_IN_GAME) return;
    if (!KeyBindingOptionOn()) {
        Show(false);
        return;
    }
    if (!DialogHost().IsDialogShown(DLG_MYKEY) && !IsShown()) Show(true);
}

void CNMyKeyMiniDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // The large window replaces the bar, and Action keeps the bar hidden for as long as the key
    // dialog is shown.
    if (controlId == ID_BIG_WINDOW) {
        if (!DialogHost().GetDialog(DLG_MYKEY)) DialogHost().CreateInterface(DLG_MYKEY, false);
        if (CDialogBase* keys = DialogHost().GetDialog(DLG_MYKEY)) keys->Show(true);
        Show(false);
    } else if (controlId >= ID_FIRST_ALT && controlId < ID_FIRST_ALT + kMyKeySlots) {
        // Button ids and commands run in step, so id 992 becomes 40052 + 2 = 40054 and runs slot
        // 2.
        RunAction(static_cast<UI16>(mykey::kFirstCommand + (controlId - ID_FIRST_ALT)));
    }
}
