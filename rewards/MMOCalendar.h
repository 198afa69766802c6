#pragma once
// Today's local date as the daily tasks see it (year and day of the year, 1 to 366). Tests replace the
// source to cross days and years.
#include <functional>

class MMOCalendar {
public:
    struct Date {
        int year = 1970;
        int dayOfYear = 1;
        bool operator==(const Date&) const = default;
    };
    static Date Today();
    // Replaces the clock; an empty function restores the local clock.
    static void SetSource(std::function<Date()> source);
};
