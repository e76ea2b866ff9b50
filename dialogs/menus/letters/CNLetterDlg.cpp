/*
 * Keeps a queue of letters and shows one at a time, with a numbered title and buttons to page to
 * its neighbours. AddLetter stores a letter and passes its position to ShowLetter, which both
 * paging buttons use as well. SetMinimised folds the same dialog into a small icon and back,
 * hiding or showing its controls instead of rebuilding them. The title is kept apart from the
 * dialog, so it can be put back when the window unfolds.
 */
#include "dialogs/menus/letters/CNLetterDlg.h"

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/requests/cltPrivateChatManager.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NLetter.ddf";
constexpr const char* kDialogEntry = "dialog_NLetter";
constexpr const char* kFrameSprite = "ninterface/interface/interface_20x20_00_109.spr";
constexpr UI32 kActionInterval = 200;
constexpr SI32 kEventClick = 0;
constexpr UI32 kTextFormat = 16;
constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
constexpr SI32 kSwitchHelpButton = 23;
constexpr SI16 kIconStep = 45;
constexpr SI16 kIconOffset = 5;

// The place another window's icon holds; a window that does not exist holds none.
SI16 PlaceOfDialog(SI16 index) {
    // The cast is null both for a missing dialog and for one that does not hold an icon place. The
    // 0 returned then matches no real place, since those start at 1.
    auto* holder = dynamic_cast<const cltMinimisedPlaceFace*>(DialogHost().GetDialog(index));
    return holder ? holder->GetMinimisedPlace() : 0;
}

}  // namespace

CNLetterDlg::CNLetterDlg(SI16 index) : m_siIndex(index) {}

CNLetterDlg::~CNLetterDlg() {
    // Reverse of the order of creation in Create, while the dialog is still whole.
    m_pRestore.reset();
    m_pMinimise.reset();
    m_pNewer.reset();
    m_pOlder.reset();
    m_pText.reset();
}

void CNLetterDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNLetterDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNLetterDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, m_siIndex, kDialogEntry, &Callback, true)) return;
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    m_pText = std::make_unique<CStaticText>(this);
    m_pOlder = std::make_unique<CButton>(this);
    m_pNewer = std::make_unique<CButton>(this);
    m_pMinimise = std::make_unique<CButton>(this);
    m_pRestore = std::make_unique<CButton>(this);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_NLetter", 0);
    factory.CreateController(m_pOlder.get(), ID_OLDER, "button_NLetter1", 0);
    factory.CreateController(m_pNewer.get(), ID_NEWER, "button_NLetter2", 0);
    factory.CreateController(m_pMinimise.get(), ID_MINIMISE, "button_minimize", 0);
    factory.CreateController(m_pRestore.get(), ID_RESTORE, "button_pimageminimized", 0);
    m_pText->m_uiTextFormat = kTextFormat;
    // Create leaves the minimise button hidden; ShowMinimiseButton has to be called after it for
    // the window that may fold.
    m_pMinimise->Show(false);
    m_pRestore->Show(false);
    m_bMinimised = false;
    m_siMinimisedPlace = 0;
}

void CNLetterDlg::ShowMinimiseButton(bool show) {
    if (m_pMinimise) m_pMinimise->Show(show);
}

void CNLetterDlg::AddLetter(const char* text, SI32 titleText) {
    // Unfolding comes before the store, so a minimised window opens even when the queue refuses
    // the text. It also lets ShowLetter set the title, which it skips while minimised.
    SetMinimised(false);
    if (!m_clLetters.Push(text, titleText)) return;
    ShowLetter(m_clLetters.GetCount() - 1);
}

void CNLetterDlg::ShowLetter(SI32 position) {
    sLetterRecord letter;
    // A position the queue cannot read leaves the shown letter, its title and the buttons
    // unchanged.
    if (!m_clLetters.Read(position, &letter)) return;
    m_siCurrent = position;
    const SI32 count = m_clLetters.GetCount();
    const char* format = GetTxtFromMgr(letter.siValue != 0 ? letter.siValue : kDefaultTitleText);
    // Positions count from 0 and the title from 1: position 0 of 3 letters is formatted with 1 and
    // 3.
    if (!format || !FormatDataText(m_szKeptTitle, sizeof m_szKeptTitle, format, {position + 1, count})) m_szKeptTitle[0] = '\0';
    if (!m_bMinimised) SetTitle(m_szKeptTitle, kTitleColor, kDialogTitleFontHeight, 0, 0);
    // Ends the text inside its array even if the stored letter fills it.
    letter.szText[sizeof letter.szText - 1] = '\0';
    if (m_pText) m_pText->SetText(letter.szText, kTextFormat);
    // With a single letter both paging buttons are off, as position 0 is also the last one.
    if (m_pOlder) m_pOlder->Enable(position > 0);
    if (m_pNewer) m_pNewer->Enable(position < count - 1);
}

void CNLetterDlg::OnControl(SI32 event, SI32 controlId) {
    if (event != kEventClick) return;
    switch (controlId) {
    case 0: DeleteDialog(); return;
    case ID_OLDER:
        if (m_siCurrent > 0) ShowLetter(m_siCurrent - 1);
        return;
    case ID_NEWER:
        // The lower bound matters before the first letter, when the current position is -1.
        if (m_siCurrent >= 0 && m_siCurrent < m_clLetters.GetCount() - 1) ShowLetter(m_siCurrent + 1);
        return;
    case ID_MINIMISE: SetMinimised(true); return;
    case ID_RESTORE: SetMinimised(false); return;
    default: return;
    }
}

SI16 CNLetterDlg::FreeIconPlace() const {
    cltCommonLogic* client = ClientLogic();
    SI16 taken[3] = {};
    if (client) {
        taken[0] = PlaceOfDialog(DLG_PARTY);
        taken[1] = MenusHost().GetPrivateChatIconPlace();
        if (client->IsCountrySwitch(kSwitchHelpButton)) taken[2] = PlaceOfDialog(DLG_HELPBUTTON);
    }
    // With the party icon at 1, the chat icon at 2 and no help icon, the result is 3. At most
    // three of the four places are taken, so the loop finds one.
    for (SI16 place = 1; place <= kIconPlaces; ++place)
        if (place != taken[0] && place != taken[1] && place != taken[2]) return place;
    return 0;
}

void CNLetterDlg::SetMinimised(bool on) {
    if (on == m_bMinimised || !m_bCreated) return;
    const bool show = !on;
    if (on) {
        // The place is found before anything changes, so a refusal leaves the full window as it
        // was.
        const SI16 place = FreeIconPlace();
        if (place == 0) return;
        // The position is saved before the rectangle becomes the icon's; restoring reads it back.
        m_siSavedX = m_siX;
        m_siSavedY = m_siY;
        cltCommonLogic* client = ClientLogic();
        const SI32 right = client ? client->GetScreenXSize() : 0;
        // On a screen 1024 wide, place 1 starts at 1024 - 45 + 5 = 984 and place 2 at 939, so
        // higher places lie further left.
        SetRect(static_cast<SI16>(right - kIconStep * place + kIconOffset), kIconY, kIconSize, kIconSize);
        SetTitle("", kTitleColor, kDialogTitleFontHeight, 0, 0);
        m_siMinimisedPlace = place;
    } else {
        SetRect(m_siSavedX, m_siSavedY, kWidth, kHeight);
        SetFrameSprite(kFrameSprite);
        m_siMinimisedPlace = 0;
    }
    m_bMinimised = on;
    // The restore button is the only control shown in the folded state, so it is set opposite to
    // these.
    for (CButton* button : {m_pOlder.get(), m_pNewer.get(), m_pMinimise.get(), GetCloseButton()})
        if (button) button->Show(show);
    if (m_pText) m_pText->Show(show);
    if (m_pRestore) m_pRestore->Show(on);
    if (show) SetTitle(m_szKeptTitle, kTitleColor, kDialogTitleFontHeight, 0, 0);
}
