// A small JSON reader for the tests: parses the driver's output lines and the expected
// fragments, and tells whether an expected fragment matches an actual value.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora::testing {

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;
};

// Raises std::runtime_error for malformed input.
JsonValue ParseJson(std::string_view text);

// Empty when `actual` matches `expected`: every member an expected object names must match
// (members it does not name are not checked); arrays and scalars must match exactly. Otherwise
// a description of the first difference, with its path.
std::string JsonMismatch(const JsonValue& expected, const JsonValue& actual,
                         const std::string& path = "");

}  // namespace zelvora::testing
