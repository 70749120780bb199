// The Win32 window as a screen reader finds it through AccessibleObjectFromWindow: the painted
// tab strip as a page tab list of two page tabs with the selected one marked, and the standard
// controls named.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <cwchar>
#include <string>

#include "window_fixture.h"

namespace zelvora {
namespace {

// The client object of a window, released when it goes.
class Accessible {
 public:
  explicit Accessible(HWND window) {
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(&object_));
  }
  ~Accessible() {
    if (object_ != nullptr) object_->Release();
  }
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  IAccessible* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  std::wstring Name(long child = CHILDID_SELF) const {
    return Text([&](VARIANT id, BSTR* text) { return object_->get_accName(id, text); }, child);
  }
  std::wstring Shortcut(long child) const {
    return Text([&](VARIANT id, BSTR* text) { return object_->get_accKeyboardShortcut(id, text); },
                child);
  }
  long Role(long child = CHILDID_SELF) const { return Number(&IAccessible::get_accRole, child); }
  long State(long child = CHILDID_SELF) const { return Number(&IAccessible::get_accState, child); }

 private:
  static VARIANT Child(long child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
  }
  template <typename Get>
  static std::wstring Text(Get get, long child) {
    BSTR text = nullptr;
    if (get(Child(child), &text) != S_OK || text == nullptr) return L"";
    std::wstring value(text, SysStringLen(text));
    SysFreeString(text);
    return value;
  }
  long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) const {
    VARIANT value;
    VariantInit(&value);
    if ((object_->*get)(Child(child), &value) != S_OK || value.vt != VT_I4) return -1;
    return value.lVal;
  }

  IAccessible* object_ = nullptr;
};

class AccessibilityTest : public testing::WindowFixture {
 protected:
  AccessibilityTest() { CoInitialize(nullptr); }
  ~AccessibilityTest() override { CoUninitialize(); }
};

TEST_F(AccessibilityTest, TheTabStripIsAPageTabListWithTheSelectedTabMarked) {
  Open();
  const Accessible strip(w().TabSet1);
  ASSERT_TRUE(strip) << "the strip answers WM_GETOBJECT";
  EXPECT_EQ(strip.Role(), ROLE_SYSTEM_PAGETABLIST);
  EXPECT_EQ(strip.Name(), L"Direction");
  long count = 0;
  EXPECT_EQ(strip->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  const struct {
    long child;
    const wchar_t* name;
    const wchar_t* keys;
  } tabs[] = {{1, L"English-German", L"Alt+E"}, {2, L"German-English", L"Alt+G"}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.child);
    EXPECT_EQ(strip.Role(tab.child), ROLE_SYSTEM_PAGETAB);
    EXPECT_EQ(strip.Name(tab.child), tab.name);
    EXPECT_EQ(strip.Shortcut(tab.child), tab.keys);
    EXPECT_TRUE(strip.State(tab.child) & STATE_SYSTEM_SELECTABLE);
  }
  EXPECT_EQ(strip.Role(3), -1) << "no third tab";

  // The mark follows the logic's tab, and the default action chooses a tab as a click does.
  for (const int tab : {0, 1, 0}) {
    SCOPED_TRACE(tab);
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = tab + 1;
    EXPECT_EQ(strip->accDoDefaultAction(id), S_OK);
    Pump();
    EXPECT_EQ(state().CurrentDirection, tab);
    EXPECT_EQ(TabIndex(), tab) << "the strip draws the chosen tab raised";
    EXPECT_EQ(strip.State(tab + 1) & STATE_SYSTEM_SELECTED, STATE_SYSTEM_SELECTED);
    EXPECT_EQ(strip.State(2 - tab) & STATE_SYSTEM_SELECTED, 0);
    VARIANT selection;
    VariantInit(&selection);
    EXPECT_EQ(strip->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, tab + 1);
  }

  // Each tab's place on the screen is where the point finds it again.
  for (long child = 1; child <= 2; ++child) {
    long left = 0, top = 0, width = 0, height = 0;
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    ASSERT_EQ(strip->accLocation(&left, &top, &width, &height, id), S_OK);
    EXPECT_GT(width, 0);
    VARIANT found;
    VariantInit(&found);
    ASSERT_EQ(strip->accHitTest(left + width / 2, top + height / 2, &found), S_OK);
    EXPECT_EQ(found.lVal, child);
  }
}

// The edit box's name comes from the label before it, the others' from their window texts
// (which they do not show); the edit box still holds its own text.
TEST_F(AccessibilityTest, TheStandardControlsAreNamed) {
  Open();
  const struct {
    HWND window;
    const wchar_t* name;
  } controls[] = {
      {w().Edit1->hwnd(), L"Search"},
      {w().ListBox1->hwnd(), L"Headwords"},
      {w().ListBox2->hwnd(), L"Translation"},
      {w().ScrollBar1->hwnd(), L"Headword position"},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(std::string(control.name, control.name + wcslen(control.name)));
    const Accessible object(control.window);
    ASSERT_TRUE(object);
    EXPECT_EQ(object.Name(), control.name);
  }
  EXPECT_EQ(Accessible(w().Edit1->hwnd()).Role(), ROLE_SYSTEM_TEXT);
  Type("abc");
  EXPECT_EQ(EditText(), "abc") << "the label is no part of the box";
  EXPECT_EQ(Accessible(w().Edit1->hwnd()).Name(), L"Search");
}

}  // namespace
}  // namespace zelvora
