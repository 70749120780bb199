/*
 * Shows a context menu for the translation list and carries out the command chosen.
 * ShowTranslationPopup finds the row under the pointer, fills a temporary menu from what
 * TranslationMenu returns for it, and waits for the choice; the command's text is then looked up
 * or goes to SetClipboardText.
 */
#include "bindings/win32/translation_popup.h"

#include <cstring>
#include <string>

#include "browser/form/look_up_term.h"
#include "browser/form/translation_menu.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

// Plain text onto the clipboard, its lines ended as Windows ends them.
void SetClipboardText(HWND owner, const std::string& text) {
  std::wstring wide;
  for (const wchar_t c : platform::WideFromText(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes); memory != nullptr) {
    if (void* target = GlobalLock(memory); target != nullptr) {
      std::memcpy(target, wide.c_str(), bytes);
      GlobalUnlock(memory);
      // On success the system owns the memory, so it is freed here just when the call fails.
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

}  // namespace

void ShowTranslationPopup(HWND owner, HWND list, Binding& binding, LPARAM lparam) {
  // The casts to short keep the sign: screen points left of or above the primary monitor are
  // negative, and the keyboard's -1 would otherwise read as 65535.
  POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  int row = -1;
  if (at.x == -1 && at.y == -1) {  // the keyboard's menu key: at the list's corner
    at = {0, 0};
    ClientToScreen(list, &at);
  } else {
    POINT client = at;
    ScreenToClient(list, &client);
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    // A nonzero high word means the point lies outside the list's items; row then stays -1.
    if (HIWORD(hit) == 0) row = LOWORD(hit);
  }
  const std::vector<TranslationMenuCommand> commands = TranslationMenu(binding.form.ListBox2, row);
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (commands[i].separated) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // Ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen; id 1 is commands[0].
    AppendMenuW(menu, MF_STRING | (commands[i].enabled ? 0 : MF_GRAYED), i + 1,
                platform::WideFromText(commands[i].caption).c_str());
  }
  const int chosen = static_cast<int>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
  DestroyMenu(menu);
  if (chosen <= 0) return;
  const TranslationMenuCommand& command = commands[static_cast<std::size_t>(chosen - 1)];
  if (command.kind == TranslationMenuCommand::Kind::kLookUp) {
    LookUpInOtherDirection(binding.form, command.text);  // each step runs as an event
  } else {
    SetClipboardText(owner, command.text);
  }
}

}  // namespace zelvora
