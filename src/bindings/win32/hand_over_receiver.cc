#include "bindings/win32/hand_over_receiver.h"

#include <iterator>
#include <vector>

#include "platform/instance_channel.h"
#include "shell/look_up.h"

namespace zelvora {

LRESULT HandOverReceiver::Copied(LPARAM copy_data) {
  std::optional<std::string> message =
      platform::HandOverMessage(reinterpret_cast<const void*>(copy_data));
  if (!message || !DecodeLookupRequest(*message)) return FALSE;
  queued_.push_back(std::move(*message));
  PostMessageW(window_, kTakeMessage, 0, 0);
  return TRUE;
}

void HandOverReceiver::TakeQueued() {
  std::vector<std::string> messages(std::make_move_iterator(queued_.begin()),
                                    std::make_move_iterator(queued_.end()));
  queued_.clear();
  if (!ReceiveHandOvers(form_, messages)) return;
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  // The sender allowed it (AllowSetForegroundWindow), as the start the user made.
  SetForegroundWindow(window_);
}

}  // namespace zelvora
