#pragma once

#include <string>
#include <vector>

#include "core/game/missions/async_countdown.h"

namespace game {

struct SalesData;

/// One sale on offer in the shop: paid for, then waited for, then collected.
struct AsyncMission {
    static constexpr std::size_t kMissionCount = 6;

    static void Describe(engine::Schema<AsyncMission>& schema);

    /// Tops the stored missions up to kMissionCount.
    static void RefillMissions();
    /// For a sale that no stored mission has, as long as there is one.
    static AsyncMission GetMission();
    /// Whether the shop's button should call for attention.
    static bool HasUncollectedMission();

    AsyncMission() = default;
    explicit AsyncMission(std::string missionId) : missionId(std::move(missionId)) {}

    const SalesData& sale() const;
    void StartProduction();
    void ReduceTime(int minutes);
    bool IsActive() const { return isActive; }
    bool IsDone() const { return isActive && countdown.IsDone(); }

    std::string missionId;
    bool isActive = false;
    AsyncCountdown countdown;
};

struct AsyncMissions {
    static void Describe(engine::Schema<AsyncMissions>& schema);

    std::vector<AsyncMission> missions;
};

}  // namespace game
