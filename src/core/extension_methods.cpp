/*
 * Helpers for other code: delayed and repeated actions, text and colour conversion, countdown
 * texts, saved dates and range mapping. The scheduling calls all end in one coroutine, Run, which
 * a component starts, and the colour calls share one lookup by component type. Parsers return an
 * empty optional for bad input, while CountdownFormat returns an empty string when there is
 * nothing left to count.
 */
#include "core/extension_methods.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <typeinfo>

#include "engine/core/folders.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

// The parameters are taken by value because the coroutine outlives the call that made it; a
// reference to the caller's action would dangle after the first wait.
engine::Routine Run(ExtensionMethods::Action method, float time, float repeatRate, bool repeat, bool real) {
    // The first step is the wait, so the action never runs inside the call that scheduled it.
    if (real)
        co_await engine::RealSeconds(time);
    else
        co_await engine::GameSeconds(time);
    for (;;) {
        method();
        if (real)
            co_await engine::RealSeconds(repeatRate);
        else
            co_await engine::GameSeconds(repeatRate);
        // Tested after the wait, so a one-shot routine runs its action once, then still waits
        // repeatRate before it ends.
        if (!repeat) break;
    }
}

// Appends a code point as UTF-8.
void Put(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9, for example: 0xE9 >> 6 is 3, giving byte C3, and the low six bits, 0x29, give
        // A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and all count as letters. The parameter
// is unsigned because isalnum must not get a negative value.
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

}  // namespace

// Only makes the routine; it still has to be started, as Invoke does with StartRoutine.
engine::Routine ExtensionMethods::Invoker(Action method, float time, float repeatRate, bool repeat) {
    return Run(std::move(method), time, repeatRate, repeat, false);
}
engine::Routine ExtensionMethods::UnscaledInvoker(Action method, float time, float repeatRate, bool repeat) {
    return Run(std::move(method), time, repeatRate, repeat, true);
}
engine::RoutineHandle ExtensionMethods::Invoke(engine::Component& mb, Action method, float time) {
    return mb.StartRoutine(Invoker(std::move(method), time));
}
engine::RoutineHandle ExtensionMethods::InvokeRepeating(engine::Component& mb, Action method, float time, float rate) {
    return mb.StartRoutine(Invoker(std::move(method), time, rate, true));
}
engine::RoutineHandle ExtensionMethods::UnscaledInvoke(engine::Component& mb, Action method, float time) {
    return mb.StartRoutine(UnscaledInvoker(std::move(method), time));
}
engine::RoutineHandle ExtensionMethods::UnscaledInvokeRepeating(engine::Component& mb, Action method, float time,
                                                                float rate) {
    return mb.StartRoutine(UnscaledInvoker(std::move(method), time, rate, true));
}

std::string ExtensionMethods::FirstUpperCase(const std::string& str) {
    if (str.empty()) return str;
    // The first code point, upper-cased by the locale-free rules of wide characters.
    const unsigned char c0 = static_cast<unsigned char>(str[0]);
    // The lead byte tells the length: 110xxxxx is two bytes, 1110xxxx three, and anything else
    // from 0x80 up is taken as four.
    size_t len = c0 < 0x80 ? 1 : (c0 >> 5) == 6 ? 2 : (c0 >> 4) == 14 ? 3 : 4;
    // Keeps a sequence cut off at the end of the string from being read past it.
    len = std::min(len, str.size());
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = len == 1 ? c0 : c0 & (0xFF >> (len + 1));
    for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(str[i]) & 0x3F);
    std::string out;
    Put(out, static_cast<char32_t>(std::towupper(static_cast<wint_t>(cp))));
    return out + str.substr(len);
}

std::string ExtensionMethods::SepareteCamel(const std::string& str) {
    // A space before every capital A-Z that follows a letter, digit or underscore.
    std::string out;
    for (size_t i = 0; i < str.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        // "BlackKnight" becomes "Black Knight", and a run of capitals is split too: "HUD" becomes
        // "H U D". A capital after a space gets no second one.
        if (i > 0 && c >= 'A' && c <= 'Z' && IsWordChar(static_cast<unsigned char>(str[i - 1]))) out += ' ';
        out += static_cast<char>(c);
    }
    return out;
}

std::string ExtensionMethods::ToTitleCase(const std::string& str) {
    if (str.empty()) return str;
    return SepareteCamel(FirstUpperCase(str));
}

std::string ExtensionMethods::ToHex(engine::Color c) {
    // Clamping first keeps each channel to two digits; the fraction is cut, not rounded, so 0.5
    // gives 127, or 7F.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

namespace {
// The colour a kind of component holds; null for any other kind. Kinds compare exactly.
engine::Color* ColorOf(engine::Component& c) {
    // The reference is polymorphic, so typeid gives the object's real type; a class derived from
    // one of these matches nothing and has no colour here.
    const std::type_info& t = typeid(c);
    // A mesh renderer's colour is that of its material, so SetColor writes into the material
    // itself.
    if (t == typeid(engine::render::MeshRenderer))
        return &static_cast<engine::render::MeshRenderer&>(c).GetMaterial().color;
    if (t == typeid(engine::widgets::Image)) return &static_cast<engine::widgets::Image&>(c).color;
    if (t == typeid(engine::widgets::Label)) return &static_cast<engine::widgets::Label&>(c).color;
    if (t == typeid(engine::widgets::RawImage)) return &static_cast<engine::widgets::RawImage&>(c).color;
    if (t == typeid(engine::render::TextMesh)) return &static_cast<engine::render::TextMesh&>(c).color;
    if (t == typeid(engine::render::SpriteRenderer)) return &static_cast<engine::render::SpriteRenderer&>(c).color;
    return nullptr;
}
}  // namespace

engine::Color ExtensionMethods::GetColor(engine::Component& comp) {
    const engine::Color* c = ColorOf(comp);
    // Black also stands for "no colour", so a caller who must tell the two apart should look with
    // ColoredComponent first.
    return c ? *c : engine::Color::Black();
}

void ExtensionMethods::SetColor(engine::Component& comp, engine::Color color) {
    if (engine::Color* c = ColorOf(comp)) *c = color;
}

engine::Component* ExtensionMethods::ColoredComponent(engine::Object& o) {
    for (auto& c : o.Components())
        if (!c->IsDestroying() && ColorOf(*c)) return c.get();
    return nullptr;
}

std::optional<std::string> ExtensionMethods::GenerateOutputFilePath(int width, int height,
                                                                    const std::vector<uint8_t>& rgba) {
    // The name is fixed, so every call writes to the same path.
    const std::string path = fmt::format("{0}/output.png", engine::Folders::Cache());
    if (!engine::render::SavePng(path, width, height, rgba)) return std::nullopt;
    return path;
}

std::optional<engine::Color> ExtensionMethods::ToColor(std::string hex) {
    // The search starts over after each cut, so a "0x" formed by joining the two sides goes as
    // well.
    for (size_t at; (at = hex.find("0x")) != std::string::npos;) hex.erase(at, 2);
    std::erase(hex, '#');
    // At least six digits must remain, or the pairs below would read past the end.
    if (hex.size() < 6) return std::nullopt;
    auto pair = [&](size_t at) -> std::optional<float> {
        unsigned v = 0;
        auto r = std::from_chars(hex.data() + at, hex.data() + at + 2, v, 16);
        // from_chars stops at the first bad character and still reports success, so "F!" would
        // pass as F without the check of the end pointer.
        if (r.ec != std::errc() || r.ptr != hex.data() + at + 2) return std::nullopt;
        return static_cast<float>(v) / 255.0f;
    };
    auto r = pair(0), g = pair(2), b = pair(4);
    std::optional<float> a = 1.0f;
    // Alpha is read only when exactly eight digits remain; with any other length the colour is
    // opaque. "#FF8000" gives red 1, green 128/255, blue 0, alpha 1.
    if (hex.size() == 8) a = pair(6);
    if (!r || !g || !b || !a) return std::nullopt;
    return engine::Color{*r, *g, *b, *a};
}

// A type whose leading part is zero hands over to a finer one or to Normal, which picks by size.
// The parts are remainders, not totals: Hours, HourMin, MinSec, Min and Sec ignore any larger
// unit, so 1 day 5 hours asked for as Hours gives "6h".
std::string ExtensionMethods::CountdownFormat(TimeSpan t, CountdownFormatType type) {
    const int days = t.Days(), hours = t.Hours(), minutes = t.Minutes(), seconds = t.Seconds();
    if (days < 0 && hours < 0 && minutes < 0 && seconds <= 0) return {};
    switch (type) {
        case Normal:
            if (days >= 1) return CountdownFormat(t, Days);
            if (hours <= 0 && minutes <= 0 && seconds >= 1) return CountdownFormat(t, Sec);
            if (hours <= 0) return CountdownFormat(t, MinSec);
            if (minutes <= 0) return CountdownFormat(t, Hours);
            return CountdownFormat(t, HourMin);
        case Days: {
            if (days <= 0) return CountdownFormat(t, Normal);
            // Rounds up, so 25 hours give "2 days" and exactly 24 give "1 day". The cast to float
            // absorbs an excess of a few milliseconds, which would otherwise add a day.
            const int n = std::max(1, static_cast<int>(std::ceil(static_cast<float>(t.TotalHours() / 24.0))));
            return fmt::format(fmt::runtime(n < 2 ? "{0} day" : "{0} days"), n);
        }
        case Hours:
            if (hours <= 0) return CountdownFormat(t, Normal);
            // Counts the hour in progress as a full one: 2 h 0 min 30 s gives "3h". Min does the
            // same with minutes.
            return fmt::format("{0}h", hours + 1);
        case HourMin:
            if (hours <= 0) return CountdownFormat(t, Normal);
            return fmt::format("{0}h {1}min", hours, minutes);
        case MinSec:
            if (minutes <= 0) return CountdownFormat(t, Sec);
            return fmt::format("{0}min {1}sec", minutes, seconds);
        case Min:
            if (minutes <= 0) return CountdownFormat(t, Sec);
            return fmt::format("{0}min", minutes + 1);
        case Sec:
            // The end of the fallbacks: in a span of zero or less no part is positive, so every
            // type arrives here and gives an empty text, as does a span under one second.
            if (seconds <= 0) return {};
            return fmt::format("{0}sec", seconds);
    }
    return {};
}

std::string ExtensionMethods::CountdownFormat(TimeSpan t, const std::string& additionText, CountdownFormatType type) {
    std::string s = CountdownFormat(t, type);
    // An empty countdown stays empty, so the added text never stands alone.
    return s.empty() ? s : s + additionText;
}

std::string ExtensionMethods::DateTimeStringBinary(core::DateTime dateTime) {
    return std::to_string(dateTime.ToBinary());
}

std::optional<core::DateTime> ExtensionMethods::DateTimeFromStringBinary(const std::string& str) {
    int64_t v = 0;
    auto r = std::from_chars(str.data(), str.data() + str.size(), v);
    // The whole string must be the number. A minus sign is accepted and needed, because the kind
    // bit of local times is the sign bit.
    if (r.ec != std::errc() || r.ptr != str.data() + str.size() || str.empty()) return std::nullopt;
    core::DateTime d = core::DateTime::FromBinary(v);
    // The 62 tick bits reach beyond the year 9999, and a wrapped local time can come out negative;
    // neither is a valid date.
    if (d.ticks < 0 || d.ticks > core::DateTime::MaxTicks) return std::nullopt;
    return d;
}

int ExtensionMethods::Map(int value, int inMin, int inMax, int outMin, int outMax) {
    // Multiplies before dividing, so the integer division loses only the final fraction: 3 from
    // 0..10 to 0..5 is 15 / 10 = 1. inMin and inMax must differ, and values outside them
    // extrapolate.
    return outMin + ((outMax - outMin) * (value - inMin)) / (inMax - inMin);
}
float ExtensionMethods::Map(float value, float inMin, float inMax, float outMin, float outMax) {
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
int ExtensionMethods::MapClamped(int value, int inMin, int inMax, int outMin, int outMax) {
    const int r = Map(value, inMin, inMax, outMin, outMax);
    // outMin must be the smaller bound: with an output range of 100 to 0, a middle result of 50 is
    // below outMin and comes back as 100.
    if (r < outMin) return outMin;
    if (r > outMax) return outMax;
    return r;
}
float ExtensionMethods::MapClamped(float value, float inMin, float inMax, float outMin, float outMax) {
    const float r = Map(value, inMin, inMax, outMin, outMax);
    if (r < outMin) return outMin;
    if (r > outMax) return outMax;
    return r;
}
// The whole comes first and the part second: Perc(200, 50) is 25, and Perc01 gives 0.25 for the
// same pair.
float ExtensionMethods::Perc(float b, float a) { return a * 100 / b; }
float ExtensionMethods::Perc01(float b, float a) { return std::clamp((a * 100 / b) / 100, 0.0f, 1.0f); }
