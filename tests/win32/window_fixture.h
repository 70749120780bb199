// The Win32 main window in a fresh folder holding both dictionaries, as the program runs in
// its own folder, and the means to read its controls and to give it input as the system does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bindings/win32/main_window.h"
#include "modal_boxes.h"
#include "picture.h"
#include "support/temp_dir.h"

namespace zelvora::testing {

class WindowFixture : public ::testing::Test {
 protected:
  explicit WindowFixture(int english_german = 100, int german_english = 300);
  ~WindowFixture() override;

  // Creates and shows the window, after any window opened before has gone; the boxes its
  // start-up shows are returned.
  std::vector<SeenBox> Open();
  // The settings file that Open gives the window, instead of zelvora.ini in the folder.
  void UseSettingsFile(platform::NativePath path) { settings_file_ = std::move(path); }
  TForm1& w() { return *window_; }
  const BrowsingState& state() { return window_->form().state(); }
  int Top() { return state().WindowTop.at(state().CurrentDirection); }
  std::string SettingsPath() const { return dir_.File("zelvora.ini"); }
  const TempDir& dir() const { return dir_; }

  // What the windows show.
  static std::vector<std::string> Rows(HWND list);
  static int SelectedRow(HWND list);
  std::string EditText();
  std::pair<int, int> EditSelection();
  SCROLLINFO ScrollInfo();
  // The tab that the strip draws raised, -1 for none: the one whose caption's column breaks
  // the edge line along the strip's top, read from the strip's drawing.
  int TabIndex();
  // The command identifier of a menu item, as WM_COMMAND carries it.
  UINT Command(const MenuItem& item) { return w().CommandOf(item); }
  bool Checked(const MenuItem& item);
  static RECT ChildRect(HWND child);

  // Input as the system delivers it to the focused window.
  void Key(int virtual_key);
  void Type(const std::string& text);
  void ClickRow(HWND list, int row);
  void ClickAt(HWND window, int x, int y);
  void ScrollBy(int code);
  static void Pump();

 private:
  TempDir dir_;
  std::unique_ptr<CurrentFolder> folder_;
  std::unique_ptr<TForm1> window_;
  std::optional<platform::NativePath> settings_file_;
};

}  // namespace zelvora::testing
