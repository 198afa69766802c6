#include "rewards/MMOCalendar.h"

#include <ctime>

namespace {
std::function<MMOCalendar::Date()>& Source() {
    static std::function<MMOCalendar::Date()> source;
    return source;
}
}  // namespace

MMOCalendar::Date MMOCalendar::Today() {
    if (Source()) return Source()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    return {local.tm_year + 1900, local.tm_yday + 1};
}

void MMOCalendar::SetSource(std::function<Date()> source) { Source() = std::move(source); }
