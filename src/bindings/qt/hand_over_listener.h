// The running viewer's side of the hand-over on Qt: the channel's descriptor watched by the
// event loop, each word looked up, and the window brought to the front.
#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

#include "platform/instance_channel.h"

class QSocketNotifier;

namespace zelvora {

class MainForm;

class HandOverListener : public QObject {
 public:
  HandOverListener(MainForm& form, QWidget& window, platform::InstanceChannel& channel);
  ~HandOverListener() override;

 private:
  void TakeMessages();

  MainForm& form_;
  QWidget& window_;
  platform::InstanceChannel& channel_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zelvora
