#pragma once

#include "Classes/KivraFramework/SingleTon.h"

// The number of the day that the player has reached, from 1. It is saved, and read once a run; only the shop's day
// moves it on.
class DayCount : public SingleTon<DayCount> {
public:
    int get() const { return day; }
    // Saves the next day's number and returns it.
    int advance();

private:
    friend class SingleTon<DayCount>;
    DayCount();

    int day;
};
