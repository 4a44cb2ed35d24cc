// The listener through which the engine announces new data: it hands each notification to the
// graph window's thread with SendMessageW, so engine threads never touch the graph.
#pragma once
#include "monitor/EngineInterfaces.h"
#include "winframe/LibraryHeldObject.h"

// Messages sent to the listener's target window. Private to this library and the graph.
const UINT kDataChangedMessage = WM_APP + 76;  // wParam: the engine's value (0: new samples); lParam 0
const UINT kCounterStateMessage = WM_APP + 77; // wParam: counter index; lParam: non-zero = hidden

// The engine may hold it, and call it, after the host has freed the library: it keeps the library
// loaded until its last call has returned (CLibraryHeldObject).
class CoPerfMonListener final : public CLibraryHeldObject<JNAPI::PerfMon::IAdviseListener>
{
public:
    // S_OK with a new listener whose one count belongs to the caller; E_POINTER without a place for
    // it, E_OUTOFMEMORY when it cannot be allocated.
    static HRESULT CreateInstance(CoPerfMonListener** result);

    // The window that receives the two messages; 0 sends nothing.
    void SetTargetWindow(HWND window);
    HWND GetTargetWindow() const;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE OnDataChanged(ULONG value) override;
    HRESULT STDMETHODCALLTYPE OnCounterState(ULONG index, BYTE inactive) override;

private:
    CoPerfMonListener() = default;
    // Only Release destroys it.
    ~CoPerfMonListener() override = default;

    HWND volatile m_target = nullptr;
};
