// The window host without a screen, for the headless driver and the tests: the 96-DPI line
// height of 16 pixels, and error boxes recorded instead of shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "browser/form/window_host.h"

namespace zelvora {

class RecordingHost : public WindowHost {
 public:
  int MeasureLayoutUnit() override { return 16; }
  void ShowErrorMessage(const std::string& text) override { errors.push_back(text); }
  void ShowWindow() override { ++showings; }
  // There is no window to close: the request is counted and the caller runs the close.
  void CloseWindow() override { ++close_requests; }
  double ScreenPixelsPerUnit() const override { return pixels_per_unit; }
  std::vector<Bounds> WorkAreas() const override { return work_areas; }
  int TitleBarHeight() const override { return title_height; }
  // The boxes shown since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> errors;
  int showings = 0;
  int close_requests = 0;
  double pixels_per_unit = 1.0;
  // No screen unless a test gives one.
  std::vector<Bounds> work_areas;
  int title_height = 0;
};

}  // namespace zelvora
