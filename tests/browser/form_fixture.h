// A main window logic running in a fresh folder with generated dictionaries, for tests that
// drive it in-process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/form/main_form.h"
#include "headless/headless_view.h"
#include "headless/recording_host.h"
#include "support/temp_dir.h"

namespace zelvora::testing {

// Headword `i` of a generated dictionary: `prefix` and i in four letters ("eaaaa", "eaaab").
std::string FixtureHeadword(char prefix, std::int64_t i);

// Writes `count` generated entries, each with the one line "<prefix><i>".
void WriteFixtureDictionary(const std::string& path, char prefix, std::int64_t count);

// Runs the tests inside a temporary folder holding e_g.lib and g_e.lib.
class FormInFolder {
 public:
  FormInFolder(std::int64_t english_german, std::int64_t german_english);
  ~FormInFolder();

  // Creates the window and runs its start-up, as the program does.
  MainForm& Start();
  MainForm& form() { return *form_; }
  // The form's widgets without a screen, made before the start-up.
  HeadlessView& view() { return *view_; }
  const TempDir& dir() const { return dir_; }

  RecordingHost host;

 private:
  TempDir dir_;
  CurrentFolder in_dir_{dir_.path()};
  std::unique_ptr<MainForm> form_;
  std::unique_ptr<HeadlessView> view_;
};

}  // namespace zelvora::testing
