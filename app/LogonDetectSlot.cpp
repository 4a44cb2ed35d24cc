#include "app/LogonDetectSlot.h"

#include "base/Sync.h"

namespace {

// Made with the library's start-up, before any export can run, so two threads never race to make
// it. A notice pins the library: the slot can only go with one in it at process end, when its
// window and its references need no freeing, so it is left as it is then.
struct Slot
{
    ~Slot()
    {
        notice.popup.release();
        notice.pin.release();
    }

    CriticalSection lock;
    bool claimed = false;
    DWORD ownerId = 0;
    ScopedKernelHandle owner;  // the owning thread, to see that it has ended (its id may be reused)
    LogonDetectNotice notice;
};

Slot g_slot;

bool OwnerEnded(const Slot& slot)
{
    return WaitForSingleObject(slot.owner.Get(), 0) == WAIT_OBJECT_0;
}

bool OwnedByCaller(const Slot& slot)
{
    return slot.ownerId == GetCurrentThreadId() && !OwnerEnded(slot);
}

void Empty(Slot& slot, LogonDetectNotice& notice)
{
    notice = std::move(slot.notice);
    slot.claimed = false;
    slot.ownerId = 0;
    slot.owner.Reset();
}

} // namespace

SlotClaim ClaimLogonDetectSlot(LogonDetectNotice& stale)
{
    Slot& slot = g_slot;
    SyncObject held(&slot.lock);
    if (slot.claimed)
    {
        if (!OwnerEnded(slot))
            return SlotClaim::Taken;
        Empty(slot, stale);
    }
    ScopedKernelHandle owner(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()));
    if (!owner)
        return SlotClaim::NoThreadHandle;
    slot.claimed = true;
    slot.ownerId = GetCurrentThreadId();
    slot.owner = std::move(owner);
    return SlotClaim::Claimed;
}

bool FillLogonDetectSlot(LogonDetectNotice& notice)
{
    Slot& slot = g_slot;
    SyncObject held(&slot.lock);
    if (!slot.claimed || !OwnedByCaller(slot))
        return false;
    slot.notice = std::move(notice);
    return true;
}

void AbandonLogonDetectSlot()
{
    LogonDetectNotice none;
    Slot& slot = g_slot;
    SyncObject held(&slot.lock);
    if (slot.claimed && OwnedByCaller(slot))
        Empty(slot, none);
}

SlotRelease ReleaseLogonDetectSlot(LogonDetectNotice& notice)
{
    Slot& slot = g_slot;
    SyncObject held(&slot.lock);
    if (!slot.claimed)
        return SlotRelease::Empty;
    if (!OwnedByCaller(slot) && !OwnerEnded(slot))
        return SlotRelease::OtherThread;
    Empty(slot, notice);
    return SlotRelease::Released;
}
