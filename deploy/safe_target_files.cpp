#include "deploy/safe_target_files.h"

#include <string_view>

#include "base/utf.h"
#include "deploy/failure.h"

namespace deploy {

std::string TempNameFor(const std::string& target, int n) {
    // Count three characters back from the end, not three bytes: a UTF-8 character is never cut,
    // and each replaced character is at least one UTF-16 unit, so the name never grows.
    std::string_view kept = target;
    int characters = 0;
    while (characters < 3 && !kept.empty() && kept.back() != '\\' && kept.back() != '/') {
        kept = kept.substr(0, base::LastCharacterStart(kept));
        ++characters;
    }
    if (characters < 3)
        kept = target;
    return std::string(kept) + "~" + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10);
}

// The temporary file must never take or destroy anything the program did not create, since a
// user may keep anything in that folder under any name. So it is only ever created new, under a
// name nothing has, and only that file is moved onto the target or removed after a failure.
// A name that is taken is left alone and the next one is tried; the one exception is a leftover
// of our own from a run that was killed while writing this same template: nobody holds it, and
// its contents are the first bytes of the template, so removing it loses nothing the template
// does not hold, and no run leaves such files to pile up. A temporary file of another copy
// writing the same template at this moment is held, so it is skipped like the user's files, and
// both copies put the same bytes in place.
std::string SafeTargetFiles::WriteTemporary(const std::string& target, std::span<const std::byte> bytes) {
    for (int n = 0; n < kTempNameCount; ++n) {
        const std::string temp = TempNameFor(target, n);
        if (files_.WriteNew(temp, bytes))
            return temp;
        if (files_.RemoveLeftover(temp, bytes) && files_.WriteNew(temp, bytes))
            return temp;
    }
    Fail("every temporary name is taken beside", target);
}

void SafeTargetFiles::Write(const std::string& path, std::span<const std::byte> bytes) {
    const std::string temp = WriteTemporary(path, bytes);
    try {
        files_.Replace(temp, path);
    } catch (...) {
        files_.Remove(temp);
        throw;
    }
}

}  // namespace deploy
