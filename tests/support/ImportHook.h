// A seam from outside a loaded module: one of its imports, by name, sent to a function of the
// test's own while the hook lives. The module's code is untouched; only its import table changes.
#pragma once
#include <windows.h>

#include <cstring>

namespace testsupport {

class ImportHook
{
public:
    ImportHook(HMODULE module, const char* name, void* replacement) : m_module(module)
    {
        m_slot = FindSlot(module, name);
        if (m_slot)
            m_original = Swap(replacement);
    }
    // Puts the import back, unless the module has gone (its table with it).
    ~ImportHook()
    {
        HMODULE stillThere = nullptr;
        if (m_slot && GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                             GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                         reinterpret_cast<LPCWSTR>(m_slot), &stillThere) &&
            stillThere == m_module)
            Swap(m_original);
    }
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

    // False when the module does not import that name.
    bool Installed() const { return m_slot != nullptr; }

private:
    static void** FindSlot(HMODULE module, const char* name)
    {
        if (!module)
            return nullptr;
        auto* base = reinterpret_cast<BYTE*>(module);
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (!imports.VirtualAddress)
            return nullptr;
        for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
             ++entry)
        {
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
            auto* slots = reinterpret_cast<void**>(base + entry->FirstThunk);
            for (; names->u1.AddressOfData; ++names, ++slots)
            {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                    continue;
                auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                    return slots;
            }
        }
        return nullptr;
    }

    void* Swap(void* replacement)
    {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof(*m_slot), PAGE_READWRITE, &protection);
        void* previous = InterlockedExchangePointer(m_slot, replacement);
        VirtualProtect(m_slot, sizeof(*m_slot), protection, &protection);
        return previous;
    }

    HMODULE m_module;
    void** m_slot = nullptr;
    void* m_original = nullptr;
};

} // namespace testsupport
