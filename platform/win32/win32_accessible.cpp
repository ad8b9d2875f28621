/*
 * Answers requests for a window's MSAA client object by wrapping the system's standard one and
 * putting stored texts in place of its name and description. AnswerAccessibleObject makes the
 * standard object, wraps it with a copy of the texts, and turns the wrapper into the LRESULT that
 * goes back to whoever asked. DescribeTexts fills such texts from UTF-8, and DescribeWindow also
 * raises an event so that listeners know to ask again. A wrapper keeps the texts it was made with,
 * so new ones are seen through an object made by a later request.
 */
#include "platform/win32/win32_accessible.h"

#include <oleacc.h>

#include <string>

#include "boundary/window_services.h"
#include "platform/win32/win32_shared.h"

namespace {

// The length of -1 makes both calls count the terminating null, which the last resize drops: "abc"
// gives a count of 4, a buffer of 4 and a result of length 3. If the conversion fails, the count
// is 0 and the buffer still holds one unit, so the resize goes to 0 and the result is empty.
std::wstring Wide(const char* text) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(size_t(count > 0 ? count : 1), L'\0');
  if (count > 0) MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), count);
  wide.resize(wide.size() - 1);
  return wide;
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The BSTR is newly allocated and belongs to the caller, as COM expects of an out parameter.
HRESULT Give(const std::wstring& text, BSTR* out) {
  if (!out) return E_INVALIDARG;
  *out = SysAllocStringLen(text.data(), UINT(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The standard client object, but for its own name and description: everything else (role,
// place, state, parent) is the system's answer.
class DrawnWindowAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to the standard object without adding one; Release gives it
  // back with the wrapper's last reference.
  DrawnWindowAccessible(IAccessible* standard, const AccessibleTexts& texts)
      : standard_(standard), texts_(texts) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    // One pointer serves all three, since IAccessible derives from IDispatch and that from
    // IUnknown. Other interfaces are refused, not passed on: a pointer from the standard object
    // would lead past this wrapper.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because the member is gone once delete has run.
    const ULONG left = --references_;
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  // The ids found here are later passed to Invoke, so both calls must go to the same object.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    return standard_->Invoke(member, id, locale, flags, params, result, exception, wrong);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // An empty text counts as none given, and the standard object answers. The named dialog boxes
    // rely on this for their description, which they pass as "".
    if (IsSelf(child) && !texts_.name.empty()) return Give(texts_.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && !texts_.description.empty()) return Give(texts_.description, description);
    return standard_->get_accDescription(child, description);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can live only on the heap and end only through Release.
  ~DrawnWindowAccessible() = default;
  IAccessible* standard_;
  AccessibleTexts texts_;  // a copy: the object may outlive the window
  // The first reference is the creator's, which AnswerAccessibleObject drops after handing the
  // object over.
  ULONG references_ = 1;
};

}  // namespace

// Changed in place by PlatformDescribePlanView; wrappers already handed out keep their own copies.
AccessibleTexts plan_view_texts;

LRESULT AnswerAccessibleObject(HWND window, WPARAM wparam, LPARAM lparam,
                               const AccessibleTexts& texts) {
  // Object ids are signed 32-bit values and OBJID_CLIENT is negative, so the cut to LONG makes the
  // comparison hold however the upper half of a 64-bit lparam was filled.
  if (LONG(lparam) != OBJID_CLIENT) return 0;
  // The object is handed over through COM; the thread may not have started it yet.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    // The same 0 as for another object, on which BoxNameProc goes on to the default handling.
    return 0;
  }
  auto* accessible = new DrawnWindowAccessible(standard, texts);
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wparam, accessible);
  accessible->Release();  // LresultFromObject holds its own reference
  return answer;
}

// Screen readers that listen hear the change through the event and read the new text.
void DescribeTexts(AccessibleTexts* texts, const char* name, const char* description) {
  texts->name = Wide(name);
  texts->description = Wide(description);
}

void DescribeWindow(HWND window, AccessibleTexts* texts, const char* name,
                    const char* description) {
  // Stored before the event is raised, so that a listener asking at once gets the new texts, and
  // stored without a window too, ready for a later request.
  DescribeTexts(texts, name, description);
  if (window) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void PlatformDescribePlanView(const char* name, const char* description) {
  DescribeWindow(Win32MainWindow(), &plan_view_texts, name, description);
}
