#pragma once
// What the menu bar, the button bar, the GM info window and the exit windows share: the client of
// the process and the player's character, the click sound, the item-mall step with its closed-mall
// notice, and the signed item-mall link of the Taiwanese edition. Web pages open only at http and
// https addresses; the link's salt never leaves the link's hash.
#include <string>

#include "NLib/NDataTypes.h"

class cltCharClient;
class cltCommonLogic;
class cltPersonInfo;

namespace menuwindows {

constexpr SI32 kMallPageWidth = 970;
constexpr SI32 kMallPageHeight = 756;

// The player's own character (id 1) and its record, or null.
cltCharClient* OwnChar(cltCommonLogic* client);
cltPersonInfo* OwnPerson(cltCommonLogic* client);

// "SOUND_EFFECT_MENU_CLICK", without a position.
void PlayMenuClick(cltCommonLogic& client);

// The link in the client's web-page window (970 x 756); false, and nothing opened, for an empty link.
bool OpenMallPage(const std::string& link);

// The notify window (16) with the title "ItemMall" and text 962 filled with the world's name; nothing
// without a client.
void ShowClosedMallNotice();

// The item-mall step: with the mall closed the notice; with switch 34 off the item mall (207);
// with it on, in the Taiwanese edition only, the signed link of the address; nothing without a client.
void RunItemMallStep(const std::string& address);
// The same with the client's billing address.
void RunItemMallStep();

}  // namespace menuwindows
