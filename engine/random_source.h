#pragma once

#include <cstdint>
#include <random>

namespace peatori {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // Uniform, 0 <= u < 1, so floor(u * n) is always a valid index below n.
    virtual double Next() = 0;
};

class ClockRandomSource final : public RandomSource {
  public:
    ClockRandomSource();
    void Reseed() override;
    double Next() override;

    // The top 53 bits scaled by 2^-53: exact in a double and at most 1 - 2^-53.
    // (std::generate_canonical may round up to 1.0.)
    static double ToUnit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 generator_;
    // Two re-seeds within one clock tick must still give different streams.
    std::uint64_t reseedCount_ = 0;
};

RandomSource& Random();
// Pass nullptr to go back to the clock-seeded source. The caller keeps ownership.
void UseRandomSource(RandomSource* source);

}  // namespace peatori
