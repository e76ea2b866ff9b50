#pragma once
// What the guild house's pages share: the player's person record, the requests sent through the
// player's character, the notices and the question boxes, which the guild house window owns and
// answers.
#include <cstddef>

#include "NLib/NDataTypes.h"

class CNStrTabDlg;
class cltPersonInfo;

namespace guildhouse {

// The player's person record; null without the player's character.
cltPersonInfo* OwnPerson();
// Sends a body through the player's character.
void SendOwn(UI16 type, const void* body, UI32 size);
// The notify window (16) with a title and a text, both by number.
void Notify(SI32 title, SI32 text);
// The same with the text's format filled with one value.
void NotifyValue(SI32 title, SI32 text, SI32 value);
// A yes/no box of the page's window: title by number, the text as given, the message number and
// its data.
void AskWindow(const CNStrTabDlg& page, SI32 title, const char* text, SI16 msgNumber, const void* data, SI32 size);
// A name of a fixed field, bounded and terminated, into out (of size bytes).
void CopyName(char* out, size_t size, const char* field, size_t fieldSize);

}  // namespace guildhouse
