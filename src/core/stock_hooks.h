#pragma once
// The few calls that the stock and the star total make upward, to the dialog window, the amount
// banners, the level hub and the achievement hooks. The application fills them in; until then they do nothing.
#include <cstdint>
#include <memory>
#include <string>

enum class ConsumableType { Coin = 0, Checkpoint = 1, Slow = 2, Shield = 3, Fast = 4, Teleport = 5, SkipStage = 6 };

namespace core {

class StockHooks {
public:
    virtual ~StockHooks() = default;
    /// A dialog with a title, a message and its default OK button.
    virtual void ShowDialog(const std::string& title, const std::string& message) {}
    /// The amount banner of a change of stock.
    virtual void ShowAmount(ConsumableType type, int64_t amount) {}
    /// Whether the running level is the tutorial, whose power-up board keeps a stock of its own.
    virtual bool InTutorial() { return false; }
    virtual void CoinsSpent() {}
    /// The lifetime star total was written.
    virtual void StarsEarned() {}

    static StockHooks& Get();
    static void Set(std::unique_ptr<StockHooks> hooks);
};

}  // namespace core
