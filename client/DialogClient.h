#pragma once
// The client object as the dialogs reach it, and what needs no client object. What a dialog asks of
// the client goes through the faces of client/faces/ (the common one and its family's); this header
// keeps the object itself, as the client and as the game logic and client core it derives from, the
// dialog table of a given client, which the client's own header and the tests' handle build on, and
// the client's constants. The dialog-index names are the families' (common/records/
// DialogIndex<Family>.h), the main object's managers NLib's MainManager<T>() (NLib/Managers.h).
#include <cstddef>
#include <typeinfo>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NDataTypes.h"
#include "client/GameStates.h"
#include "common/services/ClientCore.h"

class CDialogBase;
class cltClient;
class cltClientCore;

// The main object as the client's: set when the client is made, cleared when it goes; null while
// there is none or the main object is another program's.
cltClient* ClientObject();
// The same object as the game logic it derives from (its texts, sounds, switches and clock), so a
// dialog reads them without the client's header; null when ClientObject() is.
cltCommonLogic* ClientLogic();
// The same object as the client core the shared layers and the toolkit ask (keys, cursor, screen
// size and mode, texts, item days, area names, quitting); null when ClientObject() is.
cltClientCore* ClientCore();

// The dialog table of a given client (null: none): no dialog, nothing built.
CDialogBase* GetDialog(const cltClient* client, SI32 index);
void CreateInterface(cltClient* client, SI16 index, bool keep);
// A dialog there that lacks the face asked for, reported once per index and face by the client.
void ReportDialogFaceMismatch(const cltClient* client, SI32 index, const std::type_info& face);

// The dialog of the client's index through its face or as its own class: null without a client,
// when the slot is empty or when it holds a dialog without the face (reported); the Open form builds
// an empty slot first. cltClient's members and the tests' client handle come here.
template <class Face>
Face* DialogFaceOf(const cltClient* client, SI32 index) {
    CDialogBase* dialog = GetDialog(client, index);
    if (!dialog) return nullptr;
    if (Face* face = dynamic_cast<Face*>(dialog)) return face;
    ReportDialogFaceMismatch(client, index, typeid(Face));
    return nullptr;
}
template <class Face>
Face* OpenDialogFaceOf(cltClient* client, SI16 index) {
    if (!GetDialog(client, index)) CreateInterface(client, index, false);
    return DialogFaceOf<Face>(client, index);
}

// The back buffer's margin around the visible area (cltClient::kViewMarginX, kViewMarginY).
inline constexpr SI32 kClientViewMarginX = 80;
inline constexpr SI32 kClientViewMarginY = 40;
// The text colour of an amount of money and the fame level names (cltClient's static
// GetColorByMoney and GetFameLevelName), which need no client object.
UI32 ClientColorByMoney(SI64 amount);
bool FameLevelName(SI32 level, char* name, size_t size);
// Config/language.dat as the client reads it (cltClient::ReadLanguage), which needs no client object.
SI32 ReadClientLanguage();

// The sizes of the client's texts the faces hand out: the account as typed and spelt by the front
// server, the item-mall charge password, the chosen world's name, and the older foreign merchant's
// type codes (rows of 64 bytes).
inline constexpr size_t kClientAccountSize = 20;
inline constexpr size_t kClientWorldNameSize = 22;
inline constexpr SI32 kClientForeignMerchantTypeRows = 42;
inline constexpr size_t kClientForeignMerchantTypeSize = 64;
