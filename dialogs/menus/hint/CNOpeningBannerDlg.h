#pragma once
// CNOpeningBannerDlg (244): at the server-selection step, one of up to five pictures of
// Data/OpeningBanner.txt with a row of numbered buttons; a click on the picture opens its web page.
// Without a banner the window never shows. Addresses open only as http or https web pages.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;

class CNOpeningBannerDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_OPENINGBANNER;
    enum : SI16 { ID_PICTURE = 521, ID_FIRST_BUTTON = 522, ID_EXIT = 527 };
    static constexpr SI32 kMaxBanners = 5;
    static constexpr UI32 kActionMs = 200;
    static constexpr SI16 kButtonsRight = 690, kButtonSize = 30, kButtonsY = 520;
    struct sBanner {
        char szAddress[256];
        char szPicture[260];
    };

    CNOpeningBannerDlg();
    ~CNOpeningBannerDlg() override;

    void Create() override;
    void Action() override;
    void OnControl(SI32 event, SI32 controlId);
    // Reads the table; false (and the error box unless in program mode 1) when it cannot be read.
    bool LoadBanners();
    void ShowBanner(SI32 index);

    SI32 GetCount() const { return m_siCount; }
    SI32 GetCurrent() const { return m_siCurrent; }
    const sBanner& GetBanner(SI32 i) const { return m_banners[i]; }
    CButton* GetButton(SI32 i) const { return m_pButtons[i].get(); }
    CImageStatic* GetPicture() const { return m_pPicture.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    sBanner m_banners[kMaxBanners] = {};
    SI32 m_siCount = 0;
    SI32 m_siCurrent = -1;
    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CButton> m_pExit;
    std::unique_ptr<CButton> m_pButtons[kMaxBanners];
};

// CNDownloadAddonDlg (241): explains an optional add-on (text 6235) and opens its download page, an
// edition setting that is empty by default (then nothing opens).
class CEditBox;

class CNDownloadAddonDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_DOWNLOADADDON;
    enum : SI16 { ID_EXPLAIN = 498, ID_DOWNLOAD = 499 };

    CNDownloadAddonDlg();
    ~CNDownloadAddonDlg() override;

    void Create() override;
    void OnControl(SI32 event, SI32 controlId);
    // The edition's download page; empty: the button opens nothing.
    static std::string& DownloadPage();

    CEditBox* GetExplain() const { return m_pExplain.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CButton> m_pDownload;
};
