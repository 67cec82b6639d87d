/*
 * Opens the share window, animates it, and turns its picture and message into a request for the
 * device's share sheet. The Show overloads end in the one that takes a SharePicture, which stores
 * picture and message in statics and spawns the template. OnCreate then fills the widgets from the
 * statics and starts the opening tween. ShareButton produces a file from the stored picture, while
 * CloseButton plays the tween backwards and destroys the window after a short wait.
 */
#include "level/share/share_image.h"

#include <array>
#include <filesystem>

#include "core/extension_methods.h"
#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/scene/loader.h"
#include "engine/widgets/canvas_group.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"
#include "ui/animations.h"
#include "ui/fade.h"

namespace {

// The position in the table is the character's number, so 2 gives the jester. Changing the order
// changes which picture each number opens.
constexpr std::array<const char*, 5> kCharacterPictures{"sprites/share_knight.png", "sprites/share_black_knight.png",
                                                        "sprites/share_jester.png", "sprites/share_iron_jester.png",
                                                        "sprites/share_chubby.png"};

}  // namespace

std::string ShareImage::ShareMessage() {
    // A friend can follow only a web address: the game's own store page (a file shipped with it) is
    // left out of what is shared.
    const std::string link = engine::Config::Get("store_page_url");
    std::string text = "Download Brackenholt on the App Store!";
    if (platform::UrlOpener::Check(link) == platform::UrlOpener::Kind::Web) text += "\n " + link;
    return text;
}

std::string ShareImage::CharacterPicturePath(int character) {
    // With five entries, 0 to 4 are valid; -1 or 5 gives an empty path, and Show then opens the
    // window without a picture.
    if (character < 0 || character >= static_cast<int>(kCharacterPictures.size())) return {};
    return kCharacterPictures[character];
}

void ShareImage::Describe(engine::Type<ShareImage>& t) {
    t.Field("content", &ShareImage::content);
    t.Field("showImage", &ShareImage::showImage);
    t.Field("noPicture", &ShareImage::noPicture);
    t.Operation("ShowCharacterButton", &ShareImage::ShowCharacterButton);
    t.Operation("ShareButton", &ShareImage::ShareButton);
    t.Operation("CloseButton", &ShareImage::CloseButton);
}

ShareImage* ShareImage::Show(const std::shared_ptr<engine::render::Texture>& texture, const std::string& message) {
    std::shared_ptr<SharePicture> picture;
    // Matches by identity of the texture, not by its content. A texture other than the last
    // snapshot leaves picture null, and the window shows noPicture.
    if (texture && ScreenCapture::resultPicture && ScreenCapture::resultPicture->texture == texture)
        picture = ScreenCapture::resultPicture;
    return Show(std::move(picture), message);
}

ShareImage* ShareImage::Show(std::shared_ptr<SharePicture> picture, const std::string& message) {
    // Both statics are set before Spawn because the new window's OnCreate reads shareImage.
    shareImage = std::move(picture);
    shareMsg = message;
    engine::Object* o = engine::SceneLoader::Spawn(engine::Template{kTemplate});
    ShareImage* window = o ? o->Get<ShareImage>() : nullptr;
    if (!window) {
        // An object without the component could not close itself, so it is removed and the caller
        // gets null.
        if (o) o->Destroy();
        engine::Warn("The share window {} has no ShareImage.", kTemplate);
    }
    return window;
}

ShareImage* ShareImage::Show(int character, const std::string& message) {
    const std::string path = CharacterPicturePath(character);
    std::shared_ptr<SharePicture> picture;
    if (!path.empty()) picture = SharePicture::LoadPng(engine::Folders::Content() + "/" + path);
    return Show(std::move(picture), message);
}

void ShareImage::ShowCharacterButton(int character) { Show(character, ShareMessage()); }

engine::widgets::Image* ShareImage::FirstImage() const { return object().GetInChildren<engine::widgets::Image>(true); }

void ShareImage::OnCreate() {
    current_ = this;
    const bool hasPicture = shareImage && shareImage->texture;
    if (showImage) {
        showImage->texture = hasPicture ? shareImage->texture : nullptr;
        showImage->SetEnabled(hasPicture);
    }
    if (noPicture) noPicture->SetActive(!hasPicture);
    Tween(true);
}

void ShareImage::OnDisable() {
    if (current_.Get() != this) return;
    // Drops only this reference: a snapshot is still held by ScreenCapture::resultPicture and can
    // be shown again.
    shareImage.reset();
    shareMsg.clear();
}

void ShareImage::Tween(bool in) {
    // In: the body scales up at speed 1 and its backdrop fades in; out: it shrinks twice as fast.
    if (content) {
        engine::Ref<engine::Object> c = content;
        StartRoutine(Animations::VectorLerp(
            [c](glm::vec3 v) {
                // The Ref is tested on each step because content may be destroyed while the tween
                // is still running.
                if (c) c->transform().SetLocalScale(v);
            },
            glm::vec3(in ? 0.0f : 1.0f), glm::vec3(in ? 1.0f : 0.0f), in ? 1.0f : 2.0f));
    }
    if (engine::widgets::Image* img = FirstImage()) {
        engine::Ref<engine::widgets::Image> ref = img;
        // The alpha is read before the tween changes it. A backdrop set to 0.6 fades from 0 to 0.6
        // on opening, and from its current alpha to 0 on closing.
        const float shown = ref->color.a;
        StartRoutine(Animations::FloatLerp(
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            in ? 0.0f : shown, in ? shown : 0.0f, 1));
    }
}

void ShareImage::ShareButton() {
    platform::ShareRequest request{{}, shareMsg, kShareTitle};
    // Pixels in memory come first, then a source file. With neither, or when writing fails,
    // request.path stays empty and the sheet is still called with the message and title.
    if (shareImage && !shareImage->rgba.empty()) {
        if (auto path =
                ExtensionMethods::GenerateOutputFilePath(shareImage->width, shareImage->height, shareImage->rgba))
            request.path = *path;
        else
            engine::Warn("The picture to share could not be written.");
    } else if (shareImage && !shareImage->sourceFile.empty()) {
        // A prepared picture goes out as its own file, under the same name as a snapshot.
        const std::string out = engine::Folders::Cache() + "/output.png";
        std::error_code ec;
        // Overwriting is needed because an earlier share may have left output.png behind. The
        // error_code form reports a failed copy through ec instead of throwing, so sharing goes on
        // without the picture.
        std::filesystem::copy_file(shareImage->sourceFile, out, std::filesystem::copy_options::overwrite_existing, ec);
        if (!ec)
            request.path = out;
        else
            engine::Warn("The picture to share could not be written: {}", ec.message());
    }
    platform::ShareSheet::Share(request);
}

void ShareImage::CloseButton() {
    // A second press during the closing animation would start another tween and timer and raise
    // OnScreenClosed again.
    if (closing_) return;
    closing_ = true;
    ExtensionMethods::UnscaledInvoke(
        *this, [this] { object().Destroy(); }, 0.4f);
    Tween(false);
    for (auto* c : object().GetAllInChildren<engine::Component>(true))
        if (auto* f = dynamic_cast<IFadeOut*>(c)) f->FadeOut();
    // Raised as the closing animation starts, so listeners run while the window still exists.
    // Clear comes last, which also drops a listener added during the raise.
    OnScreenClosed.Raise();
    OnScreenClosed.Clear();
}
