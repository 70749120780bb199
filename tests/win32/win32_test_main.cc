// The binding tests' entry: the common controls registered and the error boxes' caption set,
// as the program's start-up does.
#include <gtest/gtest.h>

#include "bindings/win32/error_box.h"
#include "bindings/win32/win32_api.h"
#include "shell/about_texts.h"

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  zelvora::SetErrorBoxTitle(zelvora::kApplicationTitle);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
