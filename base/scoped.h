#pragma once
// The rules of owning a handle, written once for every kind: an owner is moved, never copied, and gives its
// handle back exactly once, when it goes, when it is reset, or when asked with Close. A kind is a small traits
// struct:
//     struct Traits {
//         using Handle = ...;                  // the handle type
//         static Handle Empty();               // the value that owns nothing
//         static bool Close(Handle handle);    // gives a non-empty handle back; false when that failed
//     };
// Portable, so that these rules are tested natively; the Win32 kinds are in base/win32/scoped_handle.h.

#include <utility>

namespace base {

template <typename Traits>
class Scoped {
public:
    using Handle = typename Traits::Handle;

    Scoped() = default;
    explicit Scoped(Handle handle) noexcept : handle_(handle) {}
    ~Scoped() { Close(); }
    Scoped(Scoped&& other) noexcept : handle_(other.release()) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != Traits::Empty(); }
    Handle release() noexcept { return std::exchange(handle_, Traits::Empty()); }
    void reset(Handle handle = Traits::Empty()) noexcept {
        Close();
        handle_ = handle;
    }
    // Gives the handle back now and says whether that worked: closing a file just written is where a full disk
    // may show at last, and a caller that cares needs to know. An empty owner closes successfully.
    bool Close() noexcept { return !*this || Traits::Close(release()); }

private:
    Handle handle_ = Traits::Empty();
};

}  // namespace base
