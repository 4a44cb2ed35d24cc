// What a process holds, read from inside it: the figures a load/free soak compares before and
// after, shared by the soak test and its benchmark.
#pragma once
#include "support/GdiCount.h"

#include <windows.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The loader's record of a module (32-bit layout; Wine keeps the real count in LoadCount, where
// Windows 8 and later keep it elsewhere).
struct LoaderEntry
{
    LIST_ENTRY inLoadOrder;
    LIST_ENTRY inMemoryOrder;
    LIST_ENTRY inInitialisationOrder;
    void* base;
    void* entryPoint;
    ULONG imageSize;
    UNICODE_STRING fullName;
    UNICODE_STRING baseName;
    ULONG flags;
    SHORT loadCount;
};

// The process environment block's fields read here (32-bit offsets).
const size_t kPebLoaderDataOffset = 0x0C;
const size_t kPebLoaderLockOffset = 0xA0;
// The loader data's load-order list head.
const size_t kLoaderDataLoadOrderOffset = 0x0C;

inline BYTE* ProcessEnvironmentBlock()
{
    BYTE* peb;
    asm volatile("movl %%fs:0x30, %0" : "=r"(peb));
    return peb;
}

// References on a loaded module by its base name, 0 when it is not loaded.
inline int ModuleReferences(const wchar_t* baseName)
{
    BYTE* loaderData = *reinterpret_cast<BYTE**>(ProcessEnvironmentBlock() + kPebLoaderDataOffset);
    LIST_ENTRY* head = reinterpret_cast<LIST_ENTRY*>(loaderData + kLoaderDataLoadOrderOffset);
    for (LIST_ENTRY* link = head->Flink; link != head; link = link->Flink)
    {
        const LoaderEntry* entry = reinterpret_cast<const LoaderEntry*>(link);
        const std::wstring name(entry->baseName.Buffer, entry->baseName.Length / sizeof(wchar_t));
        if (_wcsicmp(name.c_str(), baseName) == 0)
            return entry->loadCount;
    }
    return 0;
}

// The loader lock's lock count: -1 when free and nobody waits; a waiter that never came back
// leaves it lower.
inline LONG LoaderLockCount()
{
    const RTL_CRITICAL_SECTION* lock =
        *reinterpret_cast<RTL_CRITICAL_SECTION**>(ProcessEnvironmentBlock() + kPebLoaderLockOffset);
    return lock->LockCount;
}

inline int ThreadCount()
{
    int count = 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId())
            ++count;
    CloseHandle(snapshot);
    return count;
}

// What a heap holds: bytes in busy blocks, and the address space it has reserved.
struct HeapFigures
{
    long long busyBytes = 0;
    long long regionBytes = 0;
};

inline HeapFigures WalkHeap(HANDLE heap)
{
    HeapFigures figures;
    if (!HeapLock(heap))
        return figures;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            figures.busyBytes += entry.cbData;
        else if (entry.wFlags & PROCESS_HEAP_REGION)
            figures.regionBytes += static_cast<long long>(entry.Region.dwCommittedSize) + entry.Region.dwUnCommittedSize;
    HeapUnlock(heap);
    return figures;
}

inline HeapFigures WalkHeaps()
{
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    HeapFigures figures;
    for (DWORD i = 0; i < count && i < 256; ++i)
    {
        const HeapFigures one = WalkHeap(heaps[i]);
        figures.busyBytes += one.busyBytes;
        figures.regionBytes += one.regionBytes;
    }
    return figures;
}

struct AddressSpace
{
    long long freeBytes = 0;
    long long largestFree = 0;
    // Reserved by the heaps: a heap that grows takes address space in large steps (64 MB seen
    // under Wine) that say nothing about a leak of anything else.
    long long heapRegions = 0;
};

inline AddressSpace FreeAddressSpace()
{
    AddressSpace space;
    MEMORY_BASIC_INFORMATION info{};
    for (BYTE* at = nullptr; VirtualQuery(at, &info, sizeof(info)) == sizeof(info);
         at = static_cast<BYTE*>(info.BaseAddress) + info.RegionSize)
    {
        if (info.State == MEM_FREE)
        {
            space.freeBytes += info.RegionSize;
            if (static_cast<long long>(info.RegionSize) > space.largestFree)
                space.largestFree = info.RegionSize;
        }
        if (static_cast<BYTE*>(info.BaseAddress) + info.RegionSize < static_cast<BYTE*>(info.BaseAddress))
            break;
    }
    space.heapRegions = WalkHeaps().regionBytes;
    return space;
}

// The value the next new handle gets: a leak of handles shows as a climbing value (Wine answers
// GetProcessHandleCount with 0).
inline UINT_PTR NextHandleValue()
{
    HANDLE probe = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(probe);
    CloseHandle(probe);
    return value;
}

inline int ProcessWindows()
{
    struct Counter
    {
        static BOOL CALLBACK Count(HWND window, LPARAM count)
        {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId())
                ++*reinterpret_cast<int*>(count);
            return TRUE;
        }
    };
    int count = 0;
    EnumWindows(&Counter::Count, reinterpret_cast<LPARAM>(&count));
    return count;
}

struct ProcessFigures
{
    AddressSpace space;
    UINT_PTR nextHandle = 0;
    int threads = 0;
    long long heapBytes = 0;
    int gdiObjects = 0;
    int windows = 0;
    int werReferences = 0;
    LONG loaderLockCount = 0;

    static ProcessFigures Now()
    {
        ProcessFigures figures;
        figures.space = FreeAddressSpace();
        figures.nextHandle = NextHandleValue();
        figures.threads = ThreadCount();
        figures.heapBytes = WalkHeaps().busyBytes;
        figures.gdiObjects = LiveGdiObjects();
        figures.windows = ProcessWindows();
        figures.werReferences = ModuleReferences(L"wer.dll");
        figures.loaderLockCount = LoaderLockCount();
        return figures;
    }
};

// The figures by name, in the order FigureLines writes them.
inline std::vector<std::pair<const char*, long long>> NamedFigures(const ProcessFigures& figures)
{
    return {{"free_address_space", figures.space.freeBytes},
            {"free_or_heap_address_space", figures.space.freeBytes + figures.space.heapRegions},
            {"largest_free_block", figures.space.largestFree},
            {"next_handle_value", static_cast<long long>(figures.nextHandle)},
            {"threads", figures.threads},
            {"heap_bytes", figures.heapBytes},
            {"gdi_objects", figures.gdiObjects},
            {"windows", figures.windows},
            {"wer_references", figures.werReferences},
            {"loader_lock_count", figures.loaderLockCount}};
}

// "figure NAME BEFORE AFTER", a line each: for a parent process to read.
inline std::string FigureLines(const ProcessFigures& before, const ProcessFigures& after)
{
    const auto from = NamedFigures(before);
    const auto to = NamedFigures(after);
    std::string text;
    for (size_t i = 0; i < from.size(); ++i)
        text += std::string("figure ") + from[i].first + " " + std::to_string(from[i].second) + " " +
                std::to_string(to[i].second) + "\n";
    return text;
}

// One line per figure: before, after and the change.
inline std::string DescribeChange(const ProcessFigures& before, const ProcessFigures& after)
{
    std::string text;
    auto line = [&text](const char* name, long long from, long long to) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, "  %-26s %14lld -> %14lld  (%+lld)\n", name, from, to, to - from);
        text += buffer;
    };
    line("free address space (KiB)", before.space.freeBytes / 1024, after.space.freeBytes / 1024);
    line("largest free block (KiB)", before.space.largestFree / 1024, after.space.largestFree / 1024);
    line("free or heaps' (KiB)", (before.space.freeBytes + before.space.heapRegions) / 1024,
         (after.space.freeBytes + after.space.heapRegions) / 1024);
    line("next handle value", before.nextHandle, after.nextHandle);
    line("threads", before.threads, after.threads);
    line("heap in use (bytes)", before.heapBytes, after.heapBytes);
    line("GDI objects", before.gdiObjects, after.gdiObjects);
    line("windows", before.windows, after.windows);
    line("references on Wer.dll", before.werReferences, after.werReferences);
    line("loader lock count", before.loaderLockCount, after.loaderLockCount);
    return text;
}

} // namespace testsupport
