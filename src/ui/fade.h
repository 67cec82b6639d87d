#pragma once
// How screens show and hide their animated elements as a group.
class IFadeIn {
public:
    virtual ~IFadeIn() = default;
    virtual void FadeIn() = 0;
};

class IFadeOut {
public:
    virtual ~IFadeOut() = default;
    virtual void FadeOut() = 0;
};
