// What a screen reader finds in the tab strip that the program paints itself: the answer to
// WM_GETOBJECT, an accessible page tab list with one page tab per tab, the selected one marked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bindings/win32/win32_api.h"

namespace zelvora {

// What the accessible object asks of the strip while the strip exists.
class TabStripFacts {
 public:
  virtual ~TabStripFacts() = default;
  virtual std::wstring ListName() const = 0;
  virtual std::vector<std::wstring> TabNames() const = 0;
  virtual std::vector<std::wstring> TabKeys() const = 0;
  virtual int SelectedTab() const = 0;
  // The tab's place in the strip's client pixels.
  virtual RECT TabRect(int tab) const = 0;
  // The tab at a point of the client area, -1 for none.
  virtual int TabAtPoint(POINT client) const = 0;
  // The tab chosen as a click on it chooses it.
  virtual void Choose(int tab) = 0;
};

// Answers the strip's WM_GETOBJECT. A screen reader may keep the object after the strip has
// gone: from the destruction of this object on, it answers that the strip is gone.
class TabStripAccessibility {
 public:
  TabStripAccessibility(HWND strip, TabStripFacts& facts);
  ~TabStripAccessibility();
  TabStripAccessibility(const TabStripAccessibility&) = delete;
  TabStripAccessibility& operator=(const TabStripAccessibility&) = delete;

  // The result of WM_GETOBJECT for the client object; 0 for any other object.
  LRESULT Answer(WPARAM wparam, LPARAM lparam);

  // What the object holds of the strip: the facts until Disconnect, and the window.
  struct Link;

 private:
  std::shared_ptr<Link> link_;
};

}  // namespace zelvora
