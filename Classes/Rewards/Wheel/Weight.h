#pragma once

#include <cstdlib>
#include <numeric>
#include <vector>

#include "Engine/core/Clock.h"

// A lottery in which each position holds as many tickets as its weight.
class Weight {
public:
    Weight() = delete;

    // The position that wins, or -1 if there are no tickets. The clock is the seed, so all the draws of one second
    // agree.
    template <class T>
    static int GetWeightIndex(const std::vector<T>& weights) {
        const int tickets = std::accumulate(weights.begin(), weights.end(), 0);
        if (tickets <= 0) return -1;
        std::srand(static_cast<unsigned>(engine::Clock::nowSeconds() * 10));
        return holderOf(std::rand() % tickets + 1, weights);
    }

    // Tickets are numbered from 1, in the order of the list.
    template <class T>
    static int holderOf(int ticket, const std::vector<T>& weights) {
        WeightRegion region;
        for (std::size_t position = 0; position < weights.size(); ++position) {
            region = {region.highest + 1, region.highest + static_cast<int>(weights[position])};
            if (ticket >= region.lowest && ticket <= region.highest) return static_cast<int>(position);
        }
        return -1;
    }

private:
    struct WeightRegion {
        int lowest = 0;
        int highest = 0;
    };
};
