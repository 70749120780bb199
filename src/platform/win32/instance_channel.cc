#include "platform/instance_channel.h"

#ifndef NOMINMAX  // the C++ runtime may define it already
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zelvora::platform {

namespace {

// What the WM_COPYDATA of a hand-over carries as its dwData, so that a window of the same
// class name from another program ignores it and another start's copy is told apart.
constexpr ULONG_PTR kHandOverMark = 0x5A4C564F;  // "ZLVO"

std::wstring MutexName(std::string_view name) {
  // One viewer per session: the local namespace is the session's.
  return L"Local\\zelvora-viewer-" + WideFromText(name);
}

}  // namespace

struct InstanceChannel::Impl {
  HANDLE mutex = nullptr;
  ~Impl() {
    if (mutex != nullptr) CloseHandle(mutex);
  }
};

InstanceChannel::InstanceChannel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

InstanceChannel::~InstanceChannel() = default;

std::unique_ptr<InstanceChannel> InstanceChannel::Claim(std::string_view name) {
  auto impl = std::make_unique<Impl>();
  // The system closes the handle with the process, so a viewer that crashed leaves nothing.
  impl->mutex = CreateMutexW(nullptr, FALSE, MutexName(name).c_str());
  if (impl->mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return nullptr;
  return std::unique_ptr<InstanceChannel>(new InstanceChannel(std::move(impl)));
}

int InstanceChannel::descriptor() const {
  return -1;
}

std::vector<std::string> InstanceChannel::TakeMessages(std::chrono::milliseconds) {
  return {};
}

HandOverResult HandOverToRunning(std::string_view name, std::string_view message,
                                 std::chrono::milliseconds patience) {
  const std::wstring window_class = WideFromText(name);
  COPYDATASTRUCT data{kHandOverMark, static_cast<DWORD>(message.size()),
                      const_cast<char*>(message.data())};
  // Every top-level window of the class is asked until one takes the message: another
  // program may have a window of that class name too.
  for (HWND window = FindWindowExW(nullptr, nullptr, window_class.c_str(), nullptr);
       window != nullptr; window = FindWindowExW(nullptr, window, window_class.c_str(), nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The viewer may then bring its window to the front, which the system allows only to
    // the program the user is working with.
    AllowSetForegroundWindow(process);
    DWORD_PTR taken = FALSE;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, static_cast<UINT>(patience.count()),
                            &taken) != 0 &&
        taken == TRUE) {
      return HandOverResult::kDelivered;
    }
  }
  return HandOverResult::kNoneRunning;
}

std::optional<std::string> HandOverMessage(const void* copy_data) {
  const auto* data = static_cast<const COPYDATASTRUCT*>(copy_data);
  if (data == nullptr || data->dwData != kHandOverMark || data->cbData > kMaxHandOverBytes ||
      (data->cbData > 0 && data->lpData == nullptr)) {
    return std::nullopt;
  }
  return std::string(static_cast<const char*>(data->lpData), data->cbData);
}

}  // namespace zelvora::platform
