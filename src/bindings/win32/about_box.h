// The About box on standard Windows controls: a modal dialog owned by the main window that
// names the program and its version, shows both dictionaries' entry counts (written afresh
// every time it is shown) and writes the download page for the web browser.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bindings/win32/gdi_font.h"
#include "bindings/win32/win32_api.h"

namespace zelvora {

class TAboutBox {
 public:
  // `word_count` gives the entry count of a direction (0 English-German, 1 German-English).
  // The box is created hidden, owned by `owner`.
  TAboutBox(HWND owner, std::function<std::int32_t(int direction)> word_count);
  ~TAboutBox();
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  // `open_page` hands the written page to the shell; by default ShellExecute "open".
  void set_page_opener(std::function<void(HWND owner, const std::string& path)> open_page) {
    open_page_ = std::move(open_page);
  }
  // The modal showing also ends when this becomes true (the session ended).
  void set_stop_condition(std::function<bool()> stop) { stop_ = std::move(stop); }

  // Shows the box centred on the screen with the owner disabled, and returns IDOK or IDCANCEL
  // when the user has closed it; it is hidden again, not destroyed.
  int ShowModal();
  bool showing() const { return showing_; }

  // Fills the two counts; runs every time the box is shown, once it is visible.
  void FormActivate();
  // Writes the download page and asks the shell to open it; errors go to the error box.
  void Button1Click();

  // The windows, under their component names.
  HWND AboutBox = nullptr;
  HWND Panel1 = nullptr;
  HWND OKButton = nullptr;
  HWND ProgramIcon = nullptr;
  HWND Label1 = nullptr;
  HWND Label2 = nullptr;
  HWND Label3 = nullptr;
  HWND N_EG = nullptr;
  HWND Label5 = nullptr;
  HWND N_GE = nullptr;
  HWND Button1 = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Build();
  HWND Child(const wchar_t* window_class, const std::string& text, DWORD style, int id, int left,
             int top, int width, int height);
  void EndModal(int result);
  int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

  HWND owner_;
  std::function<std::int32_t(int)> word_count_;
  std::function<void(HWND, const std::string&)> open_page_;
  std::function<bool()> stop_;
  const int dpi_;
  GdiFont font_;
  GdiFont ok_font_;
  HICON icon_ = nullptr;
  bool showing_ = false;
  int result_ = IDCANCEL;
};

// ShellExecute "open" on the page's full path in its folder: a bare name would reach Wine's
// browser helper as a web address.
void OpenPageWithShell(HWND owner, const std::string& path);

}  // namespace zelvora
