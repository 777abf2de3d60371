/*
 * Carries one reward request from the asking side to whoever handles its outcome: name, index and
 * product go in, the skip flag and result code come out. It is a plain reference-counted holder
 * and checks none of its values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Rewards/ZRRewardAdsDelegate.h"
#include "Engine/core/Ref.h"

// A request for a reward, and how it ended.
class RewardData : public engine::Ref {
public:
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    std::int64_t getIndex() const { return index; }
    void setIndex(std::int64_t value) { index = value; }
    const std::string& getProductID() const { return productID; }
    void setProductID(std::string value) { productID = std::move(value); }
    bool getSkip() const { return skip; }
    void setSkip(bool value) { skip = value; }
    RewardCode getResultCode() const { return resultCode; }
    void setResultCode(RewardCode value) { resultCode = value; }

private:
    std::string name;
    std::int64_t index = 0;
    std::string productID;
    bool skip = false;
    // A request whose result has not been set reads as failed.
    RewardCode resultCode = RewardCode::FAILED;
};
