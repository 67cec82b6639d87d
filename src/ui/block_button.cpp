/*
 * Makes a button unusable while all of its conditions hold, and usable again once one fails.
 * Refresh does the checking, on enabling and at each Store::OnItemPurchese, and calls Block or
 * UnBlock only when the state changes. BlockButtonWithMessage extends both to swap the button's
 * label as well.
 */
#include "ui/block_button.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "menus/store/store.h"

void BlockButton::Describe(engine::Type<BlockButton>& t) {
    t.Field("button", &BlockButton::button);
    t.Field("conditions", &BlockButton::conditions);
    t.Field("onBlock", &BlockButton::onBlock);
    t.Field("onUnblock", &BlockButton::onUnblock);
    t.Operation("Refresh", &BlockButton::Refresh);
    t.Operation("Block", &BlockButton::Block);
    t.Operation("UnBlock", &BlockButton::UnBlock);
}

// Enabling comes before the first run, and the first refresh needs the button: the parts are found at
// whichever comes first.
void BlockButton::FindParts() {
    if (!button) button = object().Get<engine::widgets::Button>();
}

void BlockButton::OnFirstRun() {
    // OnEnable calls this as well, so the parts must be looked up once only: a second lookup while
    // blocked would record the blocked message as the original text.
    if (found_) return;
    found_ = true;
    FindParts();
}

void BlockButton::OnEnable() {
    OnFirstRun();
    Refresh();
    purchase_ = Store::OnItemPurchese.Add(this, [this] { Refresh(); });
}

void BlockButton::OnDisable() {
    Store::OnItemPurchese.Remove(purchase_);
    purchase_ = 0;
}

void BlockButton::Refresh() {
    engine::Info("Refreshing {}", object().Path());
    // With no conditions the state is left to direct calls of Block and UnBlock; otherwise an
    // empty list would count as all met and block the button.
    if (conditions.empty()) return;
    bool all = true;
    for (const auto& c : conditions) all = c.Check() && all;  // every condition is asked, in order
    if (all && !isBlocked)
        Block();
    else if (!all && isBlocked)
        UnBlock();
}

void BlockButton::Block() {
    isBlocked = true;
    if (button) button->SetInteractable(false);
    onBlock.Invoke();
}

void BlockButton::UnBlock() {
    isBlocked = false;
    if (button) button->SetInteractable(true);
    onUnblock.Invoke();
}

void BlockButtonWithMessage::Describe(engine::Type<BlockButtonWithMessage>& t) {
    t.Base<BlockButton>();
    t.Field("blockedMsg", &BlockButtonWithMessage::blockedMsg);
    t.Field("text", &BlockButtonWithMessage::text);
}

// The base goes first because the label is searched for under the button it finds, or under this
// object if there is none.
void BlockButtonWithMessage::FindParts() {
    BlockButton::FindParts();
    if (!text) {
        engine::Object& owner = button ? button->object() : object();
        text = owner.GetInChildren<engine::widgets::Label>();
    }
    if (text) orignalMsg = text->Text();
}

// The label is set after the base has invoked onBlock, so blockedMsg replaces any text a listener
// wrote there.
void BlockButtonWithMessage::Block() {
    BlockButton::Block();
    if (text) text->SetText(blockedMsg);
}

void BlockButtonWithMessage::UnBlock() {
    BlockButton::UnBlock();
    if (text) text->SetText(orignalMsg);
}
