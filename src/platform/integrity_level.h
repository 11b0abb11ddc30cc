// Whether a window's process runs at a higher integrity level than this program, from the levels
// as the system lets them be read: the system drops synthetic input sent up that divide.
#pragma once

#include <cstdint>
#include <optional>

namespace autoplayer {

// Mandatory integrity levels (low, medium, high, system); nothing when a level could not be read.
using IntegrityLevel = std::optional<std::uint32_t>;

class OwnIntegrityLevel {
 public:
  // Whether a process at `theirs` runs above this program. Our own level does not change while
  // the program runs, so it is read with `readOwn` only until a read works; a failed read is not
  // kept, or every game would look elevated until the program restarts. Either level unknown
  // answers false: the run goes ahead as it always did.
  template <typename ReadOwn>
  bool isBelow(IntegrityLevel theirs, ReadOwn readOwn) {
    if (!own_) own_ = readOwn();
    return theirs && own_ && *theirs > *own_;
  }

 private:
  IntegrityLevel own_;
};

}  // namespace autoplayer
