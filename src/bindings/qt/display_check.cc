/*
 * Swaps in a message handler for the time of the construction and afterwards replays what it
 * caught, in order, through the handler that was there before.
 */
#include "bindings/qt/display_check.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/start_up_messages.h"

namespace zelvora {

namespace {

struct HeldMessage {
  QtMsgType type;
  const char* category;  // Qt's categories are static strings
  QString text;
};

// Qt takes a plain function as handler, which can carry no state, so HoldMessage reaches the list
// through these globals.
QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage>* held = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt aborts when this returns: no Qt platform could open a display.
    std::fputs(kNoDisplayMessage, stderr);
    std::fputc('\n', stderr);
    std::_Exit(1);
  }
  held->push_back({type, context.category, text});
}

}  // namespace

void ConstructOrSayNoDisplay(const std::function<void()>& construct) {
  std::vector<HeldMessage> messages;
  // Set before the handler is installed and cleared after it is replaced, since HoldMessage writes
  // through this pointer.
  held = &messages;
  previous_handler = qInstallMessageHandler(HoldMessage);
  construct();
  qInstallMessageHandler(previous_handler);
  held = nullptr;
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category);
    if (previous_handler != nullptr) {
      previous_handler(m.type, context, m.text);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }
  }
}

}  // namespace zelvora
