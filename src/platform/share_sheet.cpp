/*
 * Remembers a share request and hands it to the installed presenter or, without one, to a screen
 * spawned from a template. Describe exposes the screen's widgets and operations by name, and Fill
 * puts the request into the widgets that are set. One static state holds the presenter, the last
 * request and the current screen.
 */
#include "platform/share_sheet.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"
#include "platform/url_opener.h"

namespace platform {
namespace {

struct SheetState {
    ShareSheet::Presenter presenter;
    ShareRequest last;
    engine::Ref<engine::Object> screen;
};

SheetState& State() {
    static SheetState s;
    return s;
}

void ShowOwnSheet(const ShareRequest& request) {
    auto& s = State();
    // The earlier sheet goes first, so repeated shares do not pile up screens.
    if (s.screen) s.screen->Destroy();
    engine::Object* o = engine::SceneLoader::Spawn(engine::Template{"platform/share_sheet"});
    ShareSheetScreen* screen = o ? o->Get<ShareSheetScreen>() : nullptr;
    if (!screen) {
        // Without the component the spawned object could not be filled, so it is removed again.
        if (o) o->Destroy();
        engine::Warn("share sheet: platform/share_sheet has no ShareSheetScreen");
        return;
    }
    s.screen = o;
    screen->Fill(request);
}

}  // namespace

void ShareSheet::Share(const ShareRequest& request) {
    auto& s = State();
    // Stored before the hand-over, so Last already returns this request inside the presenter.
    s.last = request;
    engine::Info("Sharing '{}' with {}", request.title, request.path.empty() ? "no picture" : request.path);
    if (s.presenter)
        s.presenter(request);
    else
        ShowOwnSheet(request);
}

void ShareSheet::SetPresenter(Presenter presenter) { State().presenter = std::move(presenter); }

const ShareRequest& ShareSheet::Last() { return State().last; }

void RegisterShareSheetTypes() { engine::TypeRegistry::Get().Component<ShareSheetScreen>("ShareSheetScreen"); }

void ShareSheetScreen::Describe(engine::Type<ShareSheetScreen>& t) {
    t.Field("picture", &ShareSheetScreen::picture);
    t.Field("title", &ShareSheetScreen::title);
    t.Field("text", &ShareSheetScreen::text);
    t.Field("where", &ShareSheetScreen::where);
    t.Field("noPicture", &ShareSheetScreen::noPicture);
    t.Field("openButton", &ShareSheetScreen::openButton);
    t.Operation("OpenFile", &ShareSheetScreen::OpenFile);
    t.Operation("Close", &ShareSheetScreen::Close);
}

void ShareSheetScreen::Fill(const ShareRequest& request) {
    // Kept as a copy, because OpenFile needs the path after the caller's request is gone.
    request_ = request;
    if (title) title->SetText(request.title);
    if (text) text->SetText(request.text);
    std::error_code ec;
    // With the error code a failed lookup counts as no file instead of throwing.
    const bool hasFile = !request.path.empty() && std::filesystem::is_regular_file(request.path, ec);
    if (where) where->SetText(hasFile ? "Saved as " + request.path : std::string("No picture"));
    std::shared_ptr<engine::render::Texture> tex;
    if (hasFile) {
        // A file that exists but fails to load leaves tex null: noPicture is shown, while the path
        // and the open button stay, as they depend on hasFile.
        try {
            tex = engine::render::Texture::LoadPng(request.path);
        } catch (const std::exception& e) {
            engine::Warn("share sheet: {}", e.what());
        }
    }
    if (picture) {
        picture->texture = tex;
        picture->SetEnabled(tex != nullptr);
    }
    if (noPicture) noPicture->SetActive(tex == nullptr);
    if (openButton) openButton->SetActive(hasFile);
}

void ShareSheetScreen::OpenFile() {
    if (!request_.path.empty()) UrlOpener::Open(request_.path);
}

void ShareSheetScreen::Close() { object().Destroy(); }

}  // namespace platform
