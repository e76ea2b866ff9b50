#pragma once
// The seasonal monster sets of the main field map: two koinobory at six fixed points, two santa
// raccoons at ten topped up once an hour, and the Golden Week koinobory family at village positions.
// The steps that keep them full are the server loop's to call.
#include <vector>

#include "NLib/NDataTypes.h"

// A place on a map; the points of a set.
struct sEventMonsterPoint {
    SI16 siMapIndex;
    SI16 siX;
    SI16 siY;
};

// What the sets do to the world: the default reaches the server's characters, tests record.
class cltEventMonsterWorld {
public:
    struct sLiving {
        SI32 siId;
        SI32 siX;
        SI32 siY;
        SI32 siPoint;  // the point index its status record carries
    };
    virtual ~cltEventMonsterWorld() = default;
    // Level 1, creation value 0, at a free tile within 20 of the point; its status record holds
    // (1, point index). The new id, 0 when none was made.
    virtual SI32 Make(SI32 kind, const sEventMonsterPoint& point, SI32 pointIndex);
    // The living characters of a kind in the character table's order.
    virtual std::vector<sLiving> Living(SI32 kind);
    virtual void Remove(SI32 id);
    // The server's current local hour.
    virtual SI32 CurrentHour();
    // A notice text to every character.
    virtual void NoticeToAll(const char* text);
    // Whether "GoldenWeekEvent" runs at the local time.
    virtual bool GoldenWeekRuns();

    // The one the managers use; the default when none is set.
    static cltEventMonsterWorld& Current();
    static void Set(cltEventMonsterWorld* world);
};

class cltKoinoboryManager {
public:
    static constexpr SI32 kPointCount = 6;
    static constexpr const char* kLogFile = "Config\\Koinobory.log";

    // Country number 4 takes the Japanese points and kind; the main object holds no country number
    // yet, so the create step passes 0.
    explicit cltKoinoboryManager(SI32 countryNumber = 0);
    SI32 GetKind() const;
    void Start();
    void RemoveAll();
    void Action();
    bool IsActive() const { return m_uiActive != 0; }
    const sEventMonsterPoint& GetPoint(SI32 i) const { return m_points[i]; }

private:
    UI8 m_uiActive = 0;
    SI32 m_siCountryNumber = 0;
    sEventMonsterPoint m_points[kPointCount] = {};
};

class cltSantaRaccoonManager {
public:
    static constexpr SI32 kPointCount = 10;
    static constexpr SI32 kNoticeText = 6683;
    static constexpr const char* kLogFile = "Config\\SantaRaccoon.log";
    static constexpr const char* kGenLogFile = "Config\\SantaRaccoon.txt";

    cltSantaRaccoonManager();
    SI32 GetKind() const;
    void Start();
    void RemoveAll();
    void Action();
    bool IsActive() const { return m_uiActive != 0; }

private:
    UI8 m_uiActive = 0;
    SI16 m_siHour = -1;
    SI16 m_siValue = -1;
    sEventMonsterPoint m_points[kPointCount] = {};
};

class cltKoinoboryFamilyManager {
public:
    static constexpr SI32 kPointCount = 42;
    static constexpr SI32 kMaxDraws = 1000000;
    static constexpr const char* kLogFile = "Config\\KoinoboryFamily.log";

    // The points are the positions of the first 42 villages; fewer villages are reported.
    cltKoinoboryFamilyManager();
    SI32 GetYellowKind() const;
    SI32 GetRedKind() const;
    SI32 GetBlueKind() const;
    void MakeAll();
    void RemoveAll();
    void Action();
    SI16 GetStoredHour() const { return m_siHour; }
    const sEventMonsterPoint& GetPoint(SI32 i) const { return m_points[i]; }

private:
    SI16 m_siHour = -1;
    SI16 m_siValue = -1;
    sEventMonsterPoint m_points[kPointCount] = {};
};
