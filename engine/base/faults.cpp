/*
 * Logs exceptions and keeps them in the FaultLog service for later inspection.
 */
#include "engine/base/faults.h"

#include "engine/base/log.h"
#include "engine/base/service.h"

namespace engine::faults {
namespace {

constexpr std::size_t kMostRecorded = 32;

struct FaultLog {
    std::vector<Fault> recorded;
    int count = 0;
};

}  // namespace

void Record(std::string place, const std::exception& error) {
    log::Error("Fault at {}: {}", place, error.what());
    FaultLog& faults = Service<FaultLog>();
    // Counted before the limit is checked: 40 faults give a count of 40 and 32 records.
    ++faults.count;
    if (faults.recorded.size() < kMostRecorded) {
        // The cast looks at the thrown object's real type, so classes derived from DataError match
        // too.
        faults.recorded.push_back({std::move(place), error.what(), dynamic_cast<const DataError*>(&error) != nullptr});
    }
}

int Count() {
    return Service<FaultLog>().count;
}
const std::vector<Fault>& Recorded() {
    return Service<FaultLog>().recorded;
}
void Clear() {
    Service<FaultLog>() = {};
}

}  // namespace engine::faults
