#pragma once

class PromotionRequestDelegate {
public:
    // The lists are filled, and no image is waiting for its download.
    virtual void onPromotionRequestSuccess() = 0;

protected:
    ~PromotionRequestDelegate() = default;
};
