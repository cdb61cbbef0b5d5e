#pragma once

#include "ui/EngineNames.h"

/// An animated button of the home page, drawn around its own position. It only works while the page is the one view.
class OfferButton : public Widget {
public:
    OfferButton(std::string movement, std::function<void()> open);
    bool init() override;

private:
    bool isHit(Vec2 place) const;

    std::string movement_;
    std::function<void()> open_;
};

/// Opens the events.
class BackProfit : public OfferButton {
public:
    static BackProfit* show();
    using OfferButton::OfferButton;
};

/// Opens the gift for the first charge.
class FrameRecharge : public OfferButton {
public:
    static FrameRecharge* show();
    using OfferButton::OfferButton;
};
