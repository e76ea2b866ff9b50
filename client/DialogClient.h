#pragma once
// What a dialog asks of the client object, and nothing more: the object itself, its send, its
// dialog table and message box. A dialog that needs more of the client includes
// client/cltClient.h. The dialog-index names are the
// families' (common/records/DialogIndex<Family>.h), the main object's managers NLib's
// MainManager<T>() (NLib/Managers.h), neither of which rebuilds with the client object's header.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NDataTypes.h"
#include "common/protocol/SentBodies.h"

class CDialogBase;
class CDialogController;
class cltClient;
struct sMsgBox;

// The main object as the client's: set when the client is made, cleared when it goes; null while
// there is none or the main object is another program's.
cltClient* ClientObject();
// The same object as the game logic it derives from (its texts, sounds, switches and clock), so a
// dialog reads them without the client's header; null when ClientObject() is.
cltCommonLogic* ClientLogic();

// The client's dialog table (cltClient's members of the same names); without a client there is no
// dialog, nothing is built and no box shown.
CDialogBase* GetDialog(SI32 index);
void CreateInterface(SI16 index, bool keep);
void DestroyInterface(CDialogController* dialog);
void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length);
// A dialog there that lacks the face asked for, reported once per index and face.
void ReportDialogFaceMismatch(SI32 index, const std::type_info& face);

// The dialog of the index through its face or as its own class: null when the slot is empty or
// holds a dialog without it (reported); the Open forms build an empty slot first.
template <class Face>
Face* GetDialogFace(SI32 index) {
    CDialogBase* dialog = GetDialog(index);
    if (!dialog) return nullptr;
    if (Face* face = dynamic_cast<Face*>(dialog)) return face;
    ReportDialogFaceMismatch(index, typeid(Face));
    return nullptr;
}
template <class Face>
Face* OpenDialogFace(SI16 index) {
    if (!GetDialog(index)) CreateInterface(index, false);
    return GetDialogFace<Face>(index);
}
template <class Dialog>
Dialog* GetDialogAs(SI32 index) {
    return GetDialogFace<Dialog>(index);
}
template <class Dialog>
Dialog* OpenDialogAs(SI16 index) {
    return OpenDialogFace<Dialog>(index);
}

// One message of the type with the size bytes at data as its body (a record sent cut short, or none
// with size 0) through the client's send: true when it was queued; false, and nothing sent,
// without a client.
bool SendBytes(SI32 type, const void* data, size_t size);

// One message of the type whose body is the record's bytes.
template <class Body>
bool SendBody(SI32 type, const Body& body) {
    static_assert(std::is_trivially_copyable_v<Body> && !std::is_pointer_v<Body>, "a message body is copied as bytes");
    return SendBytes(type, &body, sizeof body);
}
// A request whose type is known when compiled: the pair (type, size) is kept for the table that
// holds the client's requests against the server's request rows.
template <UI16 Type, class Body>
bool SendRequest(const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body), eSentKind::kRequest>::kKept;
    return SendBody(Type, body);
}
// The same without a body; the pair (type, 0) is kept.
template <UI16 Type>
bool SendEmptyRequest() {
    (void)sSentBodySite<Type, 0, eSentKind::kRequest>::kKept;
    return SendBytes(Type, nullptr, 0);
}
