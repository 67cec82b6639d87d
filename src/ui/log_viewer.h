#pragma once
// The on-device log viewer: keeps the latest lines of the log and shows them in its window when opened.
// A developer aid; normal play never shows it.
#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

class LogViewer : public engine::Component {
public:
    engine::Ref<engine::Object> window;
    engine::Ref<engine::widgets::Label> text;
    int maxLines = 40;

    void Open();
    void Close();
    void Toggle();
    void Clear();
    const std::deque<std::string>& Lines() const { return lines_; }

    static void Describe(engine::Type<LogViewer>& t);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;

private:
    std::deque<std::string> lines_;
    int listener_ = 0;
    bool dirty_ = true;
};
