// An owned byte string: a tile image, a snapshot, any BMP file image.
#pragma once

#include <cstdint>
#include <vector>

namespace autoplayer {

using ByteString = std::vector<std::uint8_t>;

}  // namespace autoplayer
