/*
 * Shows the item the player has just made and closes itself after a fixed number of steps.
 * SetMakeItem expects Create to have built the controls; it finds the picture, then composes one
 * text from the item part and an optional skill part. Action does the counting, and a new item
 * does not reset the count.
 */
#include "dialogs/entry/notices/CNMakeItemDlg.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/entry/notices/ItemImageFile.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NMakeItem.ddf";
constexpr const char* kDialogEntry = "dialog_Makeitemdlg";
constexpr SI32 kMadeText = 1948;
constexpr SI32 kSkillText = 1949;
constexpr SI32 kFormatWordBreak = 16;

}  // namespace

CNMakeItemDlg::CNMakeItemDlg() { m_bActionTimer = true; }

// The control types are complete only in this file, so the unique_ptr members have to be released
// here.
CNMakeItemDlg::~CNMakeItemDlg() {
    m_pText.reset();
    m_pPicture.reset();
}

void CNMakeItemDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNMakeItemDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNMakeItemDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 260, 200);
    m_pPicture = std::make_unique<CImageStatic>(this);
    m_pText = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "imagestatic_MakeItem", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_MakeItem", 0);
}

// Dividing by 1000.0 keeps the fraction: 2500 gives 2.5. A value of 5000000 would give 5000 and is
// held at 1000.
double CNMakeItemDlg::ScaledValue(SI32 valueD) { return std::clamp(valueD / 1000.0, -1000.0, 1000.0); }

void CNMakeItemDlg::SetMakeItem(const cltItem* item, SI32 valueA, SI32 skill, SI32 skillValue, SI32 valueD) {
    if (!item) return;
    cltClient* client = ClientObject();
    const cltItemManager* items = client ? MainManager<cltItemManager>() : nullptr;
    // Unique 0 skips the lookup, so the file and frame kept from the last item are applied again
    // below.
    if (item->siUnique != 0) {
        SI32 file = 0, frame = 0;
        // The lookup writes to locals, so a failed one leaves the remembered picture as it was.
        if (!items || !items->GetItemGImgNum(item->siUnique, file, frame)) return;
        m_siImageFile = file;
        m_siImageFrame = frame;
    }
    GetItemImageFile(m_pPicture.get(), m_siImageFile);
    if (m_pPicture) m_pPicture->m_siImageFrame = static_cast<SI16>(m_siImageFrame);

    char name[128] = {};
    if (!item->GetFullName(items, name, sizeof name)) return;
    char text[1024] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(kMadeText),
                   {static_cast<const char*>(name), static_cast<SI32>(item->siItemNum), valueA, ScaledValue(valueD)});
    const cltSkillManager* skills = client ? MainManager<cltSkillManager>() : nullptr;
    char skillName[64] = {};
    // The skill sentence is optional: with no skill name found, the text ends after the item part.
    if (skills && skills->GetSkillName(skill, skillName)) {
        char more[256] = {};
        FormatDataText(more, sizeof more, GetTxtFromMgr(kSkillText), {static_cast<const char*>(skillName), skillValue});
        const size_t used = std::strlen(text);
        // The bound is the room left after the text and its terminator: with 1000 characters used,
        // at most 1024 - 1 - 1000 = 23 more are added and the rest is cut.
        std::strncat(text, more, sizeof text - 1 - used);
    }
    if (!m_pText) return;
    m_pText->SetBorder(true);
    m_pText->SetBackground(true);
    m_pText->SetText(text, kFormatWordBreak);
}

void CNMakeItemDlg::Action() {
    // Steps taken while the dialog is hidden do not use up its lifetime.
    if (!IsShown()) return;
    if (++m_siSteps == kLifeSteps) DeleteDialog();
}

void CNMakeItemDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0) DeleteDialog();
}
