#include "engine/random_source.h"

#include <chrono>

namespace peatori {

ClockRandomSource::ClockRandomSource() { Reseed(); }

void ClockRandomSource::Reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto t = static_cast<std::uint64_t>(ticks);
    const std::uint64_t n = ++reseedCount_;
    std::seed_seq seed{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                       static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)};
    generator_.seed(seed);
}

double ClockRandomSource::Next() { return ToUnit(generator_()); }

namespace {
ClockRandomSource& ClockSource() {
    static ClockRandomSource source;
    return source;
}
RandomSource* current = nullptr;
}  // namespace

RandomSource& Random() { return current ? *current : ClockSource(); }

void UseRandomSource(RandomSource* source) { current = source; }

}  // namespace peatori
