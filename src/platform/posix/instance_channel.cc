#include "platform/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/folders.h"

namespace zelvora::platform {

namespace {

constexpr char kConfirmation = 'k';

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct Paths {
  std::string lock;
  std::string socket;
};

std::optional<Paths> PathsFor(std::string_view name) {
  NativePath folder, failed;
  if (UserTempFolder(folder, failed) != 0) return std::nullopt;
  const std::string stem = folder.Join(NativePath(name)).native();
  Paths paths{stem + ".lock", stem + ".socket"};
  if (paths.socket.size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
  return paths;
}

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// Waits until `fd` is ready for `events` or the time is up; true when ready.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left.count()));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

// Reads until the sender ends its side; none when it sends too much or is too slow.
std::optional<std::string> ReadMessage(int fd, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::string message;
  char buffer[4096];
  for (;;) {
    if (!WaitFor(fd, POLLIN, deadline)) return std::nullopt;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return message;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return std::nullopt;
    }
    message.append(buffer, static_cast<std::size_t>(n));
    if (message.size() > kMaxHandOverBytes) return std::nullopt;
  }
}

}  // namespace

struct InstanceChannel::Impl {
  Descriptor lock;
  Descriptor listener;
  std::string socket_path;
};

InstanceChannel::InstanceChannel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

InstanceChannel::~InstanceChannel() {
  // The socket goes while the lock is still held, so that no other viewer's new socket is
  // removed.
  ::unlink(impl_->socket_path.c_str());
}

std::unique_ptr<InstanceChannel> InstanceChannel::Claim(std::string_view name) {
  const std::optional<Paths> paths = PathsFor(name);
  if (!paths) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->lock = Descriptor(::open(paths->lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (!impl->lock.valid() || ::flock(impl->lock.get(), LOCK_EX | LOCK_NB) != 0) return nullptr;
  // Whatever socket is there belongs to a viewer that has ended: the lock is ours.
  ::unlink(paths->socket.c_str());
  impl->listener = Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!impl->listener.valid()) return nullptr;
  const sockaddr_un address = AddressOf(paths->socket);
  // The folder is the user's own (mode 0700), so the socket is closed to others already.
  const int bound =
      ::bind(impl->listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (bound != 0 || ::listen(impl->listener.get(), 8) != 0) return nullptr;
  impl->socket_path = paths->socket;
  return std::unique_ptr<InstanceChannel>(new InstanceChannel(std::move(impl)));
}

int InstanceChannel::descriptor() const {
  return impl_->listener.get();
}

std::vector<std::string> InstanceChannel::TakeMessages(std::chrono::milliseconds patience) {
  std::vector<std::string> messages;
  for (;;) {
    Descriptor connection(::accept4(impl_->listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!connection.valid()) {
      if (errno == EINTR) continue;
      return messages;  // none waiting (EAGAIN), or the connection went again
    }
    std::optional<std::string> message = ReadMessage(connection.get(), patience);
    if (!message) continue;
    // The sender may have gone already; its start has ended either way.
    (void)::send(connection.get(), &kConfirmation, 1, MSG_NOSIGNAL);
    messages.push_back(std::move(*message));
  }
}

HandOverResult HandOverToRunning(std::string_view name, std::string_view message,
                                 std::chrono::milliseconds patience) {
  const std::optional<Paths> paths = PathsFor(name);
  if (!paths) return HandOverResult::kNoneRunning;
  const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!connection.valid()) return HandOverResult::kNoneRunning;
  const sockaddr_un address = AddressOf(paths->socket);
  // A socket left by a viewer that crashed refuses the connection.
  if (::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
      0) {
    return HandOverResult::kNoneRunning;
  }
  std::size_t sent = 0;
  while (sent < message.size()) {
    const ssize_t n =
        ::send(connection.get(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return HandOverResult::kNoneRunning;
    }
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(connection.get(), SHUT_WR);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  char reply = 0;
  if (!WaitFor(connection.get(), POLLIN, deadline) || ::read(connection.get(), &reply, 1) != 1 ||
      reply != kConfirmation) {
    return HandOverResult::kNoneRunning;
  }
  return HandOverResult::kDelivered;
}

}  // namespace zelvora::platform
