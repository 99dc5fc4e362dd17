#include "engine/effects/repeated_sum.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A float's magnitude in units of the last place of its binade (the floats
// that share its sign and exponent field), and the units a sum may reach
// there and still round as it would in the middle of the binade.
struct Units {
  std::uint32_t binade;  // sign and exponent field
  long long units;
  long long low, high;

  explicit Units(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    binade = bits >> 23;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    const bool normal = (binade & 0xFF) != 0;
    units = normal ? fraction | 0x800000 : fraction;
    // A sum that rounds to units >= low lay within half a unit of it, so in
    // the binade: rounded on its grid. Below normal floats every sum is exact.
    low = normal ? 0x800001 : 1;
    high = normal ? 0xFFFFFF : 0x7FFFFF;
  }

  bool Finite() const { return (binade & 0xFF) != 0xFF; }

  float WithUnits(long long n) const {
    const bool normal = (binade & 0xFF) != 0;
    const std::uint32_t bits = binade << 23 | static_cast<std::uint32_t>(normal ? n - 0x800000 : n);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Within a binade a sum rounds to a whole number of units: x moves by the
// step's units rounded to nearest, the same each time, but where they end in
// a half, whose tie goes to the even neighbour. There the parity of x's units
// decides, and after one such rounding it is the same at every step. So once
// two steps in a row have stayed in a binade (their results at or above its
// low units), the second one's move holds for every step that stays there
// too, and the run up to the binade's edge is one jump.
// The steps into and out of a binade, non-finite values and a fixed point
// are taken one at a time: a few hundred at most, whatever the count.
float RepeatedSum(float start, float step, long long times) {
  float x = start;
  int inner = 0;  // steps in a row that stayed in one binade
  while (times > 0) {
    const float next = x + step;
    --times;
    // From here on every step gives the same value.
    if (SameBits(next, x)) return x;
    const Units from(x), to(next);
    const bool stayed = from.Finite() && to.Finite() && from.binade == to.binade && to.units >= to.low;
    inner = stayed ? inner + 1 : 0;
    x = next;
    if (inner < 2 || times == 0) continue;
    const long long move = to.units - from.units;
    const long long room = move > 0 ? (to.high - to.units) / move : (to.units - to.low) / -move;
    const long long jump = std::min(room, times);
    x = to.WithUnits(to.units + jump * move);
    times -= jump;
  }
  return x;
}
