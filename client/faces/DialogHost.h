#pragma once
// What every dialog family asks of the client: its dialog table, its sends, the message box, the
// notice and help windows, the screen and the server's clock. The client answers for itself; without
// a client the null face answers: no dialog, nothing built, sent or shown, an 800 x 600 window.
// What only a few families ask is in their own faces beside this one.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "NLib/NDataTypes.h"
#include "common/protocol/SentBodies.h"

class CDialogBase;
class CDialogController;
struct sMsgBox;
namespace platform {
struct SYSTEMTIME;
}

class cltDialogHost {
public:
    virtual ~cltDialogHost() = default;

    // ---- the dialog table ----
    virtual CDialogBase* GetDialog(SI32 index) const = 0;
    virtual void CreateInterface(SI16 index, bool keep) = 0;
    virtual void DestroyInterface(CDialogController* dialog) = 0;
    // A dialog there that lacks the face asked for, reported once per index and face.
    virtual void ReportDialogFaceMismatch(SI32 index, const std::type_info& face) const = 0;
    // Built and shown.
    virtual bool IsDialogShown(SI32 index) const = 0;
    // The dialog's refresh flag, taken.
    virtual bool TakeDialogDirty(SI32 index) = 0;

    // The dialog of the index through its face or as its own class: null when the slot is empty or
    // holds a dialog without the face (reported); the Open forms build an empty slot first.
    template <class Face>
    Face* GetDialogFace(SI32 index) const {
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
    Dialog* GetDialogAs(SI32 index) const {
        return GetDialogFace<Dialog>(index);
    }
    template <class Dialog>
    Dialog* OpenDialogAs(SI16 index) {
        return OpenDialogFace<Dialog>(index);
    }

    // ---- the sends ----
    // One message of the type with the size bytes at data as its body (a record sent cut short, or
    // none with size 0): true when it was queued.
    virtual bool SendBytes(SI32 type, const void* data, size_t size) = 0;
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

    // ---- boxes, notices and help ----
    virtual void PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length) = 0;
    // The notice dialog (16), built when missing, shows the text under the title's text.
    virtual void ShowNotifyText(SI32 titleText, const char* text) = 0;
    // The help window of a topic.
    virtual void ShowHelp(const char* topic) = 0;

    // ---- the screen and the clock ----
    // Start-up's screen mode; 0 without a client.
    virtual SI32 GetScreenMode() const = 0;
    virtual SI32 GetScreenYSize() const = 0;
    virtual bool IsFullScreen() const = 0;
    // The server's time as the client keeps it; without a client *now is left as it is.
    virtual void GetServerTime(platform::SYSTEMTIME* now) const = 0;

    // The neutral answers, while there is no client.
    static cltDialogHost& Null();
};

// The client's, or the null face without one.
cltDialogHost& DialogHost();
