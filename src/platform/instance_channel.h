// The one viewer that a user runs on a display, and the way another start of the program hands
// it a message. POSIX: a lock file held while the viewer runs and a local socket beside it,
// both in the user's private runtime folder; the kernel drops the lock with the process, so a
// viewer that crashed leaves nothing that blocks the next start. Windows: a named mutex held
// while the viewer runs, and WM_COPYDATA to the window of the viewer's window class, which the
// window procedure receives.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora::platform {

class InstanceChannel {
 public:
  // Becomes the running viewer for `name` (POSIX: the file names' stem; Windows: the main
  // window's class), or returns none when another viewer holds it or it cannot be set up.
  // The claim lasts as long as the object, and no longer than the process.
  static std::unique_ptr<InstanceChannel> Claim(std::string_view name);
  ~InstanceChannel();
  InstanceChannel(const InstanceChannel&) = delete;
  InstanceChannel& operator=(const InstanceChannel&) = delete;

  // POSIX: the descriptor that becomes readable when another start connects; -1 on Windows,
  // where the messages reach the window procedure.
  int descriptor() const;
  // POSIX: the messages of the starts that have connected, each confirmed to its sender once
  // read. Never waits for a connection; a sender that stops before its message is complete is
  // given up after `patience`. Always empty on Windows.
  static constexpr std::chrono::milliseconds kSenderPatience{500};
  std::vector<std::string> TakeMessages(std::chrono::milliseconds patience = kSenderPatience);

  struct Impl;

 private:
  explicit InstanceChannel(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

enum class HandOverResult {
  kDelivered,    // the running viewer confirmed the message
  kNoneRunning,  // no viewer listens for `name`
};

// Hands `message` to the viewer that holds `name` and waits up to `patience` for it to take
// it.
HandOverResult HandOverToRunning(std::string_view name, std::string_view message,
                                 std::chrono::milliseconds patience);

// The most bytes a message may hold.
inline constexpr std::size_t kMaxHandOverBytes = 1 << 17;

#ifdef _WIN32
// The message of a WM_COPYDATA that a window of the viewer's class received (its lParam, a
// COPYDATASTRUCT); none when it is no hand-over.
std::optional<std::string> HandOverMessage(const void* copy_data);
#endif

}  // namespace zelvora::platform
