// Observers that put one kind of program change onto a widget through the binding's own call:
// a control's bounds, a menu item's check mark, a label's caption. Each shows the value it
// mirrors at once, follows every change, and lets go of its subject when it is destroyed.
#pragma once

#include <functional>
#include <string>

#include "browser/controls/control.h"
#include "browser/controls/label.h"
#include "browser/controls/menu_item.h"

namespace zelvora {

class GeometryMirror : public GeometryObserver {
 public:
  // `apply` gets the bounds with a width and height of at least 0.
  GeometryMirror(Control& control, std::function<void(const Bounds&)> apply);
  ~GeometryMirror() override;
  GeometryMirror(const GeometryMirror&) = delete;
  GeometryMirror& operator=(const GeometryMirror&) = delete;

  void BoundsChanged(const Bounds& bounds) override;

 private:
  Control& control_;
  std::function<void(const Bounds&)> apply_;
};

class CheckMirror : public MenuItem::Observer {
 public:
  CheckMirror(MenuItem& item, std::function<void(bool checked)> apply);
  ~CheckMirror() override;
  CheckMirror(const CheckMirror&) = delete;
  CheckMirror& operator=(const CheckMirror&) = delete;

  void CheckedChanged(bool checked) override { apply_(checked); }

 private:
  MenuItem& item_;
  std::function<void(bool)> apply_;
};

class LabelMirror : public Label::Observer {
 public:
  // `apply` gets the caption as Windows-1252 text.
  LabelMirror(Label& label, std::function<void(const std::string& caption)> apply);
  ~LabelMirror() override;
  LabelMirror(const LabelMirror&) = delete;
  LabelMirror& operator=(const LabelMirror&) = delete;

  void CaptionChanged(const std::string& caption) override { apply_(caption); }

 private:
  Label& label_;
  std::function<void(const std::string&)> apply_;
};

}  // namespace zelvora
