#pragma once
// CNRareItemDlg (46): the announcement of something notable made, found or received somewhere in the
// world. The message handlers fill it; it blinks its eye-catcher and goes 201 ticks after it was
// built, whatever was filled in since.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class COutLine;
class CStaticText;

class CNRareItemDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_RAREITEM;
    static constexpr SI32 kTextSize = 2048;
    static constexpr SI32 kTitleSize = 64;
    static constexpr SI32 kNameSize = 20;
    static constexpr SI32 kLifeTicks = 200;  // deleted on the tick after this many
    enum : SI16 {
        ID_TEXT = 1098,
        ID_NAME = 1099,
        ID_BLINK = 1100,
        ID_PICTURE = 1101,
        ID_WHISPER = 1102,
        ID_HELP = 1103,
        ID_OUTLINE = 1104,
    };

    CNRareItemDlg();
    ~CNRareItemDlg() override;

    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // The fills. The item is given by its unique's address (null for none); a name keeps its first 19
    // characters as the whisper target.
    void ShowNotice(const SI16* itemUnique, const char* name, const char* title, const char* text, SI32 horseType,
                    SI32 kind, SI32 helpKind);
    void ShowItem(const SI16* itemUnique, const char* name, const char* title, const char* text);
    void ShowMadeItem(const char* title, const char* text, SI16 titleKind, SI32 unique, const char* name);
    void ShowBuff(SI32 village, const char* title, const char* text, SI16 buffType);

    // The young horse kind's name of a horse type.
    static const char* YoungHorseKind(SI32 horseType);
    // The help topic of a help kind; null for none.
    static const char* HelpTopic(SI32 helpKind);

    const char* GetText() const { return m_szText; }
    const char* GetNoticeTitle() const { return m_szGivenTitle; }
    const char* GetPersonName() const { return m_szName; }
    SI32 GetHelpKind() const { return m_siHelpKind; }
    SI16 GetTicks() const { return m_siTicks; }
    CStaticText* GetTextBox() const { return m_pText.get(); }
    CStaticText* GetNameBox() const { return m_pName.get(); }
    CImageStatic* GetBlink() const { return m_pBlink.get(); }
    CImageStatic* GetPicture() const { return m_pPicture.get(); }
    CButton* GetWhisperButton() const { return m_pWhisper.get(); }
    CButton* GetHelpButton() const { return m_pHelp.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The interval, the text and title buffers and the text box, common to every fill.
    void FillText(const char* title, const char* text);
    void KeepName(const char* name);
    void ShowTitle(const char* title);
    // The item's picture at the item place; false when the item has none (nothing changes then).
    bool ShowItemPicture(SI32 unique);
    void ShowPicture(const char* file, SI32 frame, SI16 x, SI16 y);
    bool ShowPortrait(SI32 kind);

    char m_szText[kTextSize] = {};
    char m_szGivenTitle[kTitleSize] = {};
    char m_szName[kNameSize] = {};
    SI32 m_siHelpKind = 0;
    SI16 m_siBlink = 0;
    SI32 m_siImageFile = 0;
    SI32 m_siImageFrame = 0;
    SI16 m_siTicks = 0;
    std::unique_ptr<CStaticText> m_pText;
    std::unique_ptr<CStaticText> m_pName;
    std::unique_ptr<CImageStatic> m_pBlink;
    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CButton> m_pWhisper;
    std::unique_ptr<CButton> m_pHelp;
    std::unique_ptr<COutLine> m_pOutline;
};
