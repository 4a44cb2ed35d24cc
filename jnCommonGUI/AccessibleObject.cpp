/*
 * Wraps the system's standard IAccessible for a window's client area. For the window itself, name,
 * value, description, shortcut, default action, role and state come from a CAccessibleSource;
 * every other request, and every child element, goes to the standard object. Calls through
 * Standard first check the out-pointers and clear them. They then refuse when the object is
 * disconnected or called from a thread other than the window's, and they run inside CallGuarded.
 * Disconnect must be called when the window goes; after that those calls return
 * CO_E_OBJNOTCONNECTED.
 */
#include "jnCommonGUI/AccessibleObject.h"

#include "winframe/BoundaryGuard.h"

#include <new>

namespace {

const wchar_t kWhere[] = L"CAccessibleObject";

// Only a VT_I4 CHILDID_SELF means the window itself; any other VARIANT is handed to the standard
// object.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A text for the caller, or S_FALSE and null when there is none.
HRESULT Give(const std::wstring& text, BSTR* out)
{
    // An empty fact gives S_FALSE and leaves *out null, because Standard has already cleared it.
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Used for role and state, which reach the caller as VT_I4.
HRESULT Give(LONG number, VARIANT* out)
{
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

// An out-argument that holds nothing yet.
void Clear(BSTR* out)
{
    *out = nullptr;
}

void Clear(IDispatch** out)
{
    *out = nullptr;
}

void Clear(long* out)
{
    *out = 0;
}

// Standard's fold picks one Clear overload for each out-argument; a VARIANT becomes VT_EMPTY
// through VariantInit.
void Clear(VARIANT* out)
{
    VariantInit(out);
}

} // namespace

WindowConditions WindowConditionsOf(HWND window)
{
    // GetFocus answers for the calling thread's message queue only.
    return {IsWindowVisible(window) != FALSE, IsWindowEnabled(window) != FALSE, GetFocus() == window};
}

ComRef<CAccessibleObject> CAccessibleObject::Create(HWND window, CAccessibleSource& source)
{
    ComRef<IAccessible> standard;
    // If the standard object cannot be created, the result is an empty ComRef.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(standard.Receive()))))
        return {};
    return ComRef<CAccessibleObject>::Adopt(new (std::nothrow) CAccessibleObject(window, source, std::move(standard)));
}

CAccessibleObject::CAccessibleObject(HWND window, CAccessibleSource& source, ComRef<IAccessible> standard)
    : m_window(window),
      m_thread(GetWindowThreadProcessId(window, nullptr)),
      m_source(&source),
      m_standard(std::move(standard))
{
}

// The window is going: forget it, and let the system's stubs go, so that a client in another
// process holds nothing of this process any more.
void CAccessibleObject::Disconnect()
{
    // m_source also marks the connection, so a second Disconnect does nothing.
    if (!m_source)
        return;
    m_source = nullptr;
    m_window = nullptr;
    m_standard.Reset();
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT CAccessibleObject::CheckCall() const
{
    // A disconnected object reports that first, whatever thread the call comes from.
    if (!m_source)
        return CO_E_OBJNOTCONNECTED;
    if (GetCurrentThreadId() != m_thread)
        return RPC_E_WRONG_THREAD;
    return S_OK;
}

HRESULT CAccessibleObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // All three interfaces are answered with the same IAccessible pointer, since IAccessible
    // derives from IDispatch and IUnknown.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IAccessible))
    {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CAccessibleObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT CAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT CAccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

template <class Call, class... Out>
HRESULT CAccessibleObject::Standard(Call call, Out*... outs)
{
    // Any null out-pointer gives E_POINTER before anything is written. With no out-arguments, as
    // in accSelect, the fold over || is false and the call goes ahead.
    if (((outs == nullptr) || ...))
        return E_POINTER;
    (Clear(outs), ...);
    const CallUnderWay under(*this);
    return CallGuarded(kWhere, E_OUTOFMEMORY, [&] {
        const HRESULT check = CheckCall();
        // CheckCall runs before m_standard is used, so a disconnected object, whose standard
        // object was reset, never reaches it.
        return FAILED(check) ? check : call(m_standard.Get());
    });
}

// For the window itself, the pointer-to-member picks the fact to give, so get_accName with
// CHILDID_SELF returns DescribeAccessible().name, or S_FALSE when it is empty. For children, the
// standard method pointer is called.
template <class Field, class Out>
HRESULT CAccessibleObject::Own(const VARIANT& child, Out* out, Field AccessibleFacts::*field,
                               HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, Out*))
{
    return Standard(
        [&](IAccessible* object) {
            // The source is asked again on each request, so the answer reflects the window's facts
            // at that moment.
            return IsSelf(child) ? Give(m_source->DescribeAccessible().*field, out) : (object->*standard)(child, out);
        },
        out);
}

HRESULT CAccessibleObject::get_accParent(IDispatch** parent)
{
    return Standard([&](IAccessible* standard) { return standard->get_accParent(parent); }, parent);
}

HRESULT CAccessibleObject::get_accChildCount(long* count)
{
    return Standard([&](IAccessible* standard) { return standard->get_accChildCount(count); }, count);
}

HRESULT CAccessibleObject::get_accChild(VARIANT child, IDispatch** object)
{
    return Standard([&](IAccessible* standard) { return standard->get_accChild(child, object); }, object);
}

HRESULT CAccessibleObject::get_accName(VARIANT child, BSTR* name)
{
    return Own(child, name, &AccessibleFacts::name, &IAccessible::get_accName);
}

HRESULT CAccessibleObject::get_accValue(VARIANT child, BSTR* value)
{
    return Own(child, value, &AccessibleFacts::value, &IAccessible::get_accValue);
}

HRESULT CAccessibleObject::get_accDescription(VARIANT child, BSTR* description)
{
    return Own(child, description, &AccessibleFacts::description, &IAccessible::get_accDescription);
}

HRESULT CAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return Own(child, shortcut, &AccessibleFacts::keyboardShortcut, &IAccessible::get_accKeyboardShortcut);
}

HRESULT CAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return Own(child, action, &AccessibleFacts::defaultAction, &IAccessible::get_accDefaultAction);
}

HRESULT CAccessibleObject::get_accRole(VARIANT child, VARIANT* role)
{
    return Own(child, role, &AccessibleFacts::role, &IAccessible::get_accRole);
}

HRESULT CAccessibleObject::get_accState(VARIANT child, VARIANT* state)
{
    return Own(child, state, &AccessibleFacts::state, &IAccessible::get_accState);
}

HRESULT CAccessibleObject::get_accHelp(VARIANT child, BSTR* help)
{
    // Help and help topic always come from the standard object, even for the window itself.
    return Standard([&](IAccessible* standard) { return standard->get_accHelp(child, help); }, help);
}

HRESULT CAccessibleObject::get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic)
{
    return Standard([&](IAccessible* standard) { return standard->get_accHelpTopic(helpFile, child, topic); },
                    helpFile, topic);
}

HRESULT CAccessibleObject::get_accFocus(VARIANT* child)
{
    return Standard([&](IAccessible* standard) { return standard->get_accFocus(child); }, child);
}

HRESULT CAccessibleObject::get_accSelection(VARIANT* children)
{
    return Standard([&](IAccessible* standard) { return standard->get_accSelection(children); }, children);
}

HRESULT CAccessibleObject::accSelect(long flags, VARIANT child)
{
    // No out-arguments, so only the connection and thread checks apply.
    return Standard([&](IAccessible* standard) { return standard->accSelect(flags, child); });
}

HRESULT CAccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return Standard([&](IAccessible* standard) { return standard->accLocation(left, top, width, height, child); },
                    left, top, width, height);
}

HRESULT CAccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return Standard([&](IAccessible* standard) { return standard->accNavigate(direction, start, end); }, end);
}

HRESULT CAccessibleObject::accHitTest(long x, long y, VARIANT* child)
{
    return Standard([&](IAccessible* standard) { return standard->accHitTest(x, y, child); }, child);
}

// The action is posted by the source: this call returns before it runs, and touches nothing of
// the control afterwards.
HRESULT CAccessibleObject::accDoDefaultAction(VARIANT child)
{
    return Standard([&](IAccessible* standard) {
        if (!IsSelf(child))
            return standard->accDoDefaultAction(child);
        // Run starts the action and returns S_OK, Unavailable gives E_FAIL, and any other answer
        // gives DISP_E_MEMBERNOTFOUND.
        switch (AnswerDefaultAction(m_source->DescribeAccessible()))
        {
        case DefaultActionAnswer::Run:
            m_source->StartDefaultAction();
            return S_OK;
        case DefaultActionAnswer::Unavailable:
            return E_FAIL;
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
    });
}

// Nothing of the pop-ups is changed by a screen reader.
HRESULT CAccessibleObject::put_accName(VARIANT, BSTR)
{
    // Routed through Standard so that a disconnected or wrong-thread call still gets those errors
    // rather than E_NOTIMPL.
    return Standard([](IAccessible*) { return E_NOTIMPL; });
}

HRESULT CAccessibleObject::put_accValue(VARIANT, BSTR)
{
    return Standard([](IAccessible*) { return E_NOTIMPL; });
}
