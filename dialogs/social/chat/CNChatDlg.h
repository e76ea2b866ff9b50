#pragma once
// The main chat window (195): the input line with its history, seven channel tabs, the size button
// and the chat view above. An entered line becomes a queued chat action that the in-game step sends,
// one a pass; input never sends by itself. The megaphone asks first. Main thread only.
#include <deque>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexSocial.h"
#include "client/requests/DialogActionPump.h"
#include "interface/CChatEdit.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CTabButton;

enum : UI16 {
    CHATLINE_KIND_NORMAL = 12500,
    CHATLINE_KIND_VILLAGE = 12505,
    CHATLINE_KIND_PARTY = 12510,
    CHATLINE_KIND_NOTICE = 12515,
    CHATLINE_KIND_GUILD = 12540,
};

class CNChatDlg : public CDialogBase, public cltChatFace {
public:
    static constexpr SI16 kIndex = DLG_CHAT;
    static constexpr SI32 kTabs = 7;
    static constexpr size_t kHistoryMax = 101;
    enum : SI16 {
        ID_INPUT = 66,
        ID_SIZE = 67,
        ID_EMOTICON = 68,
        ID_LANGUAGE = 69,
        ID_TAB0 = 70,
        ID_VIEW = 71,
        ID_CHATOPTION = 392,
    };

    CNChatDlg();
    ~CNChatDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // ---- cltChatFace ----
    bool PopRequest(sChatAction* out) override;
    bool IsInputFocused() const override;
    void NextTab() override;
    void PrevTab() override;
    void FocusInput() override;
    void ConfirmMegaphone(SI32 mode, SI32 value, const char* text) override;

    void SelectTab(SI32 tab);
    UI16 GetTab() const override { return m_uiTab; }
    void SetSize(UI16 mode);
    UI16 GetSizeMode() const { return m_uiSizeMode; }
    void SendInput();
    void AddHistory(const char* text);
    void HistoryBack();
    void HistoryForward();
    SI32 QueueRequest(SI16 code, const char* text);
    size_t GetQueuedCount() const { return m_Queue.size(); }
    size_t GetHistoryCount() const { return m_History.size(); }
    SI16 GetRepeatCount() const { return m_siRepeat; }

    // The lines from the server; names of 30 bytes or more, texts of 100 or more and missing ones
    // add nothing. A chat line of a kind (0 normal, 1 village, 2 guild, 3 party, other a coloured
    // normal line).
    void AddChat(const char* name, const char* text, bool gm, SI32 kind);
    // A notice line with its sender's name (message 112 with its chat-window flag).
    void AddNotice(const char* name, const char* text);
    // A got or made item's line: its name, the count and the price shown with it (0: none).
    void AddMakeItemNotice(const char* itemName, SI16 count, SI64 price);
    // A guild (kind 1) or village (2) member's level or skill level reached (message 7222).
    void AddLevelNotice(const char* name, SI32 level, SI32 skillLevel, SI32 skill, UI16 kind);
    bool IsLineKindShown(UI16 lineKind) const;
    bool IsNoticeKindShown(UI16 kind) const;

    CChatEdit* GetView() const { return m_pView.get(); }
    CEditBox* GetInput() const { return m_pInput.get(); }
    CButton* GetSizeButton() const { return m_pSizeButton.get(); }
    CTabButton* GetTabButton(SI32 tab) const { return tab >= 0 && tab < kTabs ? m_pTab[tab].get() : nullptr; }
    bool IsTab6Shown() const { return m_bTab6Shown; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void EnterLine();
    void EnableTab(SI32 tab);
    // The tab is disabled and a click on tab 0 sent, as the window's own click.
    void DropTab(SI32 tab);
    void TabClicked(SI32 tab);
    void MoveTabs(SI32 step, SI32 left);
    void AddViewLine(sChatEditData& line);

    std::unique_ptr<CChatEdit> m_pView;
    std::unique_ptr<CEditBox> m_pInput;
    std::unique_ptr<CButton> m_pSizeButton;
    std::unique_ptr<CButton> m_pEmoticonButton;
    std::unique_ptr<CButton> m_pLanguage;
    std::unique_ptr<CButton> m_pChatOption;
    std::unique_ptr<CTabButton> m_pTab[kTabs];
    UI16 m_uiTab = 0;
    bool m_bTab6Shown = false;
    bool m_bSelfClick = false;
    char m_szInput[100] = {};
    std::deque<sChatAction> m_Queue;
    std::deque<std::string> m_History;
    size_t m_uiCursor = 0;
    UI16 m_uiSizeMode = 1;
    SI16 m_siRepeat = 0;
    bool m_bBuilt = false;
};
