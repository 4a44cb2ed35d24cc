// The process's one logon-detect notice: the thread that owns it, the pop-up and the pin that
// keeps the library loaded while it exists. A thread claims the slot before it makes the window,
// so two threads never both show one; a slot whose thread has ended is handed back to be cleaned
// up (its window went with the thread).
#pragma once
#include "notifications/DialogTrayMessageLogonDetect.h"
#include "notifications/ModuleReference.h"
#include "winframe/Owners.h"

#include <memory>

// What a filled slot holds. The pop-up goes before the pin that keeps its code loaded; a pop-up
// busy with its own messages deletes itself once they are over, and its pin is then parked, given
// back at the host's next call.
struct LogonDetectNotice
{
    std::unique_ptr<CModulePin> pin;
    std::unique_ptr<CDialogTrayMessageLogonDetect> popup;

    LogonDetectNotice() = default;
    LogonDetectNotice(LogonDetectNotice&&) = default;
    LogonDetectNotice& operator=(LogonDetectNotice&&) = default;
    ~LogonDetectNotice() { Clear(); }
    void Clear()
    {
        if (!CDialogTrayMessageLogonDetect::Delete(std::move(popup)) && pin)
            pin->Park();
        pin.reset();
    }
};

enum class SlotClaim
{
    Claimed,      // the calling thread holds it now and may make its pop-up
    Taken,        // a live thread holds it (the caller itself, too)
    NoThreadHandle  // the owner could not be recorded: nothing claimed
};

enum class SlotRelease
{
    Released,     // the caller's notice (if it had one) is in the out-argument
    OtherThread,  // a live thread owns it: refused
    Empty         // nothing to release
};

// Claims the slot for the calling thread. A slot left by a thread that has ended is emptied
// first and its notice handed back in stale, to be destroyed by the caller outside the lock.
SlotClaim ClaimLogonDetectSlot(LogonDetectNotice& stale);
// Fills the caller's claim with its shown notice. False, the notice left with the caller, when the
// claim went meanwhile (a Hide reached from the notice's own start).
bool FillLogonDetectSlot(LogonDetectNotice& notice);
// Gives up the caller's claim without a notice (a failure path).
void AbandonLogonDetectSlot();
// Empties the slot for the calling thread (its owner, or any thread when the owner has ended);
// the notice comes back in notice.
SlotRelease ReleaseLogonDetectSlot(LogonDetectNotice& notice);
