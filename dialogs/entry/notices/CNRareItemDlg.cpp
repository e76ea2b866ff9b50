/*
 * Fills one dialog for several kinds of announcement: a rare item, horse or character, an item
 * from a box of text and title, a made item, or a village's buff. Each public Show method builds
 * the controls if needed, stores title and text through FillText, then picks a picture and
 * switches the whisper and help buttons to suit. The kept name and help kind are what OnEvent
 * later uses when a button is pressed. Action blinks the second image and ends the dialog once its
 * ticks have run out.
 */
#include "dialogs/entry/notices/CNRareItemDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindQueries.h"
#include "common/records/cltItem.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NRareItem/DLG_NRareItem.ddf";
constexpr const char* kDialogEntry = "dialog_NRareItemDlg";
constexpr const char* kBlinkFile = "Interface/EventNotice/rareitem.SPR";
constexpr const char* kEventItemFile = "GImg/eventitem.spr";
constexpr SI32 kFirstItemImageFile = 154;  // GImg/ItemImg01.spr is global image 155
constexpr UI32 kFillInterval = 200;
constexpr SI32 kFormatWordBreak = 16;
constexpr SI32 kFormatCentre = 37;
constexpr SI16 kItemX = 35, kItemY = 142;
constexpr SI16 kPortraitX = 13, kPortraitY = 127;
constexpr SI32 kMaxPortraitKind = 399;
// Runs parallel to kHelpTopic: help kind 2 uses entry 1 of both, text 3892 and "summonbreed". A
// new topic needs an entry in each array and a wider range in HelpTopic.
constexpr SI32 kHelpButtonText[] = {3891, 3892, 3893};
constexpr const char* kHelpTopic[] = {"recommend", "summonbreed", "goodproduct"};
constexpr SI32 kBuffTitle = 1623;

void SetButtonText(CButton* button, const char* text) {
    if (!button) return;
    button->SetText(text, kFormatCentre);
}

}  // namespace

CNRareItemDlg::CNRareItemDlg() { m_bActionTimer = true; }

CNRareItemDlg::~CNRareItemDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pOutline.reset();
    m_pHelp.reset();
    m_pWhisper.reset();
    m_pPicture.reset();
    m_pBlink.reset();
    m_pName.reset();
    m_pText.reset();
}

void CNRareItemDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNRareItemDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNRareItemDlg::Create() {
    // The Show methods may call this on a dialog that is already built; a second pass would
    // replace the live controls.
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 280, 240);
    m_pText = std::make_unique<CStaticText>(this);
    m_pName = std::make_unique<CStaticText>(this);
    m_pBlink = std::make_unique<CImageStatic>(this);
    m_pPicture = std::make_unique<CImageStatic>(this);
    m_pWhisper = std::make_unique<CButton>(this);
    m_pHelp = std::make_unique<CButton>(this);
    m_pOutline = std::make_unique<COutLine>(this);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_NRareItem1", 0);
    factory.CreateController(m_pName.get(), ID_NAME, "statictext_NRareItem2", 0);
    factory.CreateController(m_pBlink.get(), ID_BLINK, "imagestatic_NRareItemImage1", 0);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "imagestatic_NRareItemImage2", 0);
    factory.CreateController(m_pWhisper.get(), ID_WHISPER, "button_RareItem1", 0);
    factory.CreateController(m_pHelp.get(), ID_HELP, "button_RareItem2", 0);
    factory.CreateController(m_pOutline.get(), ID_OUTLINE, "outline_NRareItem", 0);
    m_bActionTimer = true;
}

// Types count from 1, so type 10 reads entry 9. Type 9 shares the first kind, and anything outside
// 1 to 12, such as 0 or 13, falls back to it too.
const char* CNRareItemDlg::YoungHorseKind(SI32 horseType) {
    static constexpr const char* kKinds[] = {
        "KIND_HOR01YOUNG", "KIND_HOR02YOUNG", "KIND_HOR03YOUNG", "KIND_HOR04YOUNG",
        "KIND_HOR05YOUNG", "KIND_HOR06YOUNG", "KIND_HOR07YOUNG", "KIND_HOR08YOUNG",
        "KIND_HOR01YOUNG",  // 9
        "KIND_HOR10YOUNG", "KIND_HOR11YOUNG", "KIND_HOR12YOUNG",
    };
    if (horseType < 1 || horseType > 12) return kKinds[0];
    return kKinds[horseType - 1];
}

// Null marks a kind without help. ShowNotice relies on this check before it uses the same kind to
// index kHelpButtonText.
const char* CNRareItemDlg::HelpTopic(SI32 helpKind) {
    return helpKind >= 1 && helpKind <= 3 ? kHelpTopic[helpKind - 1] : nullptr;
}

// Title and text are copied into the dialog's own buffers, cut to their size, and null becomes
// empty. The title is only stored here: each caller decides whether to show it or a fixed one.
void CNRareItemDlg::FillText(const char* title, const char* text) {
    m_uiActionInterval = kFillInterval;
    std::memset(m_szText, 0, sizeof m_szText);
    std::memset(m_szGivenTitle, 0, sizeof m_szGivenTitle);
    platform::CopyText(m_szText, sizeof m_szText, text ? text : "");
    platform::CopyText(m_szGivenTitle, sizeof m_szGivenTitle, title ? title : "");
    if (!m_pText) return;
    m_pText->SetBorder(true);
    m_pText->SetBackground(true);
    m_pText->SetText(m_szText, kFormatWordBreak);
}

// The kept name is the whisper's target. Null or empty clears it, and OnEvent then sends nothing.
void CNRareItemDlg::KeepName(const char* name) {
    std::memset(m_szName, 0, sizeof m_szName);
    if (name && name[0]) platform::CopyText(m_szName, sizeof m_szName, name);
}

void CNRareItemDlg::ShowTitle(const char* title) {
    SetTitle(title ? title : "", kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

void CNRareItemDlg::ShowPicture(const char* file, SI32 frame, SI16 x, SI16 y) {
    if (!m_pPicture) return;
    SetControlFileName(m_pPicture.get(), file ? file : "");
    m_pPicture->m_siImageFrame = static_cast<SI16>(frame);
    m_pPicture->SetPos(x, y);
}

// Returns false and leaves the picture and the remembered file and frame untouched when the item
// has no image.
bool CNRareItemDlg::ShowItemPicture(SI32 unique) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    SI32 file = -1, frame = -1;
    if (!items || !items->GetItemGImgNum(unique, file, frame)) return false;
    m_siImageFile = file;
    m_siImageFrame = frame;
    char path[64];
    // Global image numbers are shifted to the file's own number: 155 - 154 gives ItemImg01.spr,
    // and 164 gives ItemImg10.spr.
    std::snprintf(path, sizeof path, "GImg/ItemImg%02d.spr", static_cast<int>(file - kFirstItemImageFile));
    ShowPicture(path, frame, kItemX, kItemY);
    return true;
}

// False means that no portrait was found for the kind, and the picture stays as it is.
bool CNRareItemDlg::ShowPortrait(SI32 kind) {
    char path[128];
    SI32 frame = 0;
    if (!GetPortraitIcon(kind, path, sizeof path, &frame)) return false;
    ShowPicture(path, frame, kPortraitX, kPortraitY);
    return true;
}

void CNRareItemDlg::ShowNotice(const SI16* itemUnique, const char* name, const char* title, const char* text,
                               SI32 horseType, SI32 kind, SI32 helpKind) {
    if (!m_bCreated) Create();
    m_uiActionInterval = kFillInterval;
    cltCommonLogic* client = ClientLogic();
    // In watch mode the dialog is built but none of its contents are filled in.
    if (client && client->IsWatchMode()) return;
    FillText(title, text);

    KeepName(name);
    if (m_pName) {
        m_pName->SetBackground(true);
        m_pName->SetText(name ? name : "", kFormatCentre);
    }
    const char* own = entrynotices::OwnName(client);
    // Nobody can whisper to themselves. The comparison uses the kept copy, so KeepName must run
    // first; without a known own name the button keeps its state.
    if (own[0] && m_pWhisper) m_pWhisper->Enable(std::strcmp(m_szName, own) != 0);

    const bool hasItem = itemUnique != nullptr;
    const bool hasHorse = horseType != 0;
    const bool hasKind = kind >= 1 && kind <= kMaxPortraitKind;
    // Exactly one source may be given. An item with kind 0 and no horse shows the item, a horse
    // alone its young kind and a kind from 1 to 399 its portrait. A mix, such as an item with kind
    // 5, or nothing at all shows the event picture, and so does kind 400.
    if (hasItem && !hasHorse && kind == 0) {
        if (!ShowItemPicture(*itemUnique)) return;
    } else if (hasHorse && !hasItem && kind == 0) {
        // The horse's kind code is turned into a kind number through its hash; with no client the
        // number is 0.
        ShowPortrait(client ? client->GetUniqueFromHash(YoungHorseKind(horseType)) : 0);
    } else if (hasKind && !hasItem && !hasHorse) {
        ShowPortrait(kind);
    } else {
        ShowPicture(kEventItemFile, 0, kItemX, kItemY);
    }

    m_siHelpKind = helpKind;
    if (m_pHelp) {
        // The button is enabled only for a kind with a topic, which also keeps the index helpKind
        // - 1 within 0 to 2.
        if (HelpTopic(helpKind)) {
            m_pHelp->Enable(true);
            SetButtonText(m_pHelp.get(), GetTxtFromMgr(kHelpButtonText[helpKind - 1]));
        } else {
            m_pHelp->Enable(false);
            SetButtonText(m_pHelp.get(), "    ");
        }
    }
    ShowTitle(m_szGivenTitle);
}

void CNRareItemDlg::ShowItem(const SI16* itemUnique, const char* name, const char* title, const char* text) {
    if (!m_bCreated) Create();
    FillText(title, text);
    // A null item skips the picture and goes on with the name, while an item without an image ends
    // the call here.
    if (itemUnique && !ShowItemPicture(*itemUnique)) return;
    if (m_pName) {
        m_pName->SetBackground(true);
        m_pName->SetText(name ? name : "", kFormatCentre);
    }
    if (m_pHelp) m_pHelp->Show(false);
    ShowTitle(m_szGivenTitle);
    KeepName(name);
}

// The given title is stored but not shown: the title bar gets a text chosen by titleKind.
// Whispering and help are hidden because this form names no player to write to and no topic.
void CNRareItemDlg::ShowMadeItem(const char* title, const char* text, SI16 titleKind, SI32 unique, const char*) {
    if (!m_bCreated) Create();
    FillText(title, text);
    if (m_pWhisper) m_pWhisper->Show(false);

    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    cltItem made{};
    SI16 grade = 0;
    SI32 file = -1, frame = -1;
    // The item is generated from the unique number first, and its image is looked up by the unique
    // of the result. Both checks come before the title is changed, so a failure leaves title and
    // picture alone.
    if (!items || !items->MakeRandItem(unique, &made, 0, 0, &grade)) return;
    if (!items->GetItemGImgNum(made.siUnique, file, frame)) return;

    SI32 titleText = 1623;
    // Kinds 3, 10 and 3006 have titles of their own; any other kind uses text 1623.
    switch (titleKind) {
        case 3: titleText = 8880; break;
        case 10: titleText = 7660; break;
        case 3006: titleText = 9581; break;
        default: break;
    }
    ShowTitle(GetTxtFromMgr(titleText));
    ShowItemPicture(made.siUnique);
    if (m_pName) m_pName->SetBackground(true);
    if (m_pHelp) m_pHelp->Show(false);
}

void CNRareItemDlg::ShowBuff(SI32 village, const char* title, const char* text, SI16 buffType) {
    if (!m_bCreated) Create();
    FillText(title, text);
    if (m_pWhisper) m_pWhisper->Show(false);

    // Types 1 and 10 show the caller's title, the others a fixed one. Types 3 and 11 share frame
    // 31 of the image file from which type 2 takes frame 18; an unlisted type gets an empty file
    // name.
    switch (buffType) {
        case 1:
        case 10:
            ShowTitle(m_szGivenTitle);
            ShowPicture("GIMG\\CHRISTMASBUF.SPR", 1, kItemX, kItemY);
            break;
        case 2:
            ShowTitle(GetTxtFromMgr(kBuffTitle));
            ShowPicture("GIMG\\BufImage.SPR", 18, kItemX, kItemY);
            break;
        case 3:
        case 11:
            ShowTitle(GetTxtFromMgr(kBuffTitle));
            ShowPicture("GIMG\\BufImage.SPR", 31, kItemX, kItemY);
            break;
        default:
            ShowTitle(GetTxtFromMgr(kBuffTitle));
            ShowPicture("", 0, kItemX, kItemY);
            break;
    }
    if (m_pName) {
        m_pName->SetBackground(true);
        cltCommonLogic* client = ClientLogic();
        cltVillageManager* villages = client ? MainManager<cltVillageManager>(client) : nullptr;
        const char* villageName = villages ? villages->GetName(village) : nullptr;
        // An unknown or unnamed village leaves the name box with the text it had.
        if (villageName && villageName[0]) m_pName->SetText(villageName, kFormatCentre);
    }
    if (m_pHelp) m_pHelp->Show(false);
    // Clears a player's name left by an earlier notice in the same dialog, so that no whisper can
    // go to it.
    KeepName(nullptr);
}

void CNRareItemDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control 0 closes the dialog on any event, whereas the buttons react to event 0 alone.
    // Nothing is read from the dialog after it is deleted.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    if (controlId == ID_WHISPER) {
        // Checked again at the press, since the button can be enabled while the kept name is
        // empty.
        if (m_szName[0] && std::strcmp(m_szName, entrynotices::OwnName(client)) != 0)
            EntryHost().SendWhisperToName(m_szName, nullptr);
    } else if (controlId == ID_HELP) {
        if (const char* topic = HelpTopic(m_siHelpKind)) DialogHost().ShowHelp(topic);
    }
}

void CNRareItemDlg::Action() {
    if (m_pBlink) {
        SetControlFileName(m_pBlink.get(), kBlinkFile);
        // The current frame is shown before it flips, so the image alternates between 0 and 1 from
        // one tick to the next.
        m_pBlink->m_siImageFrame = m_siBlink;
    }
    m_siBlink = m_siBlink == 0 ? 1 : 0;
    // The count is raised before the test, so the dialog goes on the tick after kLifeTicks.
    // Deleting comes last, when no member is needed any more.
    if (++m_siTicks > kLifeTicks) DeleteDialog();
}
