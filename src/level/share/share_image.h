#pragma once
// The share window: a picture (the death snapshot, or a prepared picture of a character) and a share
// message; its share button writes the picture as a PNG and hands it to the device's share sheet.
#include <memory>
#include <string>

#include "core/characters.h"
#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "level/share/screen_capture.h"

class ShareImage : public engine::Component {
public:
    /// The template the window is made from.
    static constexpr const char* kTemplate = "level/share/share_art_canvas";
    static constexpr const char* kShareTitle = "Share with your friends";

    engine::Ref<engine::Object> content;
    engine::Ref<engine::widgets::RawImage> showImage;
    /// Shown in place of the picture when there is none.
    engine::Ref<engine::Object> noPicture;

    static inline std::shared_ptr<SharePicture> shareImage;
    static inline std::string shareMsg;
    /// Raised once when the window closes; its listeners are dropped afterwards.
    static inline engine::Event<> OnScreenClosed;

    /// "Download Brackenholt on the App Store!", then a line break, a space and the store link when that
    /// is a web address.
    static std::string ShareMessage();
    /// The prepared picture of a character; empty for a number outside the table.
    static std::string CharacterPicturePath(int character);

    /// Opens the window; the death snapshot's pixels are found when `texture` is the last one taken.
    static ShareImage* Show(const std::shared_ptr<engine::render::Texture>& texture, const std::string& message);
    static ShareImage* Show(std::shared_ptr<SharePicture> picture, const std::string& message);
    static ShareImage* Show(int character, const std::string& message);
    static ShareImage* Show(Characters character, const std::string& message) {
        return Show(static_cast<int>(character), message);
    }
    void ShowCharacterButton(int character);
    void ShareButton();
    void CloseButton();

    static void Describe(engine::Type<ShareImage>& t);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// The window the statics belong to: one still closing leaves a newer one's picture alone.
    static inline engine::Ref<ShareImage> current_;
    /// The window scaling in (or out) with its backdrop fading.
    void Tween(bool in);
    engine::widgets::Image* FirstImage() const;
    bool closing_ = false;
};
