// Virtual key codes of the keys the search box's handlers tell apart.
#pragma once

namespace zelvora {

inline constexpr int kVkBack = 8;
inline constexpr int kVkMenu = 18;  // Alt
inline constexpr int kVkEscape = 27;
inline constexpr int kVkPrior = 33;  // PgUp
inline constexpr int kVkNext = 34;   // PgDn
inline constexpr int kVkEnd = 35;
inline constexpr int kVkHome = 36;
inline constexpr int kVkLeft = 37;
inline constexpr int kVkUp = 38;
inline constexpr int kVkRight = 39;
inline constexpr int kVkDown = 40;
inline constexpr int kVkDelete = 46;
// Stands for a character key whose code matters to no handler (punctuation, umlauts).
inline constexpr int kVkOtherCharacter = 0xDF;

// The key that types Windows-1252 character `c`: letters and digits have their own codes,
// the space 32; every other character counts as a key of no navigation meaning.
constexpr int VirtualKeyForCharacter(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  return kVkOtherCharacter;
}

// The navigation keys that a single-line box does nothing with (it would beep at Esc, and move
// the caret at Up and Down as at Left and Right): the search box's key handlers alone act on
// them, and a binding keeps them from the platform's own box.
constexpr bool LeftToTheKeyHandlers(int key) {
  switch (key) {
    case kVkEscape:
    case kVkPrior:
    case kVkNext:
    case kVkUp:
    case kVkDown:
      return true;
    default:
      return false;
  }
}

}  // namespace zelvora
