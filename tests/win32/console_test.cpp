// Output and arguments of the program started from a command line: the command line split into
// UTF-8 arguments, and text reaching the file its standard output or error was redirected to.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/command_line.h"
#include "win32/console.h"

namespace autoplayer::win32::testing {
namespace {

TEST(CommandLine, SplitsAsTheSystemDoesIntoUtf8) {
  struct Case {
    const wchar_t* line;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {L"autoplayer.exe", {"autoplayer.exe"}},
      {L"autoplayer.exe --inspect out", {"autoplayer.exe", "--inspect", "out"}},
      {L"\"C:\\Program Files\\autoplayer.exe\" --inspect \"C:\\bug reports\\run 1\" --from x.bmp",
       {"C:\\Program Files\\autoplayer.exe", "--inspect", "C:\\bug reports\\run 1", "--from",
        "x.bmp"}},
      {L"a.exe \"\" b", {"a.exe", "", "b"}},
      {L"a.exe \"dir\\\\\" b", {"a.exe", "dir\\", "b"}},
      {L"a.exe --inspect \x62A5\x544A", {"a.exe", "--inspect", "\xE6\x8A\xA5\xE5\x91\x8A"}},
      {L"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.arguments);
}

// A temporary file standing in for a redirected standard handle for the test's duration.
class RedirectedStream {
 public:
  RedirectedStream(DWORD which, const wchar_t* name) : which_(which), saved_(GetStdHandle(which)) {
    wchar_t directory[MAX_PATH];
    GetTempPathW(MAX_PATH, directory);
    path_ = std::wstring(directory) + name + std::to_wstring(GetCurrentProcessId());
    file_ = CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    SetStdHandle(which_, file_);
  }
  ~RedirectedStream() {
    SetStdHandle(which_, saved_);
    CloseHandle(file_);
    DeleteFileW(path_.c_str());
  }
  RedirectedStream(const RedirectedStream&) = delete;
  RedirectedStream& operator=(const RedirectedStream&) = delete;

  bool ready() const { return file_ != INVALID_HANDLE_VALUE; }

  std::string contents() const {
    std::string out(4096, '\0');
    DWORD read = 0;
    SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
    ReadFile(file_, out.data(), static_cast<DWORD>(out.size()), &read, nullptr);
    out.resize(read);
    return out;
  }

 private:
  DWORD which_;
  HANDLE saved_;
  std::wstring path_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

TEST(StartingConsole, WritesUtf8ToTheRedirectedStreams) {
  RedirectedStream output(STD_OUTPUT_HANDLE, L"console-test-out-");
  RedirectedStream errors(STD_ERROR_HANDLE, L"console-test-err-");
  ASSERT_TRUE(output.ready());
  ASSERT_TRUE(errors.ready());

  EXPECT_TRUE(writeToStartingConsole(ConsoleStream::kOutput, "tiles: 208\n"));
  EXPECT_TRUE(writeToStartingConsole(ConsoleStream::kError, "\xE6\x8A\xA5 failed\n"));
  EXPECT_TRUE(writeToStartingConsole(ConsoleStream::kOutput, "types: 30\n"));

  // Bytes as given: no conversion to the ANSI code page and no "\r" added.
  EXPECT_EQ(output.contents(), "tiles: 208\ntypes: 30\n");
  EXPECT_EQ(errors.contents(), "\xE6\x8A\xA5 failed\n");
}

}  // namespace
}  // namespace autoplayer::win32::testing
