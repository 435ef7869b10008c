#pragma once
// COM for the program's one thread, apartment-threaded, as the shell's folder dialog requires
// of the thread that calls it. Made by the dialog when it is first wanted, once, and kept until
// the program ends: starting COM takes a noticeable part of the program's start, and most runs
// never open the dialog.

#include <objbase.h>

namespace base {

// https://learn.microsoft.com/windows/win32/api/combaseapi/nf-combaseapi-coinitializeex
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    // Every successful call, S_FALSE included, is balanced by one CoUninitialize; a failed one
    // (the thread already in another apartment) by none.
    ~ComApartment() {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

}  // namespace base
