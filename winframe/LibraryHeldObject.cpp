#include "winframe/LibraryHeldObject.h"

#include "winframe/AppModule.h"
#include "winframe/ModuleInstance.h"

CLibraryHold::CLibraryHold(Destroy destroy) : m_module(TakeModuleReference()), m_destroy(destroy)
{
    if (CAppModule* module = ThisAppModule())
        module->Lock();
}

CLibraryHold::~CLibraryHold()
{
    if (CAppModule* module = ThisAppModule())
        module->Unlock();
}

ULONG CLibraryHold::AddReference()
{
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

LONG CLibraryHold::DropReference()
{
    return InterlockedDecrement(&m_references);
}

// The release routine's work in C++: one reference less; the last destroys the object. Answers the
// count left in the low half, and in the high half the library reference to give back once the
// object is gone (null while references are left).
extern "C" ULONGLONG __stdcall DropLibraryHeldReference(IUnknown* object)
{
    CLibraryHold& hold = *reinterpret_cast<CLibraryHold*>(reinterpret_cast<char*>(object) + kLibraryHoldOffset);
    const LONG left = hold.DropReference();
    if (left != 0)
        return static_cast<ULONG>(left);
    const HMODULE module = hold.Module();
    hold.DestroyObject(object);
    return static_cast<ULONGLONG>(reinterpret_cast<UINT_PTR>(module)) << 32;
}

// ULONG __stdcall Release(IUnknown* object). With a reference to give back, the module handle
// takes the object's place as the one stdcall argument and FreeLibrary is jumped to: it pops that
// argument and returns to Release's caller, with the library unmapped if that was its last
// reference.
asm(".text\n"
    ".globl _ReleaseLibraryHeldObject@4\n"
    "_ReleaseLibraryHeldObject@4:\n"
    "    pushl 4(%esp)\n"
    "    call _DropLibraryHeldReference@4\n"
    "    testl %edx, %edx\n"
    "    jnz 1f\n"
    "    ret $4\n"
    "1:  movl %edx, 4(%esp)\n"
    "    jmp *__imp__FreeLibrary@4\n");
