/*
 * Gathers log lines through a listener and copies them into a label from OnFrame. `dirty_` links
 * the two: a new line, Open and Clear set it, and the text is rebuilt only while the window is
 * active in the hierarchy.
 */
#include "ui/log_viewer.h"

#include "engine/core/log.h"

void LogViewer::Describe(engine::Type<LogViewer>& t) {
    t.Field("window", &LogViewer::window).Field("text", &LogViewer::text).Field("maxLines", &LogViewer::maxLines);
    t.Operation("Open", &LogViewer::Open).Operation("Close", &LogViewer::Close);
    t.Operation("Toggle", &LogViewer::Toggle).Operation("Clear", &LogViewer::Clear);
}

void LogViewer::OnCreate() {
    listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view line) {
        const char* mark = level == engine::LogLevel::Error     ? "<color=#ff8a7a>"
                           : level == engine::LogLevel::Warning ? "<color=#ffd36a>"
                                                                : "";
        // Other levels have an empty mark, so they get no closing tag either. The trim below keeps
        // at least one line even when maxLines is 0 or negative.
        lines_.push_back(std::string(mark) + std::string(line) + (*mark ? "</color>" : ""));
        while (static_cast<int>(lines_.size()) > std::max(1, maxLines)) lines_.pop_front();
        dirty_ = true;
    });
}

// The listener captures `this`, so it must not outlive the component.
void LogViewer::OnDestroy() { engine::RemoveLogListener(listener_); }

void LogViewer::OnFrame(float) {
    // The flag stays set while the window is hidden, so lines logged meanwhile appear once it
    // shows.
    if (!dirty_ || !text || !window || !window->ActiveInHierarchy()) return;
    std::string all;
    for (const auto& l : lines_) {
        if (!all.empty()) all += '\n';
        all += l;
    }
    text->SetText(all);
    dirty_ = false;
}

void LogViewer::Open() {
    if (window) window->SetActive(true);
    dirty_ = true;
}
void LogViewer::Close() {
    if (window) window->SetActive(false);
}
void LogViewer::Toggle() {
    if (window && window->ActiveSelf())
        Close();
    else
        Open();
}
void LogViewer::Clear() {
    lines_.clear();
    dirty_ = true;
}
