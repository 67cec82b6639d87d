/*
 * Holds the one network in use in a function-local slot; the first request fills it with the house
 * ads when it is empty.
 */
#include "platform/ad_network.h"

#include "platform/house_ads.h"

namespace platform {
namespace {

std::unique_ptr<AdNetwork>& Slot() {
    static std::unique_ptr<AdNetwork> network;
    return network;
}

}  // namespace

AdNetwork& AdNetwork::Current() {
    if (!Slot()) Slot() = MakeHouseAds();
    return *Slot();
}

void AdNetwork::SetCurrent(std::unique_ptr<AdNetwork> network) { Slot() = std::move(network); }

}  // namespace platform
