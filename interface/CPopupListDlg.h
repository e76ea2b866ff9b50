#pragma once
// A small paged strip (dialog 11): nine texts between a back and a forward button. What the texts
// are to show is not settled; they show placeholders, "a" after SetText and "b" after paging.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

constexpr SI16 kPopupListDialogId = 11;
constexpr SI32 kPopupListTexts = 9;

class CPopupListDlg : public CDialogBase {
public:
    enum : SI16 {
        ID_FIRST_TEXT = 7,  // texts 7 to 15
        ID_PAGE_BACK = 15,
        ID_PAGE_FORWARD = 16,
    };

    CPopupListDlg();
    ~CPopupListDlg() override;

    void Create() override;
    // Keeps the text (255 bytes at most) and its length; every text shows "a".
    void SetText(const char* text);

    static void StaticCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI32 GetPage() const { return m_siPage; }
    SI32 GetTextLength() const { return m_siTextLength; }
    const char* GetKeptText() const { return m_szText; }
    CStaticText* GetText(SI32 i) const { return i >= 0 && i < kPopupListTexts ? m_pText[i].get() : nullptr; }
    CButton* GetBackButton() const { return m_pBackButton.get(); }
    CButton* GetForwardButton() const { return m_pForwardButton.get(); }

private:
    void OnEvent(SI32 event, SI32 controlId);
    void ShowPlaceholders(const char* placeholder);

    std::unique_ptr<CStaticText> m_pText[kPopupListTexts];
    std::unique_ptr<CButton> m_pBackButton;
    std::unique_ptr<CButton> m_pForwardButton;
    char m_szText[256] = {};
    SI32 m_siPage = 0;
    SI32 m_siTextLength = 0;
};
