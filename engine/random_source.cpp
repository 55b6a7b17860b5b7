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

double ClockRandomSource::Next() {
    // The top 53 bits scaled by 2^-53: exact in a double and at most 1 - 2^-53.
    // (std::generate_canonical may round up to 1.0.)
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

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
