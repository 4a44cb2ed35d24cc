// The base of objects handed to other parties, in this program (whose own image stands for the
// library): counting, the end through the shared release routine, the module lock, and a call
// under way that outlives its caller's last reference.
#include "winframe/AppModule.h"
#include "winframe/LibraryHeldObject.h"

#include <gtest/gtest.h>

namespace {

class HeldProbe final : public CLibraryHeldObject<IUnknown>
{
public:
    explicit HeldProbe(bool& destroyed) : m_destroyed(destroyed) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }

    // A method that calls out: while it runs, its caller lets the last reference go.
    bool CallLettingGo(IUnknown* callersReference)
    {
        const CallUnderWay call(*this);
        callersReference->Release();
        return !m_destroyed;
    }

private:
    ~HeldProbe() override { m_destroyed = true; }

    bool& m_destroyed;
};

TEST(LibraryHeldObject, CountsLocksTheModuleAndEndsAtTheLastRelease)
{
    CAppModule module; // this program builds none of its own: this one becomes it
    ASSERT_EQ(ThisAppModule(), &module);
    const LONG locks = module.GetLockCount();
    bool destroyed = false;
    IUnknown* object = new HeldProbe(destroyed);
    EXPECT_EQ(module.GetLockCount(), locks + 1);
    EXPECT_EQ(object->AddRef(), 2u);
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_FALSE(destroyed);
    EXPECT_NE(object->Release(), 0u) << "the last answers FreeLibrary's success";
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(module.GetLockCount(), locks) << "the lock goes with the object";
}

TEST(LibraryHeldObject, ACallUnderWayHoldsTheObjectPastItsCallersLastRelease)
{
    bool destroyed = false;
    HeldProbe* object = new HeldProbe(destroyed);
    EXPECT_TRUE(object->CallLettingGo(object)) << "gone while its call still ran";
    EXPECT_TRUE(destroyed) << "the call's end is the object's end";
}

} // namespace
