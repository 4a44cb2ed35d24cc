// The process's address space taken but for holes smaller than a given size, while the object
// lives: what a host whose address space is nearly full gives the library.
#pragma once
#include <windows.h>

#include <vector>

namespace testsupport {

class AddressSpaceTaken
{
public:
    // Reserves the free address space in blocks, largest first, down to the given size, so that
    // no block of that size can be had until the object goes; the smaller holes keep the heap's
    // everyday allocations going.
    explicit AddressSpaceTaken(SIZE_T smallest)
    {
        for (SIZE_T size = 256 * 1024 * 1024; size >= smallest; size /= 2)
            while (void* taken = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS))
                m_taken.push_back(taken);
    }
    ~AddressSpaceTaken()
    {
        for (void* taken : m_taken)
            VirtualFree(taken, 0, MEM_RELEASE);
    }
    AddressSpaceTaken(const AddressSpaceTaken&) = delete;
    AddressSpaceTaken& operator=(const AddressSpaceTaken&) = delete;

    bool Any() const { return !m_taken.empty(); }

private:
    std::vector<void*> m_taken;
};

} // namespace testsupport
