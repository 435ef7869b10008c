#pragma once
// Design-time values of a control: what a form designer would put in its property sheet.
// Portable: no windowing headers, so the form logic builds and is tested natively.

#include <cstdint>
#include <optional>
#include <string>

namespace forms {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Color {
public:
    enum class System : std::uint8_t { kButtonFace, kWindowText };

    static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color(r, g, b); }
    static constexpr Color Of(System s) { return Color(s); }

    bool IsSystem() const { return is_system_; }
    System SystemColor() const { return system_; }
    std::uint8_t Red() const { return r_; }
    std::uint8_t Green() const { return g_; }
    std::uint8_t Blue() const { return b_; }
    friend bool operator==(const Color&, const Color&) = default;

private:
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r_(r), g_(g), b_(b) {}
    constexpr explicit Color(System s) : is_system_(true), system_(s) {}
    bool is_system_ = false;
    System system_ = System::kButtonFace;
    std::uint8_t r_ = 0, g_ = 0, b_ = 0;
};

namespace colors {
inline constexpr Color kNavy = Color::Rgb(0, 0, 128);
inline constexpr Color kSilver = Color::Rgb(192, 192, 192);
inline constexpr Color kYellow = Color::Rgb(255, 255, 0);
inline constexpr Color kWhite = Color::Rgb(255, 255, 255);
inline constexpr Color kBlack = Color::Rgb(0, 0, 0);
inline constexpr Color kButtonFace = Color::Of(Color::System::kButtonFace);
inline constexpr Color kWindowText = Color::Of(Color::System::kWindowText);
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    int height_px = 11;  // character height at 96 DPI
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::kWindowText;
    friend bool operator==(const Font&, const Font&) = default;
};

// Everything a control is created with; fields left alone keep their defaults.
struct Design {
    std::string name;
    Bounds bounds;
    std::string caption;
    std::optional<Font> font;    // unset: the parent's font
    std::optional<Color> color;  // background; unset: the parent's
    bool enabled = true;
    bool visible = true;
    int tab_order = 0;
    bool auto_size = false;        // box fits its text
    bool transparent = false;      // label or picture lets the parent show through
    bool shows_end = false;        // static text taller than its box shows its last lines, not its first
    bool shortens_to_fit = false;  // static text taller than its box shortens its caption's marked part
    bool changes_often = false;    // static text set many times a second (a progress line)
    std::string picture;           // resource name of a bitmap, for pictures
};

}  // namespace forms
