/*
 * Answers WM_GETOBJECT for a tab strip with a COM object that describes the list and its tabs.
 * Answer makes a new PageTabList per client request and passes it to the system; the objects made
 * so share one Link with their TabStripAccessibility. Queries about names, selection and places go
 * through the Link to TabStripFacts at the moment they are asked, so replies follow the strip's
 * present state. When TabStripAccessibility is destroyed it clears the facts pointer, and objects
 * still held by a client then answer RPC_E_DISCONNECTED wherever they would need the strip.
 */
#include "bindings/win32/tab_strip_accessible.h"

#include <oleacc.h>

#include "platform/win32/wide_text.h"
#include "shell/accessible_names.h"

namespace zelvora {

// Held by shared_ptr from both sides, so it outlives whichever goes first and a late call can
// still read the null facts. It does not own the facts.
struct TabStripAccessibility::Link {
  TabStripFacts* facts = nullptr;  // none once the strip has gone
  HWND strip = nullptr;
};

namespace {

// The page tab list as an IAccessible: the list itself is CHILDID_SELF, tab i the simple
// element i + 1.
class PageTabList final : public IAccessible {
 public:
  explicit PageTabList(std::shared_ptr<TabStripAccessibility::Link> link)
      : link_(std::move(link)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all three
    // ids. The pointer handed out carries its own reference, which the client must release.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object may be gone after `delete this`; reading
    // references_ for the return value would touch freed memory.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: screen readers call the IAccessible methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!Alive()) return RPC_E_DISCONNECTED;
    // The parent of a client object is the window object of the same HWND, which the system
    // supplies.
    return AccessibleObjectFromWindow(link_->strip, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (count == nullptr) return E_POINTER;
    if (!Alive()) return RPC_E_DISCONNECTED;
    *count = Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    if (dispatch == nullptr) return E_POINTER;
    *dispatch = nullptr;
    if (!Alive()) return RPC_E_DISCONNECTED;
    // S_FALSE with a null dispatch tells the client to keep asking this object, with the child id.
    // CHILDID_SELF gives kSelf, which is -1, and is refused like an unknown id.
    return TabOf(child) >= 0 ? S_FALSE : E_INVALIDARG;  // the tabs are simple elements
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Arguments are evaluated before Text checks Alive, so the list's name needs its own null test
    // here. The lambda needs none: Text calls it after that check and with an index already in
    // range.
    return Text(child, name, link_->facts ? link_->facts->ListName() : std::wstring(),
                [this](int tab) { return link_->facts->TabNames().at(tab); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override { return None(value); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override { return None(text); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    if (tab == kInvalid) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = tab == kSelf ? ROLE_SYSTEM_PAGETABLIST : ROLE_SYSTEM_PAGETAB;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    if (tab == kInvalid) return E_INVALIDARG;
    // Invisibility is reported for the list and the tabs alike, since the tabs are painted in the
    // strip's window.
    long flags = IsWindowVisible(link_->strip) ? 0 : STATE_SYSTEM_INVISIBLE;
    if (tab >= 0) {
      flags |= STATE_SYSTEM_SELECTABLE;
      if (tab == link_->facts->SelectedTab()) flags |= STATE_SYSTEM_SELECTED;
    }
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return None(help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (topic != nullptr) *topic = 0;
    return None(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return Text(child, keys, std::wstring(),
                [this](int tab) { return link_->facts->TabKeys().at(tab); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    focus->vt = VT_EMPTY;  // the strip takes no focus
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = link_->facts->SelectedTab();
    // Covers no selection (-1) as well as an index beyond the tabs, so the child id below is one
    // that TabOf accepts: tab 2 is reported as 3.
    if (tab < 0 || tab >= Count()) {
      selection->vt = VT_EMPTY;
      return S_FALSE;
    }
    selection->vt = VT_I4;
    selection->lVal = tab + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Text(child, action, std::wstring(),
                [](int) { return platform::WideFromText(kTabDefaultAction); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    // The list itself cannot be selected, and a request without SELFLAG_TAKESELECTION is refused;
    // other flags sent along with it have no effect.
    if (tab < 0 || !(flags & SELFLAG_TAKESELECTION)) return E_INVALIDARG;
    link_->facts->Choose(tab);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
      return E_POINTER;
    }
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    if (tab == kInvalid) return E_INVALIDARG;
    RECT rect;
    if (tab == kSelf) {
      GetClientRect(link_->strip, &rect);
    } else {
      rect = link_->facts->TabRect(tab);
    }
    // The RECT is converted as two points, its corners, from client to screen pixels; the null
    // target window stands for the screen. Width and height are taken after that.
    MapWindowPoints(link_->strip, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    // Set before the checks, so a failed or empty answer still leaves the client a defined
    // VARIANT.
    end->vt = VT_EMPTY;
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(start);
    if (tab == kInvalid) return E_INVALIDARG;
    int to = -1;
    if (tab == kSelf) {
      if (direction == NAVDIR_FIRSTCHILD) to = 0;
      if (direction == NAVDIR_LASTCHILD) to = Count() - 1;
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT) {
      to = tab + 1;
    } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT) {
      to = tab - 1;
    }
    // One range check serves every direction. With 3 tabs, next from tab 2 gives 3 and ends here,
    // as does previous from tab 0 with -1; the last child of an empty list is -1 too, and an
    // unhandled direction leaves -1.
    if (to < 0 || to >= Count()) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = to + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
    if (found == nullptr) return E_POINTER;
    found->vt = VT_EMPTY;
    if (!Alive()) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(link_->strip, &point);
    RECT client;
    GetClientRect(link_->strip, &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    found->vt = VT_I4;
    // TabAtPoint's -1 becomes 0, which is CHILDID_SELF, and tab 0 becomes child id 1.
    found->lVal = link_->facts->TabAtPoint(point) + 1;  // CHILDID_SELF between the tabs
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    // The list has no default action, matching the empty text get_accDefaultAction gives for it.
    if (tab < 0) return tab == kSelf ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    link_->facts->Choose(tab);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Both markers are negative, so `tab >= 0` is the test for a real tab throughout the class.
  static constexpr int kSelf = -1;
  static constexpr int kInvalid = -2;

  bool Alive() const { return link_->facts != nullptr; }
  // Needs a live strip: it dereferences the facts, so callers check Alive first. The same holds
  // for TabOf, which calls it.
  int Count() const { return static_cast<int>(link_->facts->TabNames().size()); }
  // kSelf for the list, the tab's index, or kInvalid.
  int TabOf(const VARIANT& child) const {
    if (child.vt != VT_I4) return kInvalid;
    if (child.lVal == CHILDID_SELF) return kSelf;
    // With 3 tabs, ids 1 to 3 give tabs 0 to 2, and id 4 gives kInvalid. Counting anew on each
    // call means an id the client kept from before a tab was removed is refused once it is out of
    // range.
    return child.lVal >= 1 && child.lVal <= Count() ? static_cast<int>(child.lVal - 1) : kInvalid;
  }
  static HRESULT None(BSTR* text) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    return S_FALSE;
  }
  // The common path of the text properties: checks the pointer, the strip and the child id in that
  // order, then takes the list's text or the tab's. An empty text is answered as S_FALSE with a
  // null string; otherwise the client owns the BSTR and frees it.
  template <typename OfTab>
  HRESULT Text(const VARIANT& child, BSTR* text, const std::wstring& of_list, OfTab of_tab) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    if (!Alive()) return RPC_E_DISCONNECTED;
    const int tab = TabOf(child);
    if (tab == kInvalid) return E_INVALIDARG;
    const std::wstring value = tab == kSelf ? of_list : of_tab(tab);
    if (value.empty()) return S_FALSE;
    *text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    return *text != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // Starts at 1 for the creator, who must call Release once; Answer does so after handing the
  // object over.
  LONG references_ = 1;
  std::shared_ptr<TabStripAccessibility::Link> link_;
};

}  // namespace

// Keeps the address of `facts`, which must therefore stay valid until this object is destroyed.
TabStripAccessibility::TabStripAccessibility(HWND strip, TabStripFacts& facts)
    : link_(std::make_shared<Link>()) {
  link_->facts = &facts;
  link_->strip = strip;
}

TabStripAccessibility::~TabStripAccessibility() {
  // Clears the pointer and leaves the Link itself to its last holder, which may be a PageTabList
  // that a client still keeps.
  link_->facts = nullptr;
}

LRESULT TabStripAccessibility::Answer(WPARAM wparam, LPARAM lparam) {
  // OBJID_CLIENT is negative as a LONG. Comparing 32 bits makes the match independent of how the
  // value was widened to a 64-bit LPARAM.
  if (static_cast<LONG>(lparam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  auto* list = new PageTabList(link_);
  const LRESULT result = LresultFromObject(IID_IAccessible, wparam, list);
  list->Release();  // LresultFromObject holds its own reference while the object is in use
  return result;
}

}  // namespace zelvora
