/*
 * Implements the engine's advise listener: each notification is forwarded to the target window
 * with SendMessageW, and the window's result is returned as the HRESULT, or S_OK when there is no
 * target. The target is swapped atomically so that another thread can change it.
 */
#include "monitor/PerfMonListener.h"

#include <new>

HRESULT CoPerfMonListener::CreateInstance(CoPerfMonListener** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    CoPerfMonListener* listener = new (std::nothrow) CoPerfMonListener;
    if (!listener)
        return E_OUTOFMEMORY;
    *result = listener;
    return S_OK;
}

void CoPerfMonListener::SetTargetWindow(HWND window)
{
    InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&m_target), window);
}

HWND CoPerfMonListener::GetTargetWindow() const
{
    return m_target;
}

HRESULT CoPerfMonListener::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, JNAPI::PerfMon::IID_IAdviseListener))
    {
        *object = static_cast<JNAPI::PerfMon::IAdviseListener*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CoPerfMonListener::OnDataChanged(ULONG value)
{
    const CallUnderWay call(*this);
    HWND target = m_target;
    // Reading m_target once keeps the check and the send on the same handle, even if
    // SetTargetWindow runs meanwhile.
    return target ? static_cast<HRESULT>(SendMessageW(target, kDataChangedMessage, value, 0)) : S_OK;
}

HRESULT CoPerfMonListener::OnCounterState(ULONG index, BYTE inactive)
{
    const CallUnderWay call(*this);
    HWND target = m_target;
    return target ? static_cast<HRESULT>(SendMessageW(target, kCounterStateMessage, index, inactive)) : S_OK;
}
