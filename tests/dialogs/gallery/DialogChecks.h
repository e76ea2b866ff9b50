#pragma once
// The gallery's checks of one built dialog: the words it shows (a raw control name, a missing-text
// marker, "NULL", an unfilled format, a caption wider than its control, words run together), what it
// draws (the layout it asked for, its controls' pictures, a control a player uses that leaves no
// mark), where it lies (a control outside the dialog or over another, the dialog outside the screen)
// and whether a player can close it.
#include <set>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

class CDialogController;

namespace gallery {

// The checks, by the short names the gallery reports them with.
inline constexpr const char* kCheckName = "name";        // a caption equal to its control's layout name,
                                                         // or one letter on a button
inline constexpr const char* kCheckText = "text";        // a missing-text marker, or a text lookup that missed
inline constexpr const char* kCheckNull = "null";        // "NULL"
inline constexpr const char* kCheckFormat = "format";    // an unfilled % format
inline constexpr const char* kCheckCut = "cut";          // a caption wider than its control
inline constexpr const char* kCheckOutside = "outside";  // a shown control outside its dialog
inline constexpr const char* kCheckScreen = "screen";    // the dialog outside the 800 x 600 screen
inline constexpr const char* kCheckClose = "close";      // neither a close button nor Escape
inline constexpr const char* kCheckBuilt = "built";      // its Create built nothing from the folder
inline constexpr const char* kCheckLayout = "layout";    // a layout file or entry it asked for is missing
inline constexpr const char* kCheckDrawn = "drawn";      // a control's picture is missing, or a control
                                                         // a player uses draws nothing
inline constexpr const char* kCheckJoined = "joined";    // words run together ("SearchPrice", "0money")
inline constexpr const char* kCheckOver = "over";        // a control over another, or a page over one
inline constexpr const char* kCheckTitle = "title";      // a closable window without a title

// A named entry of a layout file, as the gallery matches controls to it.
struct sLayoutName {
    std::string file;
    std::string name;
    SI32 kind = 0;
    SI32 x = 0, y = 0, width = 0, height = 0;
};

// Every entry of every layout file (.ddf) under the folder, a game path relative to the current one.
std::vector<sLayoutName> ReadLayoutNames(const std::string& folder);

struct sFinding {
    std::string check;    // one of the names above
    std::string control;  // the control's layout name (or "control ID"), or "dialog"
    std::string detail;
};

struct sCheckInput {
    const CDialogController* dialog = nullptr;
    const std::vector<sLayoutName>* layouts = nullptr;
    // The screen in the dialog's coordinates.
    SI32 screenLeft = 0, screenTop = 0, screenRight = 800, screenBottom = 600;
    // The keys the text lookups missed while the dialog was built and drawn.
    std::vector<std::string> textMisses;
    // The layout files and entries the dialog asked for that the folder lacks, as "file" or
    // "file entry".
    std::vector<std::string> layoutMisses;
    // The words of the folder's texts, in small letters: a word two of them make is two run together.
    const std::set<std::string>* words = nullptr;
    // The share of the dialog's place its drawing covered (0 to 1): a window that covers little of it
    // (a close mark on nothing) draws nothing a player could use.
    double drawnShare = 1.0;
    // Escape, sent while the dialog had the focus, closed it; whether the close check applies.
    bool escapeCloses = false;
    bool checkClose = true;
    bool checkOutside = true;  // off where the dialog puts controls outside itself on purpose
    bool checkOver = true;     // off where the dialog lays controls over others on purpose
    bool checkTitle = true;    // off where a closable window is built without a title on purpose
    // off where the window draws behind its controls itself or over a picture the screen draws: the
    // share it covers and its controls that draw nothing are not checked (missing pictures still are)
    bool checkMarks = true;
};

std::vector<sFinding> CheckDialog(const sCheckInput& in);

// The words a shown text holds that one of the text checks finds, each check once: "text", "null",
// "format".
std::vector<std::string> TextFaults(const std::string& text);

// The first word of a shown text that is two run together: a small letter before a capital
// ("SearchPrice"), a number run into a word ("0money"), or a word not among `words` that two of them
// make ("Senditem"); empty when there is none.
std::string JoinedWord(const std::string& text, const std::set<std::string>* words);

// The words of a text, in small letters, as JoinedWord looks them up.
void AddWords(const std::string& text, std::set<std::string>& words);

}  // namespace gallery
