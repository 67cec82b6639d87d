/*
 * Holds the one installed set of hooks; setting null puts the do-nothing defaults back, so Get
 * always has an object.
 */
#include "core/stock_hooks.h"

namespace core {
namespace {
std::unique_ptr<StockHooks>& Slot() {
    static std::unique_ptr<StockHooks> hooks = std::make_unique<StockHooks>();
    return hooks;
}
}  // namespace

StockHooks& StockHooks::Get() { return *Slot(); }
void StockHooks::Set(std::unique_ptr<StockHooks> hooks) {
    Slot() = hooks ? std::move(hooks) : std::make_unique<StockHooks>();
}

}  // namespace core
