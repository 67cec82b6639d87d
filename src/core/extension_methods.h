#pragma once
// Small operations shared all over the game: delayed and repeated calls, text casing, colours and hex,
// countdown texts, dates as saved text, range mapping and percentages.
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

using core::DateTime;
using core::TimeSpan;

enum CountdownFormatType : int { Normal = 0, Days = 1, Hours = 2, HourMin = 3, MinSec = 4, Min = 5, Sec = 6 };

/// Common directions, made once.
struct Vectors {
    static inline const glm::vec2 V2Zero{0, 0}, V2One{1, 1}, V2Right{1, 0}, V2Left{-1, 0}, V2Up{0, 1}, V2Down{0, -1};
    static inline const glm::vec3 V3Zero{0, 0, 0}, V3One{1, 1, 1}, V3Right{1, 0, 0}, V3Left{-1, 0, 0}, V3Up{0, 1, 0},
        V3Down{0, -1, 0}, V3Forward{0, 0, 1}, V3Back{0, 0, -1};
};

struct Quaternions {
    static inline const glm::quat QIdentity{1, 0, 0, 0};
};

class ExtensionMethods {
public:
    using Action = std::function<void()>;

    /// Runs `method` once, `time` game seconds from now (never inside this call); the task belongs to
    /// `mb` and ends when its object is hidden or destroyed, or when the caller stops it.
    static engine::RoutineHandle Invoke(engine::Component& mb, Action method, float time);
    static engine::RoutineHandle InvokeRepeating(engine::Component& mb, Action method, float time, float repeatRate);
    /// The same in real seconds, which run on while the game clock is stopped.
    static engine::RoutineHandle UnscaledInvoke(engine::Component& mb, Action method, float time);
    static engine::RoutineHandle UnscaledInvokeRepeating(engine::Component& mb, Action method, float time,
                                                         float repeatRate);
    static engine::Routine Invoker(Action method, float time, float repeatRate = 0, bool repeat = false);
    static engine::Routine UnscaledInvoker(Action method, float time, float repeatRate = 0, bool repeat = false);

    static std::string ToTitleCase(const std::string& str);
    static std::string FirstUpperCase(const std::string& str);
    static std::string SepareteCamel(const std::string& str);
    static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
    static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
    template <class T>
    static bool IsNullOrEmpty(const engine::Ref<T>& obj) {
        return !obj;
    }

    static std::string ToHex(engine::Color color);
    /// The colour of a drawable component: a mesh renderer's own material, an image's tint, a label's
    /// colour, a 3D text's or a sprite's. Any other kind (derived kinds included) reads opaque black and
    /// takes nothing.
    static engine::Color GetColor(engine::Component& comp);
    static void SetColor(engine::Component& comp, engine::Color color);
    /// The first component of an object whose colour those two reach; null when there is none.
    static engine::Component* ColoredComponent(engine::Object& o);
    /// Writes the pixels (RGBA8, rows from the bottom up) as "output.png" in the cache folder; its path,
    /// or null when the file cannot be written.
    static std::optional<std::string> GenerateOutputFilePath(int width, int height, const std::vector<uint8_t>& rgba);
    /// Null when the text holds fewer than six hexadecimal digits, or pairs that are not hexadecimal.
    static std::optional<engine::Color> ToColor(std::string hex);

    static std::string CountdownFormat(TimeSpan t, CountdownFormatType formatTipe = Normal);
    static std::string CountdownFormat(TimeSpan t, const std::string& additionText,
                                       CountdownFormatType formatTipe = Normal);

    static std::string DateTimeStringBinary(core::DateTime dateTime);
    /// Null for a text that is not a 64-bit whole number.
    static std::optional<core::DateTime> DateTimeFromStringBinary(const std::string& str);

    static int Map(int value, int inMin, int inMax, int outMin, int outMax);
    static float Map(float value, float inMin, float inMax, float outMin, float outMax);
    static int MapClamped(int value, int inMin, int inMax, int outMin, int outMax);
    static float MapClamped(float value, float inMin, float inMax, float outMin, float outMax);
    static float Perc(float b, float a);
    static float Perc01(float b, float a);
};
