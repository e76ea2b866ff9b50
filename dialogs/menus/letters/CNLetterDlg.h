#pragma once
// The letter window: the letters and notices the server sends, paged from the oldest to the newest.
// Two instances: 97 with a minimise button, which folds the window into one of the four icon places
// at the right edge, and 160 without it. The letters go with the window.
#include <memory>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexMenus.h"
#include "client/requests/RecordQueues.h"
#include "interface/CDialogController.h"

class CButton;
class CStaticText;

class CNLetterDlg : public CDialogBase, public cltMinimisedPlaceFace {
public:
    static constexpr SI16 kIndex = DLG_LETTER0;
    static constexpr SI16 kSecondIndex = DLG_LETTER1;
    enum : SI16 { ID_TEXT = 1181, ID_OLDER = 1182, ID_NEWER = 1183, ID_MINIMISE = 1185, ID_RESTORE = 1186 };
    static constexpr SI32 kDefaultTitleText = 2313;
    static constexpr SI16 kIconPlaces = 4;
    static constexpr SI16 kIconSize = 34;
    static constexpr SI16 kIconY = 215;
    static constexpr SI16 kWidth = 320;
    static constexpr SI16 kHeight = 100;

    explicit CNLetterDlg(SI16 index = kIndex);
    ~CNLetterDlg() override;

    // From its layout once; both minimise buttons hidden.
    void Create() override;
    // Restores a minimised window, stores the letter (the title text number 0 stands for the default
    // title) and shows it as the newest; an empty text stores nothing.
    void AddLetter(const char* text, SI32 titleText);
    // Nothing when the state does not change.
    void SetMinimised(bool on);
    void ShowMinimiseButton(bool show);
    SI16 GetMinimisedPlace() const override { return m_siMinimisedPlace; }

    bool IsMinimised() const { return m_bMinimised; }
    SI32 GetLetterCount() const { return m_clLetters.GetCount(); }
    // The shown letter's position, 1 the oldest; 0 without letters.
    SI32 GetCurrentPosition() const { return m_siCurrent + 1; }
    const char* GetKeptTitle() const { return m_szKeptTitle; }
    CStaticText* Text() const { return m_pText.get(); }
    CButton* OlderButton() const { return m_pOlder.get(); }
    CButton* NewerButton() const { return m_pNewer.get(); }
    CButton* MinimiseButton() const { return m_pMinimise.get(); }
    CButton* RestoreButton() const { return m_pRestore.get(); }

    void OnControl(SI32 event, SI32 controlId);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The letter at the position becomes the shown one, with its title and the paging buttons.
    void ShowLetter(SI32 position);
    // The first icon place that the party window, the whisper windows and (country switch 23) the
    // help button do not hold; 0 when none is free.
    SI16 FreeIconPlace() const;

    SI16 m_siIndex;
    CLetterQueue m_clLetters;
    SI32 m_siCurrent = -1;
    bool m_bMinimised = false;
    SI16 m_siMinimisedPlace = 0;
    SI16 m_siSavedX = 0;
    SI16 m_siSavedY = 0;
    char m_szKeptTitle[256] = {};
    std::unique_ptr<CStaticText> m_pText;
    std::unique_ptr<CButton> m_pOlder;
    std::unique_ptr<CButton> m_pNewer;
    std::unique_ptr<CButton> m_pMinimise;
    std::unique_ptr<CButton> m_pRestore;
};
