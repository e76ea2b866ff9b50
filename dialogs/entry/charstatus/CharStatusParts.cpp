/*
 * Holds the helpers that the character status dialogs share. One group finds the own character and
 * tests its state, its worn items and a proposed name; another opens notices and confirmation
 * boxes. The rest builds dialogs and their controls from layout entries and fills the lines of
 * breakdown lists. Nearly everything starts from the client object and the managers reached
 * through it, so the helpers check for null and fall back to a null, false or default result, or
 * do nothing.
 */
#include "dialogs/entry/charstatus/CharStatusParts.h"

#include <cstring>
#include <iterator>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/FixedText.h"
#include "common/records/NameChars.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexMenus.h"

namespace charstatus {

sChangePickControls::sChangePickControls() = default;

// Releases the controls in the reverse of the order in which Create makes them.
sChangePickControls::~sChangePickControls() {
    pCancel.reset();
    pChange.reset();
    pName.reset();
    pRight.reset();
    pPortrait.reset();
    pLeft.reset();
}

// The six controls take consecutive ids from firstId on, so the caller must keep that range free:
// with firstId 100 the left button is 100, the portrait 101, the right button 102, the name 103,
// change 104 and cancel 105.
void sChangePickControls::Create(CDialogController* dialog, CInterfaceFactory& factory, SI16 firstId) {
    pLeft = std::make_unique<CButton>(dialog);
    pPortrait = std::make_unique<CImageStatic>(dialog);
    pRight = std::make_unique<CButton>(dialog);
    pName = std::make_unique<CStaticText>(dialog);
    pChange = std::make_unique<CButton>(dialog);
    pCancel = std::make_unique<CButton>(dialog);
    factory.CreateController(pLeft.get(), firstId, "button_left", 0);
    factory.CreateController(pPortrait.get(), static_cast<SI16>(firstId + 1), "imagestatic_portrait", 0);
    factory.CreateController(pRight.get(), static_cast<SI16>(firstId + 2), "button_right", 0);
    factory.CreateController(pName.get(), static_cast<SI16>(firstId + 3), "statictext_name", 0);
    factory.CreateController(pChange.get(), static_cast<SI16>(firstId + 4), "button_change", 0);
    factory.CreateController(pCancel.get(), static_cast<SI16>(firstId + 5), "button_cancel", 0);
}

namespace {
// A single bit, tested with a mask: status 33 (32 + 1) counts as blocked, status 31 does not.
constexpr SI32 kBlockedStatus = 32;
constexpr SI32 kLastChangeSlot = 13;
}  // namespace

// The own character is looked up under id 1. The result is null without a client, without the
// manager or while that id is not valid, so callers test it; whether the character is alive is not
// checked here.
cltCharClient* OwnChar() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* cm = client ? MainManager<cltCharManager>(client) : nullptr;
    return cm && cm->IsValidCharId(1) ? cm->GetCharClient(1) : nullptr;
}

cltPersonInfo* OwnPerson() {
    cltCharClient* me = OwnChar();
    return me ? me->GetPersonInfo() : nullptr;
}

void NoticeText(SI32 titleText, const char* body) {
    cltCommonLogic* client = ClientLogic();
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(GetTxtFromMgr(titleText), body ? body : "");
}

void Notice(SI32 titleText, SI32 bodyText) { NoticeText(titleText, GetTxtFromMgr(bodyText)); }

// The message number is what the owner's RetMsgBox compares to recognise its box, so it must
// differ between the boxes of one owner. Without a client no box appears and no answer follows.
void Confirm(CDialogController* owner, SI32 titleText, const char* text, SI16 kind, SI16 msgNumber, const void* data,
             SI32 length) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box = {};
    box.Set(owner, GetTxtFromMgr(titleText), text ? text : "", kind, msgNumber);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), length);
}

bool IsOwnStatusBlocked() {
    const cltCharClient* me = OwnChar();
    return me && (me->clStatus.siStatus & kBlockedStatus) != 0;
}

bool WearsBlockingItem(const cltPersonInfo& person) {
    for (SI32 slot = 0; slot <= kLastChangeSlot; ++slot) {
        // Slots 10 and 13 never block, so the slots that count are 0 to 9, 11 and 12. A slot is
        // taken when its unique is not 0.
        if (slot == 10 || slot == 13) continue;
        if (person.clCharItem.clItem[slot].siUnique != 0) return true;
    }
    return false;
}

// The limit counts bytes, as IsAcceptableName measures with strlen; without a client it is 16.
SI32 NameLimit() {
    const cltCommonLogic* client = ClientLogic();
    return client && client->IsWhereServiceArea(ConstServiceArea_China) ? 12 : 16;
}

bool IsAcceptableName(const char* name, SI32 limit) {
    if (!name || name[0] == '\0') return false;
    if (static_cast<SI32>(std::strlen(name)) > limit) return false;
    // The filter works on a copy, so the caller's name stays as typed. The buffer has room for 19
    // bytes and the terminator, which covers both values of NameLimit; a limit above 19 would need
    // a larger one.
    char copy[20] = {};
    CopyStringN(copy, name, sizeof copy);
    cltCommonLogic* client = ClientLogic();
    if (const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr) filter->Filter(copy);
    // The verdict comes from the copy as the filter left it; without a filter manager the name is
    // tested as it was entered.
    return IsValidNameChars(copy);
}

cltPageControls::cltPageControls() = default;
cltPageControls::~cltPageControls() { Clear(); }

// Takes the last entry each time, so the controls are destroyed from the highest id down to the
// lowest.
void cltPageControls::Clear() {
    while (!m_clControls.empty()) m_clControls.erase(std::prev(m_clControls.end()));
}

// The kind in the spec selects the control class and must be one of the cases below, as there is
// no default.
void cltPageControls::Add(CDialogController* dialog, CInterfaceFactory& factory, const sControlSpec& spec) {
    std::unique_ptr<CControllerObj> control;
    switch (spec.kind) {
        case kStatic: control = std::make_unique<CStaticText>(dialog); break;
        case kEdit: control = std::make_unique<CEditBox>(dialog); break;
        case kButton: control = std::make_unique<CButton>(dialog); break;
        case kImage: control = std::make_unique<CImageStatic>(dialog); break;
        case kCombo: control = std::make_unique<CComboBox>(dialog); break;
        case kOutline: control = std::make_unique<COutLine>(dialog); break;
        case kCheck: control = std::make_unique<CCheckBox>(dialog); break;
        case kRadio: control = std::make_unique<CRadioButton>(dialog); break;
        case kList: control = std::make_unique<CListBox>(dialog); break;
    }
    factory.CreateController(control.get(), spec.id, spec.name, 0);
    // The move comes after CreateController because the local pointer is empty afterwards. From
    // here the map owns the control; adding the same id again destroys the earlier one.
    m_clControls[spec.id] = std::move(control);
}

// Returns null for an id that was never added. The map keeps ownership, so the pointer is invalid
// after Clear.
CControllerObj* cltPageControls::Find(SI16 id) const {
    const auto found = m_clControls.find(id);
    return found == m_clControls.end() ? nullptr : found->second.get();
}

// Builds the page from its layout entry when file, entry and creation all succeed; otherwise a
// plain dialog is created in code. Width and height matter for that fallback alone. A parent makes
// the page a child, and a null parent makes it a top dialog.
void CreatePage(CDialogBase* page, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 id,
                CDialogController* parent, void (*callback)(CDialogController*, SI32, SI32, CControllerObj*),
                SI16 width, SI16 height) {
    bool built = false;
    if (factory.LoadFile(layout) && factory.GetEntry(factory.FindEntry(entry)))
        built = parent ? factory.CreateChildDialog(page, id, entry, callback, parent)
                       : factory.CreateDialog(page, id, entry, callback, false);
    if (!built)
        page->CreateDialog(id, parent ? DIALOG_KIND_CHILD : DIALOG_KIND_TOP, parent, callback, "", "", 0, true, 9, 0,
                           0, width, height, true, true, false, 0);
}

void PlayFailure() {
    if (cltCommonLogic* client = ClientLogic()) client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
}

// Compares against the server's time, so the local clock has no influence. Without the event
// manager no event counts as running, and a caller such as the summon reset then takes its
// ordinary path.
bool EventRuns(const char* name) {
    cltCommonLogic* client = ClientLogic();
    cltEventTimeManager* events = client ? MainManager<cltEventTimeManager>(client) : nullptr;
    if (!events) return false;
    platform::SYSTEMTIME now{};
    DialogHost().GetServerTime(&now);
    return events->IsEventTime(name, &now);
}

void sBreakdown::Add(SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    if (!list) return;
    sComboBoxItem item{};
    FormatDataText(item.szText, sizeof item.szText, GetTxtFromMgr(textNumber), args);
    list->AddItem(&item);
}

// Puts the number in place of the #value# mark: a text "A #value#" with 25 becomes the line "A
// 25". The copy into the item is bounded by the size of its text field.
void sBreakdown::AddValue(SI32 textNumber, SI32 value) {
    if (!list) return;
    Text256 text;
    text.Copy(GetTxtFromMgr(textNumber));
    text.Replace("#value#", std::to_string(value).c_str());
    sComboBoxItem item{};
    CopyStringN(item.szText, text.Get(), sizeof item.szText);
    list->AddItem(&item);
}

// A value of 0 adds no line. For 15 the text receives two arguments, 15 and the percent sign, so
// the sign comes from the arguments and not from the text itself.
void sBreakdown::AddPercent(SI32 textNumber, SI32 value) {
    if (value != 0) Add(textNumber, {cltDataTextArg(value), cltDataTextArg('%')});
}

}  // namespace charstatus
