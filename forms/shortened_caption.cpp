#include "forms/shortened_caption.h"

#include <algorithm>
#include <vector>

namespace forms {
namespace {

// Where each character of the part starts, and where the part ends: a UTF-8 sequence, or "&&".
std::vector<std::size_t> CharacterStarts(std::string_view caption, CaptionPart part) {
    std::vector<std::size_t> starts;
    const std::size_t end = part.begin + part.length;
    for (std::size_t i = part.begin; i < end;) {
        starts.push_back(i);
        std::size_t next = i + 1;
        if (caption[i] == '&' && next < end && caption[next] == '&') {
            ++next;
        } else {
            while (next < end && (static_cast<unsigned char>(caption[next]) & 0xC0) == 0x80)
                ++next;
        }
        i = next;
    }
    starts.push_back(end);
    return starts;
}

}  // namespace

std::string ShortenedToFit(std::string_view caption,
                           CaptionPart part,
                           const std::function<bool(const std::string&)>& fits) {
    const std::string whole(caption);
    part.begin = std::min(part.begin, caption.size());
    part.length = std::min(part.length, caption.size() - part.begin);
    if (part.length == 0 || fits(whole))
        return whole;
    const std::vector<std::size_t> starts = CharacterStarts(caption, part);
    const std::size_t count = starts.size() - 1;
    const auto keeping = [&](std::size_t kept) {
        const std::size_t head = kept / 2;
        const std::size_t tail = kept - head;
        return std::string(caption.substr(0, starts[head])) + std::string(kEllipsis) +
               std::string(caption.substr(starts[count - tail]));
    };
    // Fewer characters never take more lines, so the most that fit are found by halving.
    std::size_t most = 0;
    std::size_t too_many = count;
    while (too_many - most > 1) {
        const std::size_t kept = most + (too_many - most) / 2;
        if (fits(keeping(kept)))
            most = kept;
        else
            too_many = kept;
    }
    return keeping(most);
}

}  // namespace forms
