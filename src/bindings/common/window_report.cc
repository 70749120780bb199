#include "bindings/common/window_report.h"

namespace zelvora {

void ReportWindowShown(Binding& binding, const WindowFacts& facts) {
  binding.form.SetShowState(facts.state, facts.frame);
}

void ReportWindowMoved(Binding& binding, const WindowFacts& facts) {
  ReportWindowShown(binding, facts);
  if (binding.mirroring > 0 || facts.state != ShowState::kNormal) return;
  MirrorScope mirror(binding);
  binding.form.Form1.SetLeft(facts.frame.left);
  binding.form.Form1.SetTop(facts.frame.top);
}

bool ReportWindowClosing(Binding& binding, const WindowFacts& facts) {
  ReportWindowShown(binding, facts);
  if (facts.state == ShowState::kMinimized) {
    // A minimised window has no place of its own on the screen: the one it returns to counts.
    MirrorScope mirror(binding);
    binding.form.Form1.SetLeft(facts.normal.left);
    binding.form.Form1.SetTop(facts.normal.top);
  }
  return binding.form.Close();
}

}  // namespace zelvora
