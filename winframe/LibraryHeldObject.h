#pragma once
#include <windows.h>
#include <unknwn.h>

#include <cstddef>

// What an object that the library hands to another party (the engine, a screen reader) holds
// while it lives: its reference count, a lock on the module object and one counted reference on
// the library, so that a host's FreeLibrary cannot unmap the code that the party still calls.
class CLibraryHold
{
public:
    using Destroy = void (*)(IUnknown* object);

    explicit CLibraryHold(Destroy destroy);
    ~CLibraryHold();
    CLibraryHold(const CLibraryHold&) = delete;
    CLibraryHold& operator=(const CLibraryHold&) = delete;

    ULONG AddReference();
    // One reference less: the count left. At 0 the caller destroys the object.
    LONG DropReference();
    // The library reference that the object's end gives back: null once pinned, or when none
    // could be had.
    HMODULE Module() const { return m_module; }
    // Keeps the library reference for good: the library stays loaded until the process ends.
    void Pin() { m_module = nullptr; }
    void DestroyObject(IUnknown* object) const { m_destroy(object); }

private:
    volatile LONG m_references = 1;
    HMODULE m_module;
    Destroy m_destroy;
};

// Where the release routine finds the hold: right after the interface's table pointer.
const size_t kLibraryHoldOffset = sizeof(void*);

// The base of such an object: Interface's counting on a CLibraryHold, and the object's end.
//
// The last Release destroys the object and then gives the library reference back with a jump
// into FreeLibrary in place of its own return: FreeLibrary returns straight to the caller of
// Release, so no instruction of the library runs after the library may have gone. That last
// Release answers what FreeLibrary answers (non-zero: the reference was given back) instead of
// 0; COM leaves the count that Release answers to the object, for diagnostics only. An object
// made with one reference, which its creator holds.
template <class Interface>
class CLibraryHeldObject : public Interface
{
public:
    ULONG STDMETHODCALLTYPE AddRef() final { return m_hold.AddReference(); }
    // Only a jump: the shared release routine works on the caller's frame as it came.
    __attribute__((naked)) ULONG STDMETHODCALLTYPE Release() final { asm("jmp _ReleaseLibraryHeldObject@4"); }

    CLibraryHeldObject(const CLibraryHeldObject&) = delete;
    CLibraryHeldObject& operator=(const CLibraryHeldObject&) = delete;

protected:
    CLibraryHeldObject() : m_hold(&CLibraryHeldObject::DestroyObject)
    {
        static_assert(sizeof(Interface) == sizeof(void*), "an interface: nothing but its table pointer");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        static_assert(offsetof(CLibraryHeldObject, m_hold) == kLibraryHoldOffset, "the release routine's place");
#pragma GCC diagnostic pop
    }
    // After the interface's slots: the table up to them stays the contract.
    virtual ~CLibraryHeldObject() = default;

    // Holds the object while a method runs that calls out of the library, for a caller that lets
    // its last reference go from another thread meanwhile. If this was the last reference, the
    // object goes here and the library is pinned: the call still returns through the library's
    // code, and nothing outside it is left to give the reference back afterwards.
    class CallUnderWay
    {
    public:
        explicit CallUnderWay(CLibraryHeldObject& object) : m_object(object) { m_object.m_hold.AddReference(); }
        ~CallUnderWay()
        {
            if (m_object.m_hold.DropReference() != 0)
                return;
            m_object.m_hold.Pin();
            delete &m_object;
        }
        CallUnderWay(const CallUnderWay&) = delete;
        CallUnderWay& operator=(const CallUnderWay&) = delete;

    private:
        CLibraryHeldObject& m_object;
    };

private:
    static void DestroyObject(IUnknown* object) { delete static_cast<CLibraryHeldObject*>(static_cast<Interface*>(object)); }

    CLibraryHold m_hold;
};
