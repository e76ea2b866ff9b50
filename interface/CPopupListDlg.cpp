/*
 * Lays out a strip of texts between two paging buttons and keeps a bounded copy of the text it is
 * given. SetText stores that copy and its length, while clicks arrive through StaticCallback and
 * move the page number in OnEvent. Both paths write to the strip through ShowPlaceholders, which
 * puts the same string in all the texts.
 */
#include "interface/CPopupListDlg.h"

#include <cstring>

#include "interface/CButton.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr char kFrameSprite[] = "NInterface/Interface/Interface_306x30_00_000.spr";
constexpr char kButtonSprite[] = "NInterface/Button/BUTTON_13x22_00_000.SPR";
constexpr SI32 kCharsPerPage = 8;
constexpr UI32 kPlaceholderFormat = 16;

}  // namespace

CPopupListDlg::CPopupListDlg() = default;

CPopupListDlg::~CPopupListDlg() {
    for (auto& text : m_pText) text.reset();
    m_pBackButton.reset();
    m_pForwardButton.reset();
}

void CPopupListDlg::Create() {
    // Running on would replace the controls already held and so delete them.
    if (m_bCreated) return;
    CreateDialog(kPopupListDialogId, DIALOG_KIND_TOP, nullptr, &StaticCallback, "", kFrameSprite, 0, false, 1, 306,
                 100, 306, 30, false, false, false, 1);
    // each text as wide as the step between them, so the strip holds all nine
    for (SI32 i = 0; i < kPopupListTexts; ++i) {
        m_pText[i] = std::make_unique<CStaticText>(this);
        // Text i gets id 7 + i and starts at x 30 + 30 * i: the last, i = 8, has id 15 and covers
        // x 270 to 300.
        m_pText[i]->Create(static_cast<SI16>(ID_FIRST_TEXT + i), "", "", 0, false, 1, static_cast<SI16>(30 + 30 * i),
                           10, 30, 20, 30, 20);
    }
    // the back button shares id 15 with the ninth text, which sends no clicks
    m_pBackButton = std::make_unique<CButton>(this);
    m_pBackButton->Create(ID_PAGE_BACK, "", kButtonSprite, 0, false, 1, 5, 3, 13, 22, 13, 22);
    m_pForwardButton = std::make_unique<CButton>(this);
    m_pForwardButton->Create(ID_PAGE_FORWARD, "", kButtonSprite, 4, false, 1, 290, 3, 13, 22, 13, 22);
}

void CPopupListDlg::SetText(const char* text) {
    // Null is stored as an empty text. The length is measured on the copy, so it matches what was
    // kept even when a longer text was cut.
    platform::CopyText(m_szText, sizeof m_szText, text ? text : "");
    m_siTextLength = static_cast<SI32>(std::strlen(m_szText));
    ShowPlaceholders("a");
}

void CPopupListDlg::ShowPlaceholders(const char* placeholder) {
    // The null test lets SetText run before Create has made the texts.
    for (auto& text : m_pText)
        if (text) text->SetText(placeholder, kPlaceholderFormat);
}

void CPopupListDlg::StaticCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* popup = dynamic_cast<CPopupListDlg*>(dialog)) popup->OnEvent(event, controlId);
}

void CPopupListDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_PAGE_FORWARD) {
        ++m_siPage;
        if (m_siPage >= 0) ShowPlaceholders("b");
    } else if (controlId == ID_PAGE_BACK) {
        --m_siPage;
        if (m_siTextLength >= kCharsPerPage * m_siPage) ShowPlaceholders("b");
    }
}
