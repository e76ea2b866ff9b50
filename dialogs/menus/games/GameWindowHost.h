#pragma once
// The mini-game windows' side of what a game asks for: the client's send, sounds and images, the
// player's items, and the window itself.
#include "dialogs/menus/games/MiniGame.h"

class CDialogBase;
class CButton;

class cltGameWindowHost : public cltMiniGameHost {
public:
    explicit cltGameWindowHost(CDialogBase& window) : m_window(window) {}
    void SendGameMsg(cltMsg& msg) override;
    void PlayGameSound(const char* name) override;
    void CloseHost() override;
    SI32 ItemCount(SI32 unique) override;
    void EnableSpinButton(bool on) override;
    const CSprFile* GlobalImage(SI32 index) override;

    CButton* pclSpinButton = nullptr;

private:
    CDialogBase& m_window;
};
