#pragma once
// The device's share sheet: a picture file, a text and a title handed to whatever the device shares
// with. Where the device has none, the game's own sheet comes up: a screen with the picture, the text
// and where the file lies, and a button that opens the file in the system's viewer. Its look is the
// template "platform/share_sheet".
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace platform {

struct ShareRequest {
    std::string path;  ///< the picture file; may be empty for a text alone
    std::string text;
    std::string title;
};

class ShareSheet {
public:
    /// Hands the request to the device (by default, the game's own sheet).
    static void Share(const ShareRequest& request);
    /// How requests reach the device; an empty one brings back the game's own sheet.
    using Presenter = std::function<void(const ShareRequest&)>;
    static void SetPresenter(Presenter presenter);
    /// The last request handed over, for a look back.
    static const ShareRequest& Last();
};

/// Registers the components of the share sheet's template.
void RegisterShareSheetTypes();

/// The game's own share sheet, on the root of its template.
class ShareSheetScreen : public engine::Component {
public:
    engine::Ref<engine::widgets::RawImage> picture;
    engine::Ref<engine::widgets::Label> title, text, where;
    /// Shown when there is no picture to show.
    engine::Ref<engine::Object> noPicture;
    /// The button that opens the file; hidden without one.
    engine::Ref<engine::Object> openButton;

    static void Describe(engine::Type<ShareSheetScreen>& t);
    void Fill(const ShareRequest& request);
    /// Opens the picture file in the system's viewer.
    void OpenFile();
    void Close();

private:
    ShareRequest request_;
};

}  // namespace platform
