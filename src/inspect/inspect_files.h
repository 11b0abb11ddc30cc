// Where inspect mode reads and writes files: a small seam, so the run is tested without a disk.
#pragma once

#include <optional>
#include <string>

#include "platform/byte_string.h"

namespace autoplayer {

// Paths and names are UTF-8.
class InspectFiles {
 public:
  virtual ~InspectFiles() = default;
  // Makes the directory and any missing parents; true when it exists afterwards.
  virtual bool makeDirectory(const std::string& directory) = 0;
  // Writes `bytes` as the whole of file `name` in `directory`, replacing any file there.
  virtual bool write(const std::string& directory, const std::string& name,
                     const ByteString& bytes) = 0;
  // The whole file, or nothing when it cannot be read.
  virtual std::optional<ByteString> read(const std::string& path) = 0;
};

// The files of the real file system, through the standard library.
class DiskFiles : public InspectFiles {
 public:
  bool makeDirectory(const std::string& directory) override;
  bool write(const std::string& directory, const std::string& name,
             const ByteString& bytes) override;
  std::optional<ByteString> read(const std::string& path) override;
};

}  // namespace autoplayer
