// The painted tab strip's facts for its accessible object, from the logic's TabSet and the
// places the strip draws its tabs at; the names from the declared accessible names.
#pragma once

#include "bindings/common/form_view.h"
#include "bindings/win32/tab_strip_accessible.h"
#include "browser/controls/tab_set.h"

namespace zelvora {

class BoundTabs;

class TabSetFacts : public TabStripFacts {
 public:
  TabSetFacts(FormView& view, TabSet& control, const BoundTabs& strip)
      : view_(view), control_(control), strip_(strip) {}

  std::wstring ListName() const override;
  std::vector<std::wstring> TabNames() const override;
  std::vector<std::wstring> TabKeys() const override;
  int SelectedTab() const override { return control_.TabIndex(); }
  RECT TabRect(int tab) const override;
  int TabAtPoint(POINT client) const override;
  void Choose(int tab) override;

 private:
  FormView& view_;
  TabSet& control_;
  const BoundTabs& strip_;
};

}  // namespace zelvora
