#pragma once
// File facts the tests need from the Windows side: DOS attributes, and a file held open by
// another process the way a user's editor might hold a template.

#include <string>

namespace wizdrive {

// GetFileAttributesW; INVALID_FILE_ATTRIBUTES when the file does not exist.
unsigned long FileAttributes(const std::wstring& path);
bool SetAttributes(const std::wstring& path, unsigned long attributes);

// Opens path for reading and writing with no sharing and keeps it open until Release.
// Returns the Win32 error code, 0 on success.
unsigned long HoldExclusive(const std::wstring& path);
bool Release(const std::wstring& path);

}  // namespace wizdrive
