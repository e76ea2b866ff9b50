/*
 * Turns a letter's raw record into the text a player reads. GetText empties the output, refuses
 * the kinds HasText rules out (logging each such kind once), then Build finds the kind's row by
 * binary search and runs its function. That function reads numbers and texts at fixed byte offsets
 * through LetterReader and gathers the result in LetterText, which fills templates from the text
 * manager. GetText copies the gathered text out last, cut to the caller's size. A row that returns
 * true with nothing gathered still counts as success, so a caller can get true and an empty
 * string.
 */
#include "common/systems/cltLetterUnit.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DateMoney.h"
#include "common/records/FixedText.h"
#include "common/records/cltItem.h"
#include "common/records/cltItemLookup.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/ClientCore.h"
#include "common/systems/cltRankManager.h"
#include "common/records/DialogIndexStructures.h"

namespace {

constexpr const char* kLetterLogFile = "Config\\MsgBoxError.log";

std::mutex g_loggedLock;
// One bit for each 16-bit kind value; a negative kind takes the upper half, so -1 uses bit 65535.
std::bitset<65536> g_logged;

// Reads a letter's fields: numbers from the whole record (zeros past what was given), texts only up
// to the record's own size.
class LetterReader {
public:
    explicit LetterReader(const cltLetterUnit& letter) : m_bytes(letter.Bytes()) {
        // The stored size comes with the letter, so it is held to 0..MAX_LETTER_SIZE: a negative
        // one makes every text empty, and a huge one cannot lead a text past the record.
        m_end = std::clamp<SI32>(letter.GetSize(), 0, MAX_LETTER_SIZE);
    }
    SI32 I32(SI32 at) const { return Read<SI32>(at); }
    SI32 I16(SI32 at) const { return Read<SI16>(at); }
    SI32 Byte(SI32 at) const { return Read<UI8>(at); }
    SI64 Money(SI32 at) const { return Read<SI64>(at); }
    cltDate Date(SI32 at) const {
        cltDate d;
        d.MakeFromWord(Read<UI32>(at));
        return d;
    }
    // A zero-ended text, at most width bytes (0: to the record's end).
    std::string Text(SI32 at, SI32 width = 0) const {
        if (at < 0 || at >= m_end) return {};
        SI32 end = m_end;
        if (width > 0) end = std::min(end, at + width);
        const char* start = reinterpret_cast<const char*>(m_bytes + at);
        // Stops at the first zero byte or at the end, so a text without its zero is still bounded.
        // For a record of size 16, Text(6, 20) looks at 10 bytes at most.
        return std::string(start, ::strnlen(start, static_cast<size_t>(end - at)));
    }

    // Bytes of a record inside the letter.
    void Copy(SI32 at, void* out, size_t size) const {
        // The sum is made in 64 bits so that a large size cannot wrap past the check. A range that
        // does not fit leaves out untouched, so the caller gives it a value first.
        if (at >= 0 && at + static_cast<SI64>(size) <= MAX_LETTER_SIZE) std::memcpy(out, m_bytes + at, size);
    }

private:
    template <class T>
    T Read(SI32 at) const {
        // The limit is the whole record and not m_end: the constructor has zeroed what the sender
        // did not give, so a short letter reads as zeros. memcpy is used because an offset need
        // not suit the type's alignment.
        T v{};
        if (at >= 0 && at + static_cast<SI32>(sizeof(T)) <= MAX_LETTER_SIZE) std::memcpy(&v, m_bytes + at, sizeof v);
        return v;
    }
    const UI8* m_bytes;
    SI32 m_end;
};

std::string Num(SI64 v) { return std::to_string(v); }

std::string Commas(SI64 v) {
    char text[64] = {};
    FormatNumberWithCommas(v, text, sizeof text);
    return text;
}

// Null means the name is not to be had. Rows that test for null choose between failing and an
// empty text, while those that go through OrEmpty print the sentence with a blank in the name's
// place.
const char* VillageOrNull(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages ? villages->GetName(village) : nullptr;
}
const char* ItemOrNull(SI32 unique) {
    const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
    return items ? items->GetName(unique) : nullptr;
}
const char* KindOrNull(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    return kinds ? kinds->GetName(kind) : nullptr;
}
std::string OrEmpty(const char* text) { return text ? text : ""; }
std::string MapName(SI32 map) {
    const cltMapManager* maps = MainManager<cltMapManager>();
    const sMapInfo* info = maps ? maps->GetMapInfo(map) : nullptr;
    return info ? std::string(info->szMapName, ::strnlen(info->szMapName, sizeof info->szMapName)) : std::string();
}
std::string StructureName(SI32 kind) {
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
    char name[32] = {};
    if (kinds) kinds->GetNameByRankType(kind, name, sizeof name);
    return name;
}
// On failure out keeps what it held, and the return value tells the caller: kPostLetter goes on
// with an empty duty, kind 13 gives up.
bool PostName(SI32 postKind, SI32 village, SI32 ministry, std::string& out) {
    sBytePair pair;
    pair.Set(postKind, village);
    char text[256] = {};
    if (!GetRankNameText(&pair, text, sizeof text, ministry)) return false;
    out = text;
    return true;
}
// True when the client's area is any one of those in the mask; without a client it is false, which
// leads the rows to their general branch.
bool AreaIs(UI32 mask) { return pclClient && (pclClient->uiServiceArea & mask) != 0; }

// The text of one letter, cut to the output's size.
class LetterText {
public:
    // The reader keeps a pointer into the letter, so the letter has to outlive this object. Only
    // the size of the caller's output is taken here, not the buffer.
    LetterText(const cltLetterUnit& letter, SI32 size) : r(letter), m_size(size) {}

    // T: a #tag# template filled from (tag, value) pairs.
    void T(SI32 text, std::initializer_list<std::pair<const char*, std::string>> tags) {
        // The list holds bare pointers into tags, whose strings live until the caller's statement
        // ends, long enough for the fill below.
        std::vector<const char*> list;
        for (const auto& [tag, value] : tags) {
            list.push_back(tag);
            list.push_back(value.c_str());
        }
        const size_t count = list.size();
        list.push_back(nullptr);
        std::vector<char> out(static_cast<size_t>(m_size), 0);
        FillTextTemplateList(out.data(), out.size(), GetTxtFromMgr(text), list.data(), count);
        Append(out.data());
    }
    // R: the first occurrence of each placeholder replaced, in order, in a 512- or 128-byte work text.
    void R(SI32 text, std::initializer_list<std::pair<const char*, std::string>> tags, bool small = false) {
        // Tags for this form carry their # signs ("#village#"), those for T do not ("village"); a
        // row moved from one form to the other needs its tags changed too.
        if (small) Append(Replace<128>(GetTxtFromMgr(text), tags).c_str());
        else Append(Replace<512>(GetTxtFromMgr(text), tags).c_str());
    }
    template <SI32 N>
    static std::string Replace(const char* text, std::initializer_list<std::pair<const char*, std::string>> tags) {
        cltFixedText<N> work;
        work.Copy(text);
        for (const auto& [tag, value] : tags) work.Replace(tag, value.c_str());
        return work.Get();
    }
    // P: a format with its arguments, bounded by the output (or by the bound given).
    void P(SI32 text, std::initializer_list<cltDataTextArg> args, SI32 bound = 0) {
        PFormat(GetTxtFromMgr(text), args, bound);
    }
    void PFormat(const char* format, std::initializer_list<cltDataTextArg> args, SI32 bound = 0) {
        // A bound can only lower the limit: 256 stays 256 for a 1024-byte output and becomes 128
        // for a 128-byte one. Zero means the output's size alone.
        std::vector<char> out(static_cast<size_t>(bound > 0 ? std::min(bound, m_size) : m_size), 0);
        FormatDataText(out.data(), out.size(), format, args);
        Append(out.data());
    }
    void Plain(SI32 text) { Append(GetTxtFromMgr(text)); }
    // Null counts as empty text. Pieces add up, so the sum may be longer than m_size even though
    // each piece from T or P fits; GetText makes the final cut.
    void Append(const char* text) { m_text += text ? text : ""; }
    void Set(const std::string& text) { m_text = text; }
    const std::string& Get() const { return m_text; }

    const LetterReader r;

private:
    SI32 m_size;
    std::string m_text;
};

// Letters count places from 0 and players see them from 1. The sum is made in 64 bits, so
// 2147483647 becomes 2147483648 and does not overflow.
std::string Index(SI32 v) { return Num(static_cast<SI64>(v) + 1); }

// Kinds 3, 36 and 47: the result of a sale or a rent and the place it concerns.
void StructureResult(LetterText& t, bool withCase3, SI32 placeText) {
    const LetterReader& r = t.r;
    // The result text comes first and the sentence naming the place is added after it. An unknown
    // result is reported, yet the place is still added, so the text is then the place sentence
    // alone.
    switch (r.I32(4)) {
    case 1: t.Plain(2900); break;
    case 2: t.Plain(2901); break;
    case 3:
        // Result 3 has a text of its own and returns before the place is added. Kinds 36 and 47
        // pass false, so for them 3 falls through and is reported as unknown.
        if (withCase3) {
            // counted from 1; the letter's number is the sender's, so its top value wraps rather than overflows
            t.P(5838, {static_cast<SI32>(static_cast<UI32>(r.I32(12)) + 1u), r.Text(16).c_str()});
            return;
        }
        [[fallthrough]];
    default: ReportError("fdv8fdfds", "vfj8fds:%d", static_cast<int>(r.I32(4))); break;
    }
    t.T(placeText, {{"village", OrEmpty(VillageOrNull(r.I32(8)))}, {"index", Index(r.I32(12))}});
}

// Kinds 35 and 46.
bool VillageSale(LetterText& t, SI32 countText, SI32 plainText) {
    const LetterReader& r = t.r;
    const char* village = VillageOrNull(r.I32(4));
    if (!village) return true;
    // A count selects the longer layout, where the money stands at byte 32; without one it is read
    // from byte 16. The two amounts are different fields and cannot be swapped.
    if (r.I32(24) != 0)
        t.T(countText, {{"village", village}, {"index", Index(r.I32(8))}, {"count", Num(r.I32(24))},
                        {"money", Commas(r.Money(32))}});
    else
        t.T(plainText, {{"village", village}, {"index", Index(r.I32(8))}, {"money", Commas(r.Money(16))}});
    return true;
}

SI32 Year(const LetterReader& r, SI32 at) { return static_cast<SI32>(r.Date(at).uiYear); }
SI32 Month(const LetterReader& r, SI32 at) { return static_cast<SI32>(r.Date(at).uiMonth); }
SI32 Day(const LetterReader& r, SI32 at) { return static_cast<SI32>(r.Date(at).uiDay); }
std::string VillageText(SI32 village) { return OrEmpty(VillageOrNull(village)); }
std::string ItemText(SI32 unique) { return OrEmpty(ItemOrNull(unique)); }

// Each letter kind that has a text, in kind order, and how its text is made; false for the cases
// that fail.
using LetterBuild = bool (*)(LetterText& t, const LetterReader& r, SI32 kind);
struct sLetterKind {
    SI32 siKind;
    LetterBuild pBuild;
};
// Kinds 1 and 2: the post named in the letter, and its date.
constexpr LetterBuild kPostLetter = [](LetterText& t, const LetterReader& r, SI32 kind) {
    std::string duty;
    PostName(r.Byte(4), r.Byte(5), r.Byte(12), duty);
    t.T(kind == 1 ? 2898 : 2899,
        {{"year", Num(Year(r, 8))}, {"month", Num(Month(r, 8))}, {"day", Num(Day(r, 8))}, {"duty", duty}});
    return true;
};
// Kinds 29 and 43.
constexpr LetterBuild kSummonOrderLetter = [](LetterText& t, const LetterReader& r, SI32 kind) {
    const char* k = KindOrNull(r.I32(4));
    if (!k) return false;
    if (r.Money(24) <= 0) t.P(kind == 29 ? 2935 : 2938, {k, r.Text(8).c_str()});
    else t.T(kind == 29 ? 2934 : 2937, {{"s1", k}, {"s2", r.Text(8)}, {"money", Commas(r.Money(24))}});
    return true;
};
// Offsets count from the record's first byte. Rows 8 and 37, for example, read village, index and
// months at 4, 6 and 8, just where sLetterRentEnd holds them, so a change to a letter's struct has
// to be made in its row as well.
constexpr sLetterKind kLetterKinds[] = {
    {1, kPostLetter},
    {2, kPostLetter},
    {3, [](LetterText& t, const LetterReader&, SI32) { StructureResult(t, true, 2902); return true; }},
    {4, [](LetterText& t, const LetterReader& r, SI32) {
        const char* v = VillageOrNull(r.I32(4));
        if (!v) return true;
        if (r.I32(24) != 0)
            t.R(2903, {{"#village#", v}, {"#index#", Index(r.I32(8))}, {"#count#", Num(r.I32(24))},
                       {"#money#", Commas(r.Money(32))}});
        else
            t.T(2904, {{"village", v}, {"index", Index(r.I32(8))}, {"money", Commas(r.Money(16))}});
        return true;
    }},
    {5, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.I16(6) == 1)
            t.T(2905, {{"what", VillageText(r.I16(4))}, {"amount", Num(r.I32(8))}, {"money", Commas(r.Money(16))},
                       {"result", Num(r.I32(12))}, {"fee", Commas(r.Money(24))}});
        else
            t.T(2906, {{"what", VillageText(r.I16(4))}, {"amount", Num(r.I32(8))}, {"money", Commas(r.Money(16))},
                       {"result", Num(r.I32(12))}});
        return true;
    }},
    {6, [](LetterText& t, const LetterReader& r, SI32) {
        const char* name = ItemOrNull(r.I16(4));
        if (!name) return true;
        t.T(r.Byte(24) ? 9833 : 2907, {{"item", name}, {"num", Num(r.I16(6))}, {"money", Commas(r.Money(8))},
                                       {"fee", Commas(r.Money(16))}});
        return true;
    }},
    {7, [](LetterText& t, const LetterReader& r, SI32) {
        // Checked before the item lookup, because this text names no item and must come out even
        // when the item is unknown.
        if (r.Byte(16) == 1) {
            t.Plain(9856);
            return true;
        }
        const char* name = ItemOrNull(r.I16(4));
        if (!name) return false;
        if (r.Money(8) == 0) t.T(2910, {{"item", name}, {"num", Num(r.I16(6))}});
        else t.T(2909, {{"item", name}, {"num", Num(r.I16(6))}, {"money", Commas(r.Money(8))}});
        return true;
    }},
    {8, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2911, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}, {"month", Num(r.I16(8))}});
        return true;
    }},
    {9, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2912, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}});
        return true;
    }},
    {10, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.Byte(4) > 1) return false;
        t.R(r.Byte(4) == 0 ? 2917 : 2913, {{"#village#", VillageText(r.I16(6))}, {"#money#", Commas(r.Money(8))}},
            r.Byte(4) == 0);
        return true;
    }},
    {11, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.Byte(4) != 0) t.P(2914, {r.Text(5).c_str(), r.Text(5).c_str()}, 256);
        else t.P(2915, {r.Text(5).c_str()}, 256);
        return true;
    }},
    {12, [](LetterText& t, const LetterReader& r, SI32) {
        auto t2916 = [&](const char* result) {
            t.T(2916, {{"user", r.Text(6)}, {"inc", Num(r.I16(4))}, {"result", result},
                       {"money", Commas(r.Money(32))}, {"exp", Num(r.I32(40))}});
        };
        // Japan is settled first, so byte 44 has no effect there. Elsewhere a value above 2 gives
        // success with an empty text.
        if (AreaIs(ConstServiceArea_Japan)) {
            t2916("20");
            return true;
        }
        switch (r.Byte(44)) {
        case 0: t2916("50"); break;
        case 1: t.T(10017, {{"user", r.Text(6)}, {"money", Commas(r.Money(32))}}); break;
        case 2: t.T(10018, {{"user", r.Text(6)}, {"money", Commas(r.Money(32))}}); break;
        default: break;
        }
        return true;
    }},
    {13, [](LetterText& t, const LetterReader& r, SI32) {
        std::string who;
        const char* v = VillageOrNull(r.Byte(5));
        // Both names have to be found, even for post kind 1, whose text 7134 uses only the
        // village.
        if (!PostName(r.Byte(4), r.Byte(5), 0, who) || !v) return false;
        if (r.Byte(4) == 1) t.T(7134, {{"village", v}, {"money", Commas(r.Money(8))}});
        else t.T(2918, {{"village", v}, {"who", who}, {"money", Commas(r.Money(8))}});
        return true;
    }},
    {14, [](LetterText& t, const LetterReader& r, SI32) { t.P(2919, {r.Text(4).c_str()}); return true; }},
    {15, [](LetterText& t, const LetterReader& r, SI32) { t.P(2920, {r.Text(4).c_str()}); return true; }},
    {16, [](LetterText& t, const LetterReader& r, SI32) {
        const char* name = ItemOrNull(r.I16(26));
        if (!name) return true;
        t.T(2921, {{"user", r.Text(6)}, {"level", Num(r.I16(4))}, {"item", name}, {"num", Num(r.I16(28))},
                   {"exp", Num(r.I16(30))}});
        return true;
    }},
    {17, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2922, {{"where", VillageText(r.I32(8))}, {"whose", VillageText(r.I32(4))}, {"loss", Num(r.I32(12))},
                   {"left", Num(r.I32(16))}});
        return true;
    }},
    {18, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2923, {{"village", VillageText(r.I32(4))}, {"rate", Num(r.I32(16))}, {"money", Commas(r.Money(8))}});
        return true;
    }},
    {19, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2924, {{"village", VillageText(r.I32(4))}, {"whatkind", GetTxtFromMgr(1214)},
                   {"money", Commas(r.Money(16))}});
        return true;
    }},
    {20, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2908, {{"money", Commas(r.Money(8))}, {"fee", Commas(r.Money(16))}});
        return true;
    }},
    {21, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.Money(16) <= 0) t.P(2926, {r.Text(4).c_str()});
        else t.T(2925, {{"horse", r.Text(4)}, {"money", Commas(r.Money(16))}});
        return true;
    }},
    {25, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2929, {{"village", VillageText(r.I32(4))}, {"struct", StructureName(r.I32(8))},
                   {"item", ItemText(r.I16(12))}, {"num", Num(r.I16(14))}});
        return true;
    }},
    {26, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2930, {{"s1", VillageText(r.I32(4))}, {"s2", Index(r.I32(8))}, {"money", Commas(r.Money(16))},
                   {"fee", Commas(r.Money(24))}});
        return true;
    }},
    {27, [](LetterText& t, const LetterReader& r, SI32) {
        const char* v = VillageOrNull(r.I32(4));
        if (!v) return false;
        if (r.Money(16) <= 0) t.T(2932, {{"s1", v}, {"s2", Index(r.I32(8))}});
        else t.T(2931, {{"s1", v}, {"s2", Index(r.I32(8))}, {"money", Commas(r.Money(16))}});
        return true;
    }},
    {28, [](LetterText& t, const LetterReader& r, SI32) {
        // Building this text also acts on the dialog: each successful GetText of a kind 28 letter
        // marks an open summon market again. A letter with an unknown character kind returns
        // before that.
        const char* k = KindOrNull(r.I32(4));
        if (!k) return false;
        t.T(2933, {{"s1", k}, {"s2", r.Text(8)}, {"money", Commas(r.Money(24))}, {"fee", Commas(r.Money(32))}});
        // the open summon market's sell tab asks for its orders again
        if (pclClient && MainService<cltClientCore>().HasDialog(DLG_SUMMONMARKET))
            MainService<cltClientCore>().MarkDialogDirty(DLG_SUMMONMARKET);
        return true;
    }},
    {29, kSummonOrderLetter},
    {30, [](LetterText& t, const LetterReader& r, SI32) { t.P(2939, {VillageText(r.I32(4)).c_str()}); return true; }},
    {31, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.I32(4) != 0)
            t.R(2940, {{"#village#", VillageText(r.I32(8))}, {"#amount#", Num(r.I32(12))},
                       {"#money#", Commas(r.Money(16))}});
        else
            t.R(r.I32(24) != 0 ? 2941 : 2942, {{"#village#", VillageText(r.I32(8))}, {"#money#", Commas(r.Money(16))}});
        return true;
    }},
    {34, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2946, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}});
        return true;
    }},
    {35, [](LetterText& t, const LetterReader&, SI32) { return VillageSale(t, 2947, 2948); }},
    {36, [](LetterText& t, const LetterReader&, SI32) { StructureResult(t, false, 2949); return true; }},
    {37, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(2950, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}, {"month", Num(r.I16(8))}});
        return true;
    }},
    {38, [](LetterText& t, const LetterReader& r, SI32) {
        // Values 1 to 3 lead to texts 2952 to 2954. The range check matters because 0 would give
        // 2951, which belongs to kind 41 and takes a village, not a date.
        const SI32 v = r.I32(4);
        if (v < 1 || v > 3) return false;
        t.P(2951 + v, {Year(r, 8), Month(r, 8), Day(r, 8)});
        return true;
    }},
    {41, [](LetterText& t, const LetterReader& r, SI32) {
        t.P(2951, {VillageText(r.I16(4)).c_str()}, 256);
        return true;
    }},
    {42, [](LetterText& t, const LetterReader& r, SI32) {
        const char* k = KindOrNull(r.I32(4));
        if (!k) return false;
        t.T(2936, {{"s1", k}, {"s2", r.Text(8)}, {"money", Commas(r.Money(24))}, {"fee", Commas(r.Money(32))}});
        return true;
    }},
    {43, kSummonOrderLetter},
    {44, [](LetterText&, const LetterReader& r, SI32) { return r.I16(4) == 1 || r.I16(4) == 3; }},
    {45, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(3251, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}});
        return true;
    }},
    {46, [](LetterText& t, const LetterReader&, SI32) { return VillageSale(t, 3252, 3253); }},
    {47, [](LetterText& t, const LetterReader&, SI32) { StructureResult(t, false, 3254); return true; }},
    {48, [](LetterText& t, const LetterReader& r, SI32) {
        t.T(3255, {{"village", VillageText(r.I16(4))}, {"index", Index(r.I16(6))}, {"month", Num(r.I16(8))}});
        return true;
    }},
    {49, [](LetterText& t, const LetterReader& r, SI32) {
        const std::string v = VillageText(r.I32(4));
        switch (r.Byte(12)) {
        case 0: t.P(5152, {v.c_str(), Year(r, 8), Month(r, 8), Day(r, 8)}); break;
        case 1: t.P(5153, {v.c_str(), Year(r, 8), Month(r, 8), Day(r, 8)}); break;
        case 2: {
            // Case 2 is the sentence of case 1 with text 5181 on a new line. The finished sentence
            // goes in as an argument of a fixed format, so a percent sign in it is not read as a
            // placeholder.
            char first[128] = {};
            FormatDataText(first, sizeof first, GetTxtFromMgr(5153), {v.c_str(), Year(r, 8), Month(r, 8), Day(r, 8)});
            t.PFormat("%s\r\n%s", {first, GetTxtFromMgr(5181)});
            break;
        }
        default: ReportError("fdv8fdfds2", "vfj8fds2:%d", static_cast<int>(r.Byte(12))); break;
        }
        return true;
    }},
    {51, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.I32(4) == 1 || r.I32(4) == 2) t.P(r.I32(4) == 1 ? 5527 : 5528, {Year(r, 8), Month(r, 8), Day(r, 8)});
        return true;
    }},
    {52, [](LetterText& t, const LetterReader&, SI32) { t.Plain(5832); return true; }},
    {53, [](LetterText& t, const LetterReader& r, SI32) {
        t.P(r.I32(4) == 1 ? 6011 : 6012, {VillageText(r.I32(8)).c_str()});
        return true;
    }},
    {54, [](LetterText& t, const LetterReader& r, SI32) {
        // The three fields lie end to end: 6 + 20 = 26, 26 + 200 = 226, 226 + 50 = 276, where the
        // number begins. The widths keep a field without its zero from running into the next.
        const std::string from = r.Text(6, 20), body = r.Text(26, 200), title = r.Text(226, 50);
        // A title decides for 7513; without one a filled from field is enough for 8651; with
        // neither the text stays empty.
        if (!title.empty()) t.P(7513, {from.c_str(), title.c_str(), r.I32(276), body.c_str()}, 256);
        else if (!from.empty()) t.P(8651, {from.c_str(), body.c_str()}, 256);
        return true;
    }},
    {56, [](LetterText& t, const LetterReader& r, SI32) {
        t.R(6254, {{"#amount#", Commas(r.Money(8))}, {"#money#", Commas(r.Money(16))}});
        return true;
    }},
    {57, [](LetterText& t, const LetterReader& r, SI32) {
        t.R(6258, {{"#amount#", Num(r.I16(6))}, {"#itemname#", ItemText(r.I16(4))}, {"#acu#", Commas(r.Money(8))},
                   {"#user#", r.Text(36)}, {"#server#", r.Text(16)}});
        return true;
    }},
    {58, [](LetterText& t, const LetterReader& r, SI32) {
        t.P(6385, {r.Text(4).c_str(), r.I32(24), r.I32(28), r.I32(32)});
        return true;
    }},
    {59, [](LetterText& t, const LetterReader& r, SI32) {
        t.P(6253, {r.I32(4), ItemText(r.I32(8)).c_str(), r.I32(12)});
        return true;
    }},
    {60, [](LetterText& t, const LetterReader& r, SI32) {
        cltDate d;
        d.SetFromDays(r.I32(24));
        t.R(6276, {{"#year#", Num(d.uiYear)}, {"#month#", Num(d.uiMonth)}, {"#day#", Num(d.uiDay)},
                   {"#acu#", Commas(r.Money(16))}, {"#money#", Commas(r.Money(8))}});
        return true;
    }},
    {61, [](LetterText& t, const LetterReader& r, SI32) {
        t.P(6427, {r.Text(4).c_str(), r.I32(24), ItemText(r.I32(28)).c_str(), r.I32(32)});
        return true;
    }},
    {62, [](LetterText& t, const LetterReader& r, SI32) { t.Plain(r.I32(4) != 0 ? 6564 : 6565); return true; }},
    {63, [](LetterText& t, const LetterReader& r, SI32) {
        // Four cases: a number other than 0 at byte 4 gives 6566 when there is money and nothing
        // when there is none; 0 gives 6567 without money and 6597 with it.
        if (r.I32(4) != 0) {
            if (r.Money(8) > 0) t.R(6566, {{"#money#", Commas(r.Money(8))}});
        } else if (r.Money(8) <= 0) {
            t.Plain(6567);
        } else {
            t.R(6597, {{"#money#", Commas(r.Money(8))}});
        }
        return true;
    }},
    {64, [](LetterText& t, const LetterReader& r, SI32) { t.Plain(r.I32(4) != 0 ? 6599 : 6600); return true; }},
    {65, [](LetterText& t, const LetterReader&, SI32) { t.Plain(6646); return true; }},
    {66, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.I32(4) != 0) t.Plain(6629);
        return true;
    }},
    {67, [](LetterText& t, const LetterReader& r, SI32) {
        // The number at byte 8 counts halves: 27 becomes 13 and 30, 26 becomes 13 and 0.
        t.P(6695, {r.Text(12).c_str(), r.Text(25).c_str(), r.I32(8) / 2, (r.I32(8) % 2) * 30});
        return true;
    }},
    {68, [](LetterText& t, const LetterReader& r, SI32) {
        switch (r.Byte(4)) {
        case 0: t.Plain(7104); break;
        case 1: t.Plain(8427); break;
        case 2: t.Plain(10059); break;
        case 3: t.Plain(6706); break;
        case 4:
            if (Switch(132)) t.Plain(8690);
            break;
        default: break;
        }
        return true;
    }},
    {69, [](LetterText& t, const LetterReader& r, SI32) { t.P(6740, {MapName(r.I32(4)).c_str()}, 256); return true; }},
    {70, [](LetterText& t, const LetterReader& r, SI32) {
        t.R(6742, {{"#gp#", Num(r.I32(4))}, {"#money#", Commas(r.Money(8))}, {"#itemname#", ItemText(r.I32(16))},
                   {"#amount#", Num(r.I32(20))}});
        return true;
    }},
    {71, [](LetterText& t, const LetterReader& r, SI32) { t.P(6744, {MapName(r.I32(4)).c_str()}, 256); return true; }},
    {72, [](LetterText& t, const LetterReader& r, SI32) { t.P(6864, {r.Text(4).c_str()}, 256); return true; }},
    {73, [](LetterText& t, const LetterReader& r, SI32) {
        if (r.Byte(4) <= 1) t.P(r.Byte(4) == 0 ? 10023 : 10025, {r.Text(5).c_str()}, 256);
        return true;
    }},
    {74, [](LetterText& t, const LetterReader& r, SI32) {
        const SI32 which = r.Byte(4);
        if (which > 1) return true;
        const std::string name = ItemText(r.I32(32));
        const std::string from = r.Text(6);
        // The texts of these areas take the number at byte 36 before the item's name. A format
        // takes its arguments by position, so their order has to follow the area's text.
        const bool chineseOrder = AreaIs(ConstServiceArea_China | ConstServiceArea_Taiwan | ConstServiceArea_QZTChina);
        if (which == 1) {
            if (chineseOrder) t.P(10030, {r.I32(28), r.I32(36), name.c_str()}, 256);
            else t.P(10030, {r.I32(28), name.c_str(), r.I32(36)}, 256);
        } else {
            if (chineseOrder) t.P(10029, {from.c_str(), r.I32(28), r.I32(36), name.c_str()}, 256);
            else t.P(10029, {from.c_str(), r.I32(28), name.c_str(), r.I32(36)}, 256);
        }
        // Taiwan shares the argument order above but not this added line.
        if (AreaIs(ConstServiceArea_China | ConstServiceArea_QZTChina)) {
            if (r.Byte(5) == 1) t.Plain(10198);
            else if (r.Byte(5) == 2) t.Plain(10199);
        }
        // The sentence was held to 256 bytes on its own, but the added line can take the sum past
        // that, so the whole is cut once more.
        std::string text = t.Get();
        char bounded[256] = {};
        CopyStringN(bounded, text.c_str(), sizeof bounded);
        t.Set(bounded);
        return true;
    }},
    {75, [](LetterText& t, const LetterReader& r, SI32) {
        const SI32 a = r.Byte(4), b = r.Byte(5), c = r.Byte(46);
        const std::string name = ItemText(r.I16(48));
        // With a set, only b = 0 has a text, and c picks it. With a at 0, b = 1 and c = 1 give
        // 10067, and any other case with b from 1 to 3 gives 10063, so the values 0, 2, 1 end at
        // 10063. Other values leave the text empty.
        if (a != 0) {
            if (b == 0) t.P(c == 1 ? 10065 : 10061, {r.Text(26).c_str(), name.c_str()}, 256);
        } else if (b == 1 && c == 1) {
            t.P(10067, {r.Text(6).c_str(), name.c_str()}, 256);
        } else if (b == 1 || b == 2 || b == 3) {
            t.P(10063, {r.Text(26).c_str(), r.Text(6).c_str(), name.c_str()}, 256);
        }
        return true;
    }},
    {76, [](LetterText& t, const LetterReader&, SI32) { t.Plain(10059); return true; }},
    {77, [](LetterText& t, const LetterReader& r, SI32) {
        // The letter carries a whole item record from byte 56. It is copied into a real cltItem so
        // that its own method can make the name; if it did not fit in the letter, held would stay
        // as constructed.
        cltItem held;
        r.Copy(56, &held, sizeof held);
        char name[256] = {};
        held.GetFullName(MainManager<cltItemManager>(), name, sizeof name);
        t.R(10188, {{"#itemname#", name}, {"##", Commas(r.Money(48))}});
        return true;
    }},
    {78, [](LetterText& t, const LetterReader& r, SI32) {
        t.Set(LetterText::Replace<128>(GetTxtFromMgr(8781), {{"#name#", r.Text(4)}}));
        return true;
    }},
    {79, [](LetterText& t, const LetterReader& r, SI32) {
        t.R(9123, {{"#mentorname#", r.Text(4)}, {"#disciplename#", r.Text(24)}});
        return true;
    }},
    {80, [](LetterText& t, const LetterReader&, SI32) { t.Plain(8930); return true; }},
};

// The test is strict, so a repeated kind stops the build just as a misplaced one does: 25 followed
// by 22 or by 25 fails. The binary search in Build could miss rows without this order.
constexpr bool KindsAscend() {
    for (size_t i = 1; i < std::size(kLetterKinds); ++i)
        if (kLetterKinds[i - 1].siKind >= kLetterKinds[i].siKind) return false;
    return true;
}
static_assert(KindsAscend(), "one row per kind, in kind order");

// The letter's text; false for the cases that fail and for a kind without a row.
bool Build(LetterText& t, SI32 kind) {
    const sLetterKind* end = std::end(kLetterKinds);
    const sLetterKind* row = std::lower_bound(std::begin(kLetterKinds), end, kind,
                                              [](const sLetterKind& k, SI32 value) { return k.siKind < value; });
    // The search gives the first row whose kind is not below the one sought, so a gap has to be
    // ruled out here: 22 would land on the row of 25 and fail the comparison. Past the last row
    // there is nothing to look at, hence the order of the tests.
    return row != end && row->siKind == kind && row->pBuild(t, t.r, kind);
}

// Kinds ruled out here are logged by GetText; a kind that passes but fails in Build is not. A new
// letter kind needs both a row in the table and a pass here.
bool HasText(SI32 kind) {
    if (kind < 1 || kind > MAX_LETTER_KIND) return false;
    switch (kind) {
    case 22: case 23: case 24: case 32: case 33: case 39: case 40: case 50: case 55: return false;
    default: return true;
    }
}

}  // namespace

cltLetterUnit::cltLetterUnit(const void* bytes, size_t size) {
    // Cleared first, so that a letter shorter than the record reads as zeros behind its end; the
    // copy is cut at the record's size for a longer one. Null bytes leave kind 0, which has no
    // text.
    Clear();
    if (bytes) std::memcpy(static_cast<void*>(this), bytes, std::min<size_t>(size, sizeof *this));
}

// Writes over the object as raw bytes, which holds only while the class is plain data, with no
// virtual methods and no members that own memory.
void cltLetterUnit::Clear() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

// After this, each kind without a text may be logged once more.
void cltLetterUnit::ForgetLoggedKinds() {
    std::lock_guard<std::mutex> lock(g_loggedLock);
    g_logged.reset();
}

bool cltLetterUnit::GetText(char* output, SI32 size) const {
    if (!output || size <= 0) return false;
    // Emptied before anything further can fail, so after a false the output is an empty string,
    // unless it was null or had no room.
    output[0] = 0;
    if (!HasText(siKind)) {
        // a box for each such letter would stop the player's client at every one: one line per kind
        bool first = false;
        {
            // Test and set happen under one lock, so a single caller gets first; the lock is
            // released before the log is written, which keeps other threads from waiting on the
            // file.
            std::lock_guard<std::mutex> lock(g_loggedLock);
            const size_t bit = static_cast<UI16>(siKind);
            first = !g_logged.test(bit);
            g_logged.set(bit);
        }
        if (first)
            if (cltLog* log = MainManager<cltLog>())
                log->Write(kLetterLogFile, "cltLetterUnit::GetText [%d]", static_cast<int>(siKind));
        return false;
    }
    LetterText text(*this, size);
    // A failed build drops whatever was gathered. Success does not promise words: kind 44 only
    // checks the number at byte 4 and gathers nothing, so it leaves an empty output either way.
    if (!Build(text, siKind)) return false;
    CopyStringN(output, text.Get().c_str(), size);
    return true;
}
