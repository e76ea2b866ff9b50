/*
 * Builds the mall dialogs from layout tables and gives them shared helpers. Build loads the layout
 * file, creates the dialog with Callback as its event handler and then adds the listed controls;
 * Callback passes each event to the dialog's own OnEvent. The control helpers look a control up by
 * id and leave things alone when it is absent. Ask sends a question whose answer comes back to the
 * asking dialog, while the MallNotify functions use the common notice window. MallPerson is the
 * shared way to the player's record.
 */
#include "dialogs/mall/itemmall/MallDialog.h"

#include <cstring>
#include <map>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMenus.h"

namespace {

// The class numbers of CreateControllerByKind.
SI32 ClassOfKind(const char* kind) {
    static const std::map<std::string, SI32> kClasses = {
        {"button", 0},   {"statictext", 1}, {"combobox", 2}, {"imagestatic", 3}, {"outline", 5},
        {"listview", 6}, {"radiobutton", 7}, {"listbox", 8}, {"editbox", 11},
    };
    const auto it = kClasses.find(kind ? kind : "");
    // A kind that is not in the table gives -1.
    return it == kClasses.end() ? -1 : it->second;
}

}  // namespace

// The controls are cleared in the destructor's body, which runs before the base dialog is
// destroyed.
CMallDialog::~CMallDialog() { m_controls.Clear(); }

void CMallDialog::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The cast filters out a null pointer or a dialog of another class, for which the event is
    // dropped.
    if (auto* self = dynamic_cast<CMallDialog*>(dialog)) self->OnEvent(event, controlId);
}

// Returns false when the file, the entry or the dialog itself fails, before any control has been
// made; callers then stop their own setup.
bool CMallDialog::Build(SI16 index, const sMallLayout& layout, bool closable, bool remember) {
    CInterfaceFactory factory;
    if (!factory.LoadFile(layout.file)) return false;
    sDdfEntry* entry = factory.GetEntry(factory.FindEntry(layout.entry));
    if (!entry) return false;
    // The entry is changed before CreateDialog is given the same factory, since a change
    // afterwards would come too late for the dialog being made.
    if (!closable) entry->bClosable = false;
    if (!factory.CreateDialog(this, index, layout.entry, &Callback, remember)) return false;
    for (const sMallControl& c : layout.controls) {
        CControllerObj* control = CreateControllerByKind(&m_controls, ClassOfKind(c.kind), c.id, this);
        // A control that could not be created is skipped and Build still succeeds, so later users
        // of an id must allow for a null control.
        if (control) factory.CreateController(control, c.id, c.name, 0);
    }
    return true;
}

std::string CMallDialog::TextOf(SI16 id) const {
    CControllerObj* c = GetControl(id);
    const char* text = c ? c->GetText() : nullptr;
    return text ? text : "";
}

void CMallDialog::SetText(SI16 id, const char* text) {
    // Static texts go through their own SetText, which takes a second argument; other controls use
    // the general one. A null text is shown as empty in both.
    if (auto* st = Get<CStaticText>(id)) st->SetText(text ? text : "", -1);
    else if (CControllerObj* c = GetControl(id)) c->SetText(text ? text : "");
}

void CMallDialog::ShowControl(SI16 id, bool show) {
    if (CControllerObj* c = GetControl(id)) c->Show(show);
}

void CMallDialog::EnableControl(SI16 id, bool enable) {
    if (CControllerObj* c = GetControl(id)) c->Enable(enable);
}

void CMallDialog::SetFormat(SI16 id, UI32 format) {
    if (CControllerObj* c = GetControl(id)) {
        c->m_uiTextFormat = format;
        c->Refresh();
    }
}

// On false the control keeps the picture it had, because nothing is set until the control, the
// manager and the image have all been found.
bool CMallDialog::SetItemImage(SI16 id, SI32 unique) {
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    CControllerObj* c = GetControl(id);
    char file[128] = {};
    SI32 frame = -1;
    if (!c || !items || !items->GetItemImage(unique, file, sizeof file, &frame)) return false;
    SetControlFileName(c, file);
    c->m_siImageFrame = static_cast<SI16>(frame);
    c->Refresh();
    return true;
}

bool CMallDialog::SetKindPortrait(SI16 id, const char* kindName) {
    cltCommonLogic* client = ClientLogic();
    CControllerObj* c = GetControl(id);
    const SI32 kind = client ? client->GetUniqueFromHash(kindName) : 0;
    char file[256] = {};
    SI32 frame = 0;
    // A kind of 0 or less counts as unknown, which also covers a missing client; the control is
    // then left unchanged.
    if (!c || kind <= 0 || !GetPortraitIcon(kind, file, sizeof file, &frame)) return false;
    SetControlFileName(c, file);
    c->m_siImageFrame = static_cast<SI16>(frame);
    return true;
}

void CMallDialog::SetProductName(SI16 id, const char* name) {
    static constexpr char kNameFont[] = "\xB5\xB8\xBF\xF2";  // the Korean sans-serif face
    if (CControllerObj* c = GetControl(id)) {
        c->SetFontName(kNameFont);
        c->m_siFontHeight = 17;
        c->m_siFontWeight = 700;
    }
    SetText(id, name);
}

void CMallDialog::Ask(const char* title, const char* text, SI16 kind, SI16 msgNumber, const void* data, SI32 length) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    // This dialog is named as the receiver, and msgNumber comes back in RetMsgBox, where it tells
    // one question from another.
    box.Set(this, title ? title : "", text ? text : "", kind, msgNumber);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), length);
}

// Offsets count from the middle of the screen: at 1024 by 768, -100 and 50 give 412 and 434.
// Without a client the size is taken as 0, so the offsets themselves become the position.
void CMallDialog::PlaceFromCentre(SI32 dx, SI32 dy) {
    cltCommonLogic* client = ClientLogic();
    const SI32 w = client ? client->GetScreenXSize() : 0, h = client ? DialogHost().GetScreenYSize() : 0;
    m_siX = static_cast<SI16>(w / 2 + dx);
    m_siY = static_cast<SI16>(h / 2 + dy);
}

std::string MallCommas(SI64 value) {
    // The longest 64-bit value needs 19 digits, 6 commas and a sign, which fits easily.
    char out[64] = {};
    FormatNumberWithCommas(value, out, sizeof out);
    return out;
}

void MallNotifyText(const char* title, const char* text) {
    cltCommonLogic* c = ClientLogic();
    // A null text shows no notice at all, while a null title is merely left empty.
    if (!c || !text) return;
    if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) notify->ShowText(title ? title : "", text);
    if (CDialogBase* notify = DialogHost().GetDialog(DLG_NOTIFYMSG)) notify->SetTopMost(true);
}

// Title number 0 means no title and is not looked up.
void MallNotify(SI32 title, SI32 text) { MallNotifyText(title ? GetTxtFromMgr(title) : "", GetTxtFromMgr(text)); }

void MallCloseDialog(SI32 index) {
    cltCommonLogic* c = ClientLogic();
    if (CDialogBase* d = c ? DialogHost().GetDialog(index) : nullptr) DialogHost().DestroyInterface(d);
}

void MallCopyText(char* out, size_t size, const char* text) {
    // With no buffer or no room even for the ending zero, nothing is written; otherwise the result
    // is always terminated, and a null text gives an empty string.
    if (!out || size == 0) return;
    const size_t length = text ? platform::SafeCutLength(text, std::strlen(text), size - 1) : 0;
    if (length) std::memcpy(out, text, length);
    out[length] = 0;
}

std::string MallProductExplain(const char* explain) {
    char text[256] = {};
    // The explanation is cut to the buffer before the extra line is put in front, so that line
    // takes none of its room.
    MallCopyText(text, sizeof text, explain);
    cltCommonLogic* c = ClientLogic();
    if (!c || !c->IsCountrySwitch(Switch_NoPayBack)) return text;
    const char* first = GetTxtFromMgr(8429);
    return std::string(first ? first : "") + "\r\n" + text;
}

// Each step to the player's record may be missing, and the result is then null, so callers check
// it first. The record stays with the character and is not theirs to free.
cltPersonInfo* MallPerson() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

SI32 MallSexRefusal(const cltItemManager* items, SI32 unique, SI32 kind) {
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    // An unknown item or a kind outside 1 to 8 is not refused here.
    if (!info || kind < 1 || kind > 8) return 0;
    const UI8 first = info->sCondition.bForOddKind, second = info->sCondition.bForEvenKind;
    // Refusal needs exactly one of the two flags: an item for odd kinds gives 6355 to kind 4 and 0
    // to kind 3. With both flags set or both clear, no kind is refused.
    if (first == 1 && second == 0 && kind % 2 == 0) return 6355;
    if (first == 0 && second == 1 && kind % 2 == 1) return 6356;
    return 0;
}
