// Area names of map positions, compass texts and the small path services of the client.
#include <cstring>
#include <string>

#include "NLib/NTextMgr.h"
#include "client/ClientAreaNames.h"
#include "client/cltClient.h"
#include "common/items/DirectionCodes.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

constexpr SI32 kAreaKeywordText = 964;      // 964..988: words looked for in a map's name
constexpr SI32 kAreaReplacementText = 989;  // 989..1013: the area name for each word
constexpr SI32 kAreaKeywordCount = 25;
constexpr SI32 kSamePlaceText = 1022;
constexpr size_t kAreaNameSize = 256;

// The compass text number of the direction between two points on the screen's axes.
SI32 DirectionTextNumber(SI32 x1, SI32 y1, SI32 x2, SI32 y2) {
    // Turns map axes into screen axes, with x doubled for the 2:1 tiles. From (10, 10) to (11, 11)
    // sx stays 0 and sy goes from 20 to 22, a purely vertical way; to (11, 9) sx goes from 0 to 4
    // and sy stays 20, a purely horizontal one.
    const SI32 sx1 = (x1 - y1) * 2, sy1 = x1 + y1;
    const SI32 sx2 = (x2 - y2) * 2, sy2 = x2 + y2;
    if (sx1 == sx2 && sy1 == sy2) return kSamePlaceText;
    // Diagonals are two direction flags joined with |, so each pair needs its own case.
    switch (GetDirection8(sx1, sy1, sx2, sy2)) {
        case DIRECTION_SOUTH: return 1015;
        case DIRECTION_WEST: return 1017;
        case DIRECTION_SOUTH | DIRECTION_WEST: return 1016;
        case DIRECTION_NORTH: return 1019;
        case DIRECTION_NORTH | DIRECTION_WEST: return 1018;
        case DIRECTION_EAST: return 1021;
        case DIRECTION_SOUTH | DIRECTION_EAST: return 1014;
        case DIRECTION_NORTH | DIRECTION_EAST: return 1020;
        default: return kSamePlaceText;
    }
}

}  // namespace

// Returns the length in bytes of the text written, or 0 on failure, in which case the caller's
// buffer is left untouched.
SI32 cltClient::GetAreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size) {
    // A size with bit 15 set, such as 32768, is refused just like zero or a negative one.
    if (!text || size <= 0 || (size & 0x8000)) return 0;
    if (mapIndex < 0 || mapIndex >= 400) return 0;
    std::string area;
    if (mapIndex == 0) {
        // the main field: the nearest village and the way from it
        const SI32 village = FindNearVillage(x, y);
        const char* name = village > 0 ? GetVillageName(village) : nullptr;
        SI32 vx = 0, vy = 0;
        // A missing name ends the test first, so the position is never asked for without a
        // village.
        if (!name || !GetVillagePosition(village, vx, vy)) return 0;
        char direction[kAreaNameSize];
        // The village comes first and the position second, so the text tells the way from the
        // village to the position.
        GetDirectionText(vx, vy, x, y, direction, sizeof direction);
        area = std::string(name) + " " + direction;
    } else {
        const char* mapName = GetMapDisplayName(mapIndex);
        if (!mapName) return 0;
        area = mapName;
        // The first keyword found wins, so the order of the texts matters. Word and replacement
        // share their offset: a hit on 966 takes 991. Empty keywords are skipped, and without a
        // hit the map's own name stays.
        for (SI32 i = 0; i < kAreaKeywordCount; ++i) {
            const char* keyword = GetTxtFromMgr(kAreaKeywordText + i);
            if (!keyword || !*keyword || !platform::FindText(mapName, keyword)) continue;
            area = GetTxtFromMgr(kAreaReplacementText + i);
            break;
        }
    }
    // Cut to the fixed size first, so the result stays below 256 bytes however large the caller's
    // buffer is.
    char cut[kAreaNameSize];
    platform::CopyText(cut, sizeof cut, area.c_str());
    platform::CopyText(text, static_cast<size_t>(size), cut);
    return static_cast<SI32>(std::strlen(text));
}

// Returns true in every case; a null text or a size of 0 only skips the copy.
bool cltClient::GetDirectionText(SI32 x1, SI32 y1, SI32 x2, SI32 y2, char* text, SI32 size) {
    const char* direction = GetTxtFromMgr(DirectionTextNumber(x1, y1, x2, y2));
    if (text && size > 0) platform::CopyText(text, static_cast<size_t>(size), direction);
    return true;
}

// Indexes above 9999 count as installed without a look at the disk. For the others a file name abc
// is looked up as map/abc/abc.map, relative to the current folder.
bool cltClient::IsMapFileInstalled(SI32 mapIndex) {
    if (mapIndex > 9999) return true;
    const char* name = GetMapFileName(mapIndex);
    if (!name || !*name) return false;
    const std::string path = std::string("map/") + name + "/" + name + ".map";
    return platform::FileExists(path);
}

// The buffer has to hold kCurrentFolderPathSize bytes. The result ends with a slash, so a file
// name can be appended directly.
bool GetCurrentFolderPath(char* path) {
    if (!path) return false;
    std::string folder = platform::GetCurrentDirectory();
    if (folder.empty() || folder.back() != '/') folder += '/';
    // Uses >= because the closing zero needs a byte too; a path that is too long leaves an empty
    // string, not a cut one.
    if (folder.size() >= kCurrentFolderPathSize) {
        path[0] = 0;
        return false;
    }
    std::memcpy(path, folder.c_str(), folder.size() + 1);
    return true;
}
