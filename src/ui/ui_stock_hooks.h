#pragma once
// The stock's upward calls, answered by the dialog catalogue and the banner owner. The banner owner is
// made from its template at the first change to show when no scene brought one.
#include "core/stock_hooks.h"
#include "engine/scene/loader.h"

namespace ui {

class UiStockHooks : public core::StockHooks {
public:
    static constexpr const char* kBannerOwner = "ui/banner_owner";

    void ShowDialog(const std::string& title, const std::string& message) override;
    void ShowAmount(ConsumableType type, int64_t amount) override;
};

}  // namespace ui
