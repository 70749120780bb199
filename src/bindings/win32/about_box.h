// The About box on standard Windows controls: a modal dialog owned by the main window. Its
// view (AboutView) walks the shell's declarations and decides what the dialog's events mean;
// this class makes the controls it declares, runs the modal loop and reports the messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bindings/common/about_view.h"
#include "bindings/win32/gdi_font.h"
#include "bindings/win32/glyph_button.h"
#include "bindings/win32/win32_api.h"
#include "shell/about_form.h"

namespace zelvora {

class TAboutBox : public AboutHost, private AboutPrimitives {
 public:
  // `word_count` gives the entry count of a direction (0 English-German, 1 German-English).
  // The box is created hidden, owned by `owner`.
  TAboutBox(HWND owner, std::function<std::int32_t(int direction)> word_count);
  ~TAboutBox() override;
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  AboutForm& form() { return form_; }

  // `open` replaces the shell's "open" operation (for tests): it gets the page's full path.
  void set_document_opener(std::function<void(HWND owner, const platform::NativePath& path)> open) {
    open_ = std::move(open);
  }
  // The modal showing also ends when this becomes true (the session ended).
  void set_stop_condition(std::function<bool()> stop) { stop_ = std::move(stop); }

  // Shows the box centred on the screen with the owner disabled, and returns when the user has
  // closed it; it is hidden again, not destroyed. FormActivate runs once it is visible.
  void ShowModal() override;
  void ShowErrorMessage(const std::string& text) override;
  void FocusOKButton() override;
  // ShellExecute "open" on the page's full path in its folder: a bare name would reach Wine's
  // browser helper as a web address.
  void OpenDocument(const platform::NativePath& folder, std::string_view name) override;

  // Where OK draws its glyph and its caption, in its own pixels.
  GlyphButtonPlaces OKButtonPlaces() const;

  bool showing() const { return showing_; }
  // IDOK (OK pressed) or IDCANCEL (the close box) of the last showing.
  int result() const { return result_; }

  // The windows, under their component names.
  HWND AboutBox = nullptr;
  HWND Panel1 = nullptr;
  HWND OKButton = nullptr;
  HWND ProgramIcon = nullptr;
  HWND Button1 = nullptr;
  // The labels on Panel1, in the form's order (Label1, Label2, Label3, N_EG, Label5, N_GE).
  std::vector<HWND> Labels;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateWidget(AboutWidgetId id, const AboutWidgetDeclaration& declaration) override;
  void SetText(AboutWidgetId id, const std::string& text) override;
  void SetFocus(AboutWidgetId id) override;
  void SetTabOrder(const std::vector<AboutWidgetId>& order) override;
  HWND MakeIcon(const AboutWidgetDeclaration& declaration, const Bounds& bounds);
  AboutWidgetId WidgetOf(HWND window) const;
  HWND Child(const wchar_t* window_class, std::string_view text, DWORD style, int id,
             const Bounds& bounds);
  void EndModal(int result);
  GlyphButtonLook OKButtonLook() const;
  int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }

  AboutForm form_;
  HWND owner_;
  std::function<void(HWND, const platform::NativePath&)> open_;
  std::function<bool()> stop_;
  const int dpi_;
  GdiFont font_;
  GdiFont ok_font_;
  HICON icon_ = nullptr;
  std::vector<HWND> widgets_;
  AboutView view_;
  bool showing_ = false;
  int result_ = IDCANCEL;
};

}  // namespace zelvora
