#pragma once
// Anything the world map's touch can act on: a level icon, a character card or figure, the store's
// stall, the settings board, a placed action list.

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};
